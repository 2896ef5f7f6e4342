#pragma once

#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/moves/tableau_fill.h"
#include "play/session/headless_session.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A one-deck game without a catalogue: a game object, an empty data folder, pile counts of the test's
// choosing, a fresh cards table, empty piles and history, no pauses and every message recorded; the
// program-wide state comes back afterwards.
class GameFlowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mData.isValid());
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
        gFlags.fill(false);
        gIntValues.fill(0);
        gGameRules.Clear();
        gGameRules.Set(Rule::StockGroupCount, 3);
        gGameRules.Set(Rule::FoundationCount, 4);
        gGameRules.Set(Rule::TableauCount, 8);
        gGameRules.Set(Rule::ReserveCount, 4);
        gGameRules.Set(Rule::CardCount, 52);
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        fnClearUndoRedo();
        gMainGame = std::make_unique<TMainGame>();
        gMainGame->FillTableausCount = 2;
        gAutomaticPauses = false;
        fnSetFlag(kFlagGameInProgress, true);
    }

    // The game object goes before its data folder; the guard puts the rest back.
    void TearDown() override { gMainGame.reset(); }

    static void load(std::string_view dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
    }

    // The table with its face flags.
    static std::string picture() { return fnDumpTable() + gCardsTable.text(); }

    TProgramStateGuard mGuard;
    QTemporaryDir mData;
    TScopedMessageRecorder mMessages;
};
