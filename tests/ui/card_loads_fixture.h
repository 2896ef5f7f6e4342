/*
 * Swaps card loading for a hook that notes the size letter in force, applies it and leaves a blank
 * image of the resulting size in the first bitmap slot. Hooks and bitmap are global, so TearDown
 * clears both.
 */
#pragma once

#include "foundation/card_sizes.h"
#include "play/installed_game_fixture.h"
#include "play/session/game_setup.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Klondike over the installed catalogue with a loader that records the size letter of every load of
// the card images instead of decoding them.
class CardLoadsFixture : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        gGameSetupHooks = {};
        gGameSetupHooks.ScreenWidth = [] { return 1280; };
        gGameSetupHooks.IsScalableCardSet = [] { return true; };
        gGameSetupHooks.ReloadCards = [this] {
            // With no size known yet, "Z" is stored first, so the load is recorded under a letter
            // and not as an empty string.
            if (fnGetSetting(TSettingsStore::CardSizeLetter).empty())
                fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
            mLoads.push_back(fnGetSetting(TSettingsStore::CardSizeLetter));
            gMainGame->Cards->ApplyCardSize();
            gCardBitmaps[0] = QImage(gCardWidth, gCardHeight, QImage::Format_RGB32);
        };
        fnSetSetting(TSettingsStore::GameId, "0000");
        fnSetSetting(TSettingsStore::GameName, "Klondike");
        fnSetSetting(TSettingsStore::CardSet, "012");
    }

    void TearDown() override
    {
        // The loader captures this fixture, so it must not outlive the test.
        gGameSetupHooks = {};
        gCardBitmaps[0] = QImage();
        InstalledGameFixture::TearDown();
    }

    std::vector<std::string> mLoads;
};
