#pragma once

#include "engine/headless_game.h"
#include "engine/headless_session.h"
#include "engine/pile_model.h"
#include "engine/play_moves.h"
#include "engine/table.h"
#include "engine/undo_snapshots.h"
#include "foundation/program_state.h"
#include "interaction/table_mouse.h"
#include "platform/message_box.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// A headless table whose clicks go through the table's own mouse path, for the games played by clicking
// cards: deal a game (or lay a table of the test's own on it), click as a recorded line does, and read
// the table back without the selection line.
class ClickTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(fnBuildProgramFolder(), reason)) << reason;
        fnInstallTableMouseHooks();
    }

    void TearDown() override { gTableCompanionHooks.TableClick = nullptr; }

    void deal(int id, const std::string& dump = {})
    {
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(id, "1234567890123", reason)) << reason;
        fnSetFlag(kFlagGameInProgress, true);
        fnSetFlag(kFlagGameWon, false);
        if (!dump.empty()) {
            std::string error;
            ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
        }
        fnClearUndoRedo();
        fnLayOutHeadlessTable();
    }

    static bool click(const std::string& line)
    {
        TPlayMove move;
        std::string error;
        EXPECT_TRUE(fnParsePlayMove(line, move, error)) << error;
        return fnApplyPlayMove(move);
    }

    // The table without the selection, which an undo does not bring back.
    static std::string tableWithoutSelection()
    {
        std::istringstream lines(fnDumpTable());
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Dest1:", 0) != 0)
                kept += line + "\n";
        }
        return kept;
    }

    static int cardsOnTable()
    {
        int cards = 0;
        for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles}) {
            for (int i = 0; i < list->count(); ++i) {
                const std::string& line = list->line(i);
                for (int k = 0; k < fnPileSlotCount(line); ++k)
                    cards += fnPileSlotCode(line, k) > 0 ? 1 : 0;
            }
        }
        // The selected cards are listed in foundation 1 besides lying where they are.
        return cards - fnPileSlotCount(gDestPiles.line(0));
    }

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};
