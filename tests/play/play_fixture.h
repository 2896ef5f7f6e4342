#pragma once

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/commands/play_moves.h"
#include "play/session/headless_game.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <string>

// A game of the catalogue the build compiles, dealt without a window and ready to be played through the
// move routines. Tests may then replace the table with a dump of their own.
class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(fnBuildProgramFolder(), reason)) << reason;
    }

    void TearDown() override { fnSetPlayAutoplay(false); }

    // Deals the game and starts it as a new game starts.
    void deal(int id, const std::string& number = "1234567890123")
    {
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(id, number, reason)) << reason;
        gMainGame->FillTableausCount = 0;
        gMainGame->FirstMoveMark = -1;
        gMainGame->StockPressed = 0;
        fnSetFlag(kFlagGameInProgress, true);
        fnSetFlag(kFlagGameWon, false);
        fnPrepareHeadlessPlay();
    }

    // Replaces the dealt table by the dump; the history starts empty.
    void table(const std::string& dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
        fnClearUndoRedo();
    }

    static StringList snapshot() { return snapshotNow(); }

public:
    static StringList snapshotNow()
    {
        StringList lines;
        fnSnapshotTable(lines);
        return lines;
    }

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};

// A catalogue row with 13 tableau piles and 8 foundations, from two decks.
inline constexpr int kLucas = 177;
