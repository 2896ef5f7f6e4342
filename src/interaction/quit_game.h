#pragma once

#include <functional>

// Small routines between the main window and the game: quitting the game in progress without starting
// another, placing the status bar, setting the table's scroll position without side effects, and the
// empty hook of the media player. The window steps go through hooks that the main window installs;
// without a window each empty hook does nothing.

struct TQuitGameHooks {
    // Hides the two cribbage score panels.
    std::function<void()> HideCribbagePanels;
    // Opens the game chooser (the Open command).
    std::function<void()> OpenChooser;
    // Places the status bar at the bottom of the client area over its full width.
    std::function<void()> LayoutStatusBar;
    // Sets the table scroll bar to the position without running its change handler.
    std::function<void(int position)> SetScrollBarQuietly;
};
extern TQuitGameHooks gQuitGameHooks;

// Ends the game in progress; unless it was won (the engine's won sequence then takes over) the cribbage
// panels are hidden, the table erased on the window and the back buffer, and the game chooser opened.
void fnQuitGame();

// Places the status bar (coolBarStatusBar) at the left edge and the bottom of the client area.
void fnLayoutStatusBar();

// Sets the table's scroll bar to the position without its change handler, then applies the position to
// the pile coordinates.
void fnSetTableScrollQuietly(int position);

// The media player's notify hook; it does nothing.
void fnMediaNotifyHook();
