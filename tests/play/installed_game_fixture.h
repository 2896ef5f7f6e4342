#pragma once

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "platform/message_box.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

// A game object over the catalogue the build installs in its program folder (the headless session), with
// every message recorded; the program-wide state comes back afterwards.
class InstalledGameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(programFolder(), reason)) << reason;
    }

    static std::string programFolder() { return fnBuildProgramFolder(); }

    C_TIni settings() const { return C_TIni(gDataFolder + "Cnfg.dat"); }

    THeadlessSession mSession;
    const QTemporaryDir& mData = mSession.DataDir();
    TScopedMessageRecorder mMessages;
};
