/*
 * Decides whether the table needs a scroll bar, grows the drawing buffers to make room for it, and
 * turns the bar's position into the offset used by the table. UpdateScrollBar compares the window
 * height with the lowest drawn edge; SetPosition takes the player's movement and passes it to
 * ApplyScrollPosition. Pile positions are kept unscrolled, and the scrolled copies are worked out
 * from them anew each time, so repeated scrolling adds up no error.
 */
#include "play/session/scroll_bar.h"

#include "foundation/app_config.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/window_metrics.h"
#include "play/commands/table.h"
#include "play/session/game_setup.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kDefaultClientWidth = 800;
constexpr int kDefaultClientHeight = 600;
// Taken off the scroll range each time the buffers grow.
constexpr int kMaximumSlack = 30;

// The main window's client area: from the window's hooks, else the window surface, else 800 x 600.
int clientWidth()
{
    // An installed hook decides even when a window surface exists.
    if (gGameSetupHooks.ClientWidth)
        return gGameSetupHooks.ClientWidth();
    return gWindowSurface.isNull() ? kDefaultClientWidth : gWindowSurface.width();
}

int clientHeight()
{
    if (gGameSetupHooks.ClientHeight)
        return gGameSetupHooks.ClientHeight();
    return gWindowSurface.isNull() ? kDefaultClientHeight : gWindowSurface.height();
}

// Text that is not a number gives 0 here, as std::atoi does.
int currentGameId()
{
    return std::atoi(fnGetSetting(TSettingsStore::GameId).c_str());
}

} // namespace

bool C_TScrollBar::TableCanScroll() const
{
    if (fnGetSetting(TSettingsStore::VertScrollBar) != "Y")
        return false;
    const int tableauStyle = gGameRules[Rule::TableauFanStyle];
    const int id = currentGameId();
    return tableauStyle == 1 || tableauStyle == 8 || tableauStyle == 12
        || gGameRules[Rule::ReserveFanStyle] == 13 || id == GameId::FortyPilesEightReserves
        || id == GameId::TowerOfPisa;
}

bool C_TScrollBar::UpdateScrollBar()
{
    const bool can = TableCanScroll();
    const int tableBottom = gMainGame ? gMainGame->TableBottom : 0;
    const int height = clientHeight();
    // Two card heights of spare room below the table. While the bar is shown, the buffer must keep
    // that room or it is grown again.
    int extra = 2 * gCardHeight;
    bool need = false;
    if ((!Visible && height < tableBottom) || (Visible && gBackBuffer.height() - extra < tableBottom)) {
        need = true;
        // With a card height of 100, a window of 600 and a table bottom of 700, extra is 200 + 100
        // = 300.
        extra += tableBottom - height;
    }
    if (Visible && (height >= tableBottom || !can)) {
        Position = 0;
        // Back to the starting range, because a later growth adds to Maximum rather than setting
        // it.
        Maximum = 100;
        ApplyScrollPosition(false, false);
        Visible = false;
        changed();
        fnResizeTableBuffers();
    }
    if (!need || !can)
        return false;
    // The repaint below covers the taller images whole.
    fnSetTableBufferSize(gBackBuffer.width(), gBackBuffer.height() + extra, TNewPixels::Unset);
    // In the example above the range goes from 100 to 100 + 300 - 30 = 370.
    Maximum += extra - kMaximumSlack;
    Visible = true;
    PlaceScrollBar();
    fnRepaintTable(true);
    return true;
}

void C_TScrollBar::ApplyScrollPosition(bool, bool repaint)
{
    if (gMainGame) {
        TMainGame& game = *gMainGame;
        // The window shows the back buffer from the new position on, so the offset is taken first.
        game.ScrollOffset = static_cast<std::int16_t>(Position);
        if (repaint && gFlags[kFlagGameInProgress]) {
            if (game.Table && game.Table->HighLightCards)
                game.Table->HighLightCards->ClearHighlights();
            fnCopyBackBufferToWindow();
        }
        // A stock face at 120 with Position 40 lands at 80. This also runs without a repaint or a
        // game in progress.
        for (int i = 0; i < 3; ++i)
            game.StockFaceY[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
                game.StockFaceYUnscrolled[static_cast<std::size_t>(i)] - Position);
        for (int i = 0; i < 16; ++i)
            game.FoundationFaceY[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
                game.FoundationFaceYUnscrolled[static_cast<std::size_t>(i)] - Position);
        game.PokerPanelY = static_cast<std::int16_t>(game.PokerPanelTop - Position);
    }
}

void C_TScrollBar::HideScrollBar()
{
    Position = 0;
    Visible = false;
    changed();
}

void C_TScrollBar::PlaceScrollBar()
{
    const int height = clientHeight();
    Left = clientWidth() - Width;
    Top = fnTableAreaTop() + 1;
    // Without a shown status bar the bar reaches down to the bottom of the client area.
    const int statusHeight
        = fnStatusBarPreferred() && gMainGame && gMainGame->StatusBar ? gMainGame->StatusBar->GetHeight() : 0;
    Height = height - Top - statusHeight;
    changed();
}

void C_TScrollBar::SetPosition(int position)
{
    // Held within 0 and Maximum, so 400 with a maximum of 370 becomes 370; changed() then reports
    // the value actually taken.
    Position = std::max(0, std::min(position, Maximum));
    ApplyScrollPosition(false, true);
    changed();
}

void C_TScrollBar::changed() const
{
    if (OnChanged)
        OnChanged();
}
