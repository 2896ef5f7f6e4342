#pragma once

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "platform/string_list.h"
#include "play/session/headless_game.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The table with its face flags, the undo stacks and the undo log: what a saved game must bring back.
inline std::string gameState()
{
    std::string state = fnDumpTable() + gCardsTable.text();
    for (const StringList* stack : {&gUndoMazzoPiles, &gUndoDestPiles, &gUndoFilaPiles, &gUndoAppoggPiles})
        state += "|" + stack->text();
    return state + "|" + fnHistoryGet(1);
}

// Moves the top card of one pile onto another as one undo step with the given log code (0 none).
inline void playMove(TPileList& from, int fromIndex, TPileList& to, int toIndex, int code)
{
    const std::string& line = from.line(fromIndex);
    ASSERT_GE(line.size(), 3u);
    const int card = fnPileSlotCode(line, fnPileSlotCount(line) - 1);
    fnPushUndoState(1, 1);
    if (code != 0)
        fnHistoryReplaceLast(code);
    ASSERT_TRUE(fnPileFindCard(from, fromIndex, card, kFindRemove));
    ASSERT_TRUE(fnAppendCardToPile(to, toIndex, card, "1"));
}

// The installed catalogue, an empty data folder and a game object; every message box is recorded and
// answered with OK. Each test starts from an empty table with empty stacks and logs.
class SavedGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(fnBuildProgramFolder(), reason)) << reason;
    }

    // A path in the data folder.
    std::string dataFile(const std::string& name) const { return gDataFolder + name; }

    // The folder of the committed fixtures.
    static std::string fixtureFile(const std::string& name)
    {
        return (std::filesystem::path(KESTROW_SOURCE_DIR) / "tests" / "fixtures" / "saved_games" / name).string();
    }

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};
