#pragma once

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/startup.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "support/build_folder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

// Synthetic pictures: every cell of a sheet or strip gets a colour of its own.
inline QRgb fnCellColour(int column, int row)
{
    return qRgb(20 + 40 * column, 10 + 20 * row, 200 - 10 * column);
}

// A game object with the built art module, an empty data folder and a cache folder of their own, the
// default set "012" at size Z chosen, a four-suit deck and every message recorded.
class CardSetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mData.isValid() && mCache.isValid());
        mOldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", mCache.path().toLocal8Bit());
        fnSetProgramFolder(programFolder());
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
        fnSetSetting(TSettingsStore::CardSet, "012");
        fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
        fnSetSetting(TSettingsStore::BackCard, "034");
        for (SettingField field :
            {TSettingsStore::HasCustomizedCardsSet, TSettingsStore::HasAdditionalCardsSet,
                TSettingsStore::HasCustomizedDeck, TSettingsStore::HasAdditionalDeck})
            fnSetSetting(field, "N");
        gGameRules.Clear();
        gGameRules.Values[Rule::SuitCount] = 4;
        fnFillCardsTable(gCardsTable);
        gGraphicsModule = fnLoadLibrary("QEL.RGF");
        ASSERT_NE(gGraphicsModule, 0);
        gMainGame = std::make_unique<TMainGame>();
        gCardBitmaps = {};
    }

    void TearDown() override
    {
        gMainGame.reset();
        gCardBitmaps = {};
        gCardBackBitmap = QImage();
        fnFreeLibrary(gGraphicsModule);
        gGraphicsModule = 0;
        gGameRules.Clear();
        fnSetProgramFolder("");
        gDataFolder.clear();
        qputenv("XDG_CACHE_HOME", mOldCache);
    }

    static std::string programFolder() { return fnBuildProgramFolder(); }

    C_TCards& cards() { return *gMainGame->Cards; }

    QTemporaryDir mData;
    QTemporaryDir mCache;
    QByteArray mOldCache;
    TScopedMessageRecorder mMessages;
};
