#pragma once

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"
#include "ui/chooser_form.h"
#include "ui/game_chooser.h"

#include <gtest/gtest.h>

#include <string>

// The installed catalogue of the build (Klondike 0, Klondike (Draw Three) 5, FreeCell 6, Spider (One
// Suit) 13), an empty data folder with its settings file, and boxes recorded instead of shown.
class ChooserFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(fnBuildProgramFolder(), reason)) << reason;
        fnSetPlayedStateSource([](int) { return 0; });
    }

    // The chooser goes before the session puts the program-wide state back.
    void TearDown() override
    {
        fnFreeGameChooser();
        fnSetPlayedStateSource({});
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

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};
