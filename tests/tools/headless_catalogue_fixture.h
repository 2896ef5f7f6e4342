#pragma once

#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "interaction/table_mouse.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/commands/play_moves.h"
#include "play/moves/tableau_fill.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

// Headless play of the real catalogue, as the build compiles it into the program folder beside the tests:
// no automatic play, no pauses, and what a game end writes (the statistics of won games) going to a
// folder of the test's own. `Base` is ::testing::Test or a parameterised test.
template <class Base = ::testing::Test> class THeadlessCatalogueTest : public Base {
protected:
    void SetUp() override
    {
        const std::string folder = fnBuildProgramFolder();
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(folder + "GAMES.DAT")))
            << "build the target kestrow_catalogue";
        std::string reason;
        ASSERT_TRUE(session.Open(folder, reason)) << reason;
        fnSetPlayAutoplay(false);
        // The recorded clicks take the path of the window's mouse.
        fnInstallTableMouseHooks();
        // No one watches the cards turn over: the replay makes no pauses.
        gAutomaticPauses = false;
    }

    THeadlessSession session;
    TScopedMessageRecorder messages;
};
