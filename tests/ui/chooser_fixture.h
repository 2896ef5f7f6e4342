#pragma once

#include "engine/catalogue.h"
#include "engine/main_game.h"
#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "platform/message_box.h"
#include "ui/chooser_form.h"
#include "ui/game_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

// The installed catalogue of the build (Klondike 0, Klondike (Draw Three) 5, FreeCell 6, Spider (One
// Suit) 13), an empty data folder with its settings file, and boxes recorded instead of shown.
class ChooserFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mData.isValid());
        const QString program
            = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
        ASSERT_TRUE(QDir(program).exists(QStringLiteral("GAMES.DAT"))) << "the build makes GAMES.DAT first";
        fnSetProgramFolder(program.toStdString() + "/");
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
        gMainGame = std::make_unique<TMainGame>();
        ASSERT_TRUE(fnBuildCatalogueRows());
        fnSetPlayedStateSource([](int) { return 0; });
    }

    void TearDown() override
    {
        fnFreeGameChooser();
        fnSetPlayedStateSource({});
        gMainGame.reset();
        fnSetProgramFolder("");
        gDataFolder.clear();
    }

    static C_TIni settings() { return fnSettingsFile(); }

    // The first node of the tree with that caption, or nullptr.
    static QTreeWidgetItem* nodeNamed(QTreeWidget* tree, const QString& caption)
    {
        const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    static QStringList captions(const QTreeWidgetItem* parent)
    {
        QStringList list;
        for (int i = 0; i < parent->childCount(); ++i)
            list << parent->child(i)->text(0);
        return list;
    }

    QTemporaryDir mData;
    TScopedMessageRecorder mMessages;
};
