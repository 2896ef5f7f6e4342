#pragma once

#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/headless_session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

// The real catalogue, as the build compiles it into the program folder beside the tests, with its rows
// read by the headless session. Skips when the catalogue has not been built.
class TBuiltCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = QCoreApplication::applicationDirPath() + "/../bin/";
        if (!QFileInfo::exists(folder + "GAMES.DAT"))
            GTEST_SKIP() << "no catalogue in " << folder.toStdString()
                         << ": build the target kestrow_catalogue";
        std::string reason;
        ASSERT_TRUE(session.Open(QFileInfo(folder).absoluteFilePath().toStdString() + "/", reason)) << reason;
    }

    THeadlessSession session;
    TScopedMessageRecorder messages;
};
