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

#include <string>

// A headless game played by clicks through the table's own press path: a deal of a catalogue game, laid
// out as in a window, optionally on a small table of the test's own.
class TClickGameTest : public ::testing::Test {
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

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};
