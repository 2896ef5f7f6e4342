#pragma once

#include "foundation/files.h"
#include "platform/string_list.h"

#include <functional>
#include <string>
#include <vector>

// Program start-up and shut-down: the program-wide objects, lists and images are created before the
// main window (fnInitGlobals), the preferences are read once the window exists (fnStartUp), the window
// state is restored (fnRestoreMainWindowState), and everything is freed when the window closes
// (fnFreeGlobals).

// The names of the offered puzzle games, kept for the callers that list them.
extern StringList gPuzzleNames;

// The handles of the two resource modules.
extern TModuleHandle gGraphicsModule;
extern TModuleHandle gIconsModule;

// The window steps of the start-up. The main window installs them; without a window (tools, tests)
// each empty hook does nothing and each empty query gives its stated default.
struct TStartUpHooks {
    // The skin applied (use skins, skin name).
    std::function<void(bool, const std::string&)> ApplySkin;
    // Ribbon or classic toolbars.
    std::function<void()> SetRibbonMode;
    // The main window's cursor by number (10 the default cursor).
    std::function<void(int)> SetCursor;
    // The menu image list filled with the icons named, in order.
    std::function<void(const std::vector<std::string>& names)> LoadMenuIcons;
    // The Autoplay button put down and the Autoplay command run.
    std::function<void()> TurnAutoplayOn;
    // The main window: the ribbon visible; the screen size; placing and sizing the window.
    std::function<bool()> RibbonVisible;
    // The colour scheme of the bars ("Black", "Blue", "Silver", or empty for the bar library's own).
    std::function<std::string()> RibbonColorScheme;
    std::function<int()> ScreenWidth;
    std::function<int()> ScreenHeight;
    // The part of the desktop windows may cover over all screens (Right and Bottom one past the edge);
    // unset, the screens of the running program.
    std::function<TRect()> ScreensArea;
    std::function<void(int left, int top)> MoveWindow;
    std::function<void(int width, int height)> SetOuterSize;
    std::function<void(int width, int height)> SetClientSize;
    std::function<void(bool maximized)> SetMaximized;
    std::function<void()> FullScreen;
};
extern TStartUpHooks gStartUpHooks;

// The message shown when a resource module does not load; the program then ends.
std::string fnModuleLoadMessage(const std::string& path);

// Creates the program-wide objects, lists and images and loads the two resource modules. A module that
// does not load ends the program after its message with kExitMissingFile; false only when an installed
// end handler returns instead.
bool fnInitGlobals();

// Reads the preferences into the settings store and the game object, fills the cards table and the
// empty piles and reads the catalogue. A missing catalogue ends the program; false only when an
// installed end handler returns instead.
bool fnStartUp();

// Sets the settings-file version and drops the keys whose defaults changed.
void fnUpgradeConfig();

// The names of the 40 command icons in image-list order.
std::vector<std::string> fnMenuIconNames();
void fnLoadMenuIcons();

// Restores the main window's position, size and state from the settings file. The stored values may
// come from larger screens or a damaged file: every side is kept within the screens (and at least
// kSmallestWindowSide), and the window is placed so that it lies on them.
void fnRestoreMainWindowState();

inline constexpr int kSmallestWindowSide = 200;
// A stored window side made to fit the screens' side.
int fnWindowSideOnScreens(int side, int screensSide);

// Frees everything fnInitGlobals made and unloads the modules; starts the program again when a restart
// was asked for.
void fnFreeGlobals();
