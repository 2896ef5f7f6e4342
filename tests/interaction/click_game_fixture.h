#pragma once

#include "foundation/program_state.h"
#include "interaction/table_mouse.h"
#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/commands/play_moves.h"
#include "play/commands/table.h"
#include "play/session/headless_game.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// A step of a test: a line of the move syntax and whether the game accepts it.
struct TClick {
    const char* Line;
    bool Accepted;
};

// A game of the catalogue dealt without a window and played by the clicks of the move syntax, which go
// through the table's own press path; tests may replace the dealt table with a dump of their own.
class ClickGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(fnBuildProgramFolder(), reason)) << reason;
        fnInstallTableMouseHooks();
    }

    void TearDown() override { gTableCompanionHooks.TableClick = nullptr; }

    // Deals the game, then replaces the table by the dump when one is given; the undo history starts empty.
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

    // Plays the line and checks that it moved exactly when expected, as one move and one undo step that
    // the player's undo takes back whole.
    static void expectMove(const std::string& line, bool accepted)
    {
        SCOPED_TRACE(line);
        const std::string before = fnDumpTable();
        const int moves = fnGetIntValue(kIntMoves);
        EXPECT_EQ(click(line), accepted);
        EXPECT_EQ(fnDumpTable() != before, accepted);
        EXPECT_EQ(fnGetIntValue(kIntMoves), moves + (accepted ? 1 : 0));
        EXPECT_EQ(fnSnapshotStepCount(1), accepted ? 1 : 0);
        if (accepted) {
            fnUndoRedo(true);
            EXPECT_EQ(fnDumpTable(), before);
            fnClearUndoRedo();
        }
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

    // The tableau piles that hold cards, one "Fila" n ": " line each.
    static std::string tableauPiles()
    {
        std::string out;
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            if (!gFilaPiles.line(i).empty())
                out += "Fila" + std::to_string(i + 1) + ": " + fnDumpPile(gFilaPiles.line(i)) + "\n";
        }
        return out;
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
        // The selected cards of a selection game are listed in foundation 1 besides lying where they are.
        return fnFoundationOneIsSelection() ? cards - fnPileSlotCount(gDestPiles.line(0)) : cards;
    }

    // Plays the steps, each accepted or refused as it says: every card stays on the table, and a step that
    // changes the table is one undo step, which an undo takes back and a redo brings again.
    void playSteps(const std::vector<TClick>& steps)
    {
        const int cards = cardsOnTable();
        for (const TClick& step : steps) {
            SCOPED_TRACE(step.Line);
            const std::string before = tableWithoutSelection();
            const int undoSteps = fnSnapshotStepCount(1);
            EXPECT_EQ(click(step.Line), step.Accepted) << fnDumpTable();
            EXPECT_EQ(cardsOnTable(), cards);
            if (tableWithoutSelection() == before)
                continue;
            EXPECT_EQ(fnSnapshotStepCount(1), undoSteps + 1);
            const std::string after = fnDumpTable();
            fnUndoRedo(true);
            EXPECT_EQ(tableWithoutSelection(), before);
            fnUndoRedo(false);
            EXPECT_EQ(fnDumpTable(), after);
        }
    }

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};

