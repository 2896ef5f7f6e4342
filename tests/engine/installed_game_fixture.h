#pragma once

#include "engine/cards_table.h"
#include "engine/catalogue.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_model.h"
#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

// A game object over the catalogue the build installs in its program folder, with an empty data folder
// of its own, every message recorded and the model emptied before and after.
class InstalledGameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mData.isValid());
        fnSetProgramFolder(programFolder());
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
        gFlags.fill(false);
        gIntValues.fill(0);
        gGameRules.Clear();
        fnClearPileLists();
        fnFillCardsTable(gCardsTable);
        gMainGame = std::make_unique<TMainGame>();
        ASSERT_TRUE(fnBuildCatalogueRows());
    }

    void TearDown() override
    {
        gMainGame.reset();
        fnClearPileLists();
        gGameRules.Clear();
        gFlags.fill(false);
        fnSetProgramFolder("");
        gDataFolder.clear();
    }

    static std::string programFolder()
    {
        return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"))
                   .absolutePath()
                   .toStdString()
            + "/";
    }

    C_TIni settings() const { return C_TIni(gDataFolder + "Cnfg.dat"); }

    QTemporaryDir mData;
    TScopedMessageRecorder mMessages;
};
