#pragma once

#include "layouts/layout_input.h"

#include <functional>
#include <string_view>

// What drawing the table asks of the layers above it: the game object's scroll bar and table companions
// (made by the play side), the special games' steps that a full redraw runs, and the main window's
// measurements. The play side installs them (play/session/play_hooks.h); without them each empty hook
// does nothing and each empty query gives its stated default.
struct TTableDrawingHooks {
    // Whether the table is taller than the window and scrolls (default: no).
    std::function<bool()> TableCanScroll;
    // The table scrolled back to its top without a redraw; the scroll bar fitted to the table.
    std::function<void()> ScrollToTop;
    std::function<void()> UpdateScrollBar;
    // The point-and-click selection dropped.
    std::function<void()> DiscardSelection;
    // May the card under the pointer be highlighted as one the player can take; `angle` receives a
    // foundation's angle and `covered` is set when the card lies under others (default: no).
    std::function<bool(std::string_view pileName, int card, int& angle, int& covered)> IsTakeableCard;
    // The whole table redrawn, on the background when asked.
    std::function<void(bool useBackground)> RepaintTable;
    // The operator lists of the calculation games shown for the game.
    std::function<void()> ShowOperatorLists;
    // The clock game's cycle of kings taken on where the deal left it.
    std::function<void()> ContinueClockCycle;
    // The window's cribbage panels placed beside the table (or hidden in other games).
    std::function<void()> PlaceCribbagePanels;
    // The main window measured for a layout run (default: a window of no size).
    std::function<TLayoutWindow()> MeasureWindow;
    // Whether the window shows its ribbon in the black colour scheme (default: no).
    std::function<bool()> BlackRibbonShown;
};
extern TTableDrawingHooks gTableDrawingHooks;
