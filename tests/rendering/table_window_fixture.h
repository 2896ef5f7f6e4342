#pragma once

#include "card_set_fixture.h"

#include "layouts/layout_input.h"
#include "model/catalogue.h"
#include "model/pile_model.h"
#include "play/session/background.h"
#include "play/session/game_setup.h"
#include "play/session/headless_game.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"

#include <QRect>
#include <QSize>

#include <string>

// A game of the built catalogue dealt and laid out for an offscreen window of a given size, with its card
// set loaded and the background painted; the hooks and surfaces are given back after the test.
class TableWindowFixture : public CardSetFixture {
protected:
    void TearDown() override
    {
        gGameSetupHooks.MeasureWindow = nullptr;
        fnSetFlag(kFlagGameInProgress, false);
        fnClearPileLists();
        fnResizeWindowSurface(0, 0);
        fnSetTableBufferSize(0, 0);
        CardSetFixture::TearDown();
    }

    void dealAndLayOut(int game, const std::string& number, QSize size, const char* letter)
    {
        ASSERT_TRUE(fnBuildCatalogueRows());
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(game, number, reason)) << reason;
        fnSetSetting(TSettingsStore::CardSizeLetter, letter);
        cards().ApplyCardSize();
        ASSERT_TRUE(cards().Load.LoadCardSet());
        gGameSetupHooks.MeasureWindow = [size] {
            TLayoutWindow window;
            window.ClientWidth = window.FormWidth = window.ScreenWidth = size.width();
            window.ClientHeight = window.FormHeight = window.ScreenHeight = size.height();
            return window;
        };
        fnResizeWindowSurface(size.width(), size.height());
        fnSetTableBufferSize(size.width(), size.height());
        fnRecalcTableLayout();
        C_TBackground background;
        background.PaintBackground(gBackgroundBitmap, 0, "", false, 0, 0);
    }

    // The whole table drawn afresh on the back buffer, as a game in progress.
    static void redrawTable()
    {
        fnEraseTable(DrawSurface::BackBuffer);
        fnSetFlag(kFlagGameInProgress, true);
        bool outside = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
    }
};

// The share of the pixels of `rect` (its part on the back buffer) where the back buffer differs from the
// bare table.
inline double fnTableCoveredShare(const QRect& rect)
{
    const QRect area = rect.intersected(gBackBuffer.rect());
    if (area.isEmpty())
        return 0;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += gBackBuffer.pixel(x, y) != gBackgroundBitmap.pixel(x, y) ? 1 : 0;
    return static_cast<double>(differing) / (area.width() * area.height());
}
