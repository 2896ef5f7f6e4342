#pragma once

// Automatic play to the foundations, the automatic face-up of the tableau and the per-game Autoplay
// switch kept in section [Autoplay] of the settings file. The autoplay object itself (C_TAutoplay) is a
// companion of the table object (engine/table.h); its routines live here.

// The state of the main window's Autoplay command, shared by its four mirrors (ribbon, toolbars): the
// window keeps it in step with its controls; the engine reads it and, when a game's stored switch asks
// for it, changes it and runs the window's click handler.
struct TAutoplaySwitch {
    bool Down = false;
    bool Enabled = true;
};
extern TAutoplaySwitch gAutoplaySwitch;

// The main window's Autoplay click handler (it mirrors the switch to the controls, stores the game's
// switch and starts a run). Installed by the window; without one nothing more happens.
using TAutoplayClickHandler = void (*)();
void fnSetAutoplayClickHandler(TAutoplayClickHandler handler);

// Turns up every face-down top card of the tableau when the player's preference (settings field
// AutomaticFaceUp not "N") and the game (rules parameter 44) allow it; each turn joins the undo step of
// the move before it.
void fnAutoFaceUpTableau();

// Turns tableau card `card`, lying at (x, y) on tableau pile `pileIndex` (0-based), face up with its
// sound and animation, as one undo step.
void fnTurnCardFaceUp(int card, int x, int y, int pileIndex);

// After the first move of a deal, runs the move executor's "Fill_Tableaus" command once for the games
// that ask for it (rules parameter 43 = 1).
void fnAutoFillTableausOnce();

// The stored Autoplay switch of a game: [Autoplay] "Games" holds one "Y"/"N" character per built-in game
// at position id + 1; a customized game (id 8000 and above) has its own key "Cust_" + id. Only "N" is off.
bool fnReadAutoplayGameSetting(int gameId);
// Stores the current switch for the game (only with the per-game preference, AutoPlay_All_Games = 2).
void fnSaveAutoplayGameSetting(int gameId);
// Sets the switch to the game's stored one (only with the per-game preference) and runs the click handler
// when it changed.
void fnApplyAutoplayGameSetting(int gameId);

// One automatic run: plays to the foundations until nothing more moves; true when a cycle moved a card
// and was followed by another. The caller alternates it with fnFillEmptyTableaus while it returns true.
bool fnAutoplayRun();
// True while a run works; the table's mouse and key handlers ignore the player meanwhile.
bool fnAutoplayIsRunning();

// The caller's loop after a completed move: fill, then while Autoplay is down and enabled, run and fill
// again as long as the run reports progress.
void fnFillAndAutoplay();
