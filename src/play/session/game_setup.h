#pragma once

#include "foundation/files.h"
#include "layouts/layout_input.h"

#include <functional>
#include <string>

// Setting a game up before its deal: the rules record from the catalogue, the pile hints, a card size
// that fits the screen for card sets that exist only in some sizes, the card images when the size or
// the suit count changed, the pile positions reset, and the commands the game does not support
// disabled. Also the layout of the table for the current window and the small routines that resize,
// repaint and invalidate the table.

// The window steps of the set-up and the layout. The main window installs them; without a window
// (tools, tests) each empty hook does nothing and each empty query gives its stated default.
struct TGameSetupHooks {
    // The screen width in pixels (default: fnScreenWidth of the game object's unit).
    std::function<int()> ScreenWidth;
    // The Customize command enabled.
    std::function<void()> EnableCustomize;
    // Whether the chosen card set can be drawn at any size (default: no, the built-in sets exist in a few
    // sizes only).
    std::function<bool()> IsScalableCardSet;
    // Reloads the card images for the size letter and suit count of the settings.
    std::function<void()> ReloadCards;
    // The status bar, the scroll bar and the score and time panel placed for the window's size.
    std::function<void()> LayoutStatusBar;
    std::function<void()> PlaceScrollBar;
    std::function<void()> PlaceScoreTimePanel;
    // Paints the background onto the back buffer.
    std::function<void()> PaintBackground;
    // Runs the clock update of the window.
    std::function<void()> RefreshMainForm;
    // The main window's client size (for the table images and the background); empty without a window.
    std::function<int()> ClientWidth;
    std::function<int()> ClientHeight;
    // Measures the main window for a layout run. Without a window the layout is made for a window of
    // kHeadlessClientWidth x kHeadlessClientHeight with no bars.
    std::function<TLayoutWindow()> MeasureWindow;
};
extern TGameSetupHooks gGameSetupHooks;

inline constexpr int kHeadlessClientWidth = 800;
inline constexpr int kHeadlessClientHeight = 600;

// The window a layout run measures: the installed measurement, or the headless window.
TLayoutWindow fnMeasureMainWindow();

// Loads the rules of the game whose id stands in the settings store: the record cleared and read from
// the catalogue, then the game's pile hints. The part of the set-up that the headless tools share.
bool fnLoadGameRules();

// Sets up the game whose id stands in the settings store. False when its rules cannot be loaded.
bool fnSetupGame();

// Stores a card-size letter and, for a card set that is not scalable, the built-in card set that exists
// in that size ("003" for "M" and "N", else "012").
void fnSetCardSizeSetting(const std::string& letter);

// The card-size choice for a card set that exists only in some sizes: the screen forces a smaller size
// for a game of size class `sizeClass` (rules parameter 40), keeping the player's large choice until a
// screen wide enough restores it. Reads and writes the settings store and the settings file.
void fnChooseSetupCardSize(int screenWidth, int sizeClass);

// Computes every pile position of the current game for the current window.
void fnRecalcTableLayout();

// After a change of the window or of the bars: status bar, scroll bar and table images.
void fnResizeTableBuffers();

// Redraws the whole table; the second form reports whether the cards did not fit.
bool fnRepaintTableEx(bool useBackground, bool& doesNotFit);
bool fnRepaintTable(bool useBackground);

// Invalidates the whole main window and updates it: the window shows the back buffer.
void fnInvalidateMainWindow();

// Runs the main window's clock update without the pile-hint refresh.
void fnRefreshMainForm();
