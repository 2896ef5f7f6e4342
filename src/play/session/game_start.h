#pragma once

#include <cstdint>
#include <functional>
#include <string>

class C_TIni;

// Starting a deal and switching games, with their small companions: the new game number, the window
// caption, the quit confirmation, clearing the table, enabling the game commands, the game choice in
// the settings file and a game's help page.

// The window steps of the game start. The main window installs them; without a window (tools, tests)
// each empty hook does nothing and each empty query gives its stated default.
struct TGameStartHooks {
    // Sets the main window's caption (called only when the caption changes).
    std::function<void(const std::string&)> SetCaption;
    // Hides the cribbage panel of the main window.
    std::function<void()> HideCribbagePanel;
    // The hourglass cursor shown, and the remembered cursor put back.
    std::function<void()> ShowHourglass;
    std::function<void()> RestoreCursor;
    // The main window's Autoplay command run (it toggles the switch of engine/autoplay.h).
    std::function<void()> RunAutoplayCommand;
    // The small New button enabled (default true).
    std::function<bool()> NewButtonEnabled;
    // The New and Rules commands enabled or not.
    std::function<void(bool)> EnableNewAndRules;
    // The save dialog forgets its file name; the game chooser refreshes its icons and won list.
    std::function<void()> ForgetSaveFileName;
    std::function<void()> RefreshChooserWonList;
    // Hides the table's scroll bar; places the floating toolbar.
    std::function<void()> HideScrollBar;
    std::function<void()> CheckFloatingToolbar;
    // Input is swallowed while the deal animation runs, and let through again.
    std::function<void()> BlockInput;
    std::function<void()> RestoreInput;
    // The shown moves of the log are cleared.
    std::function<void()> ClearShownMoves;
    // The table scrolled to the top without a repaint; the card size chosen for the window.
    std::function<void()> ScrollTableToTop;
    std::function<void()> AutoSelectCardSize;
    // The offer to drop a customized card size that does not fit.
    std::function<void()> OfferResetCustomCardSize;
};
extern TGameStartHooks gGameStartHooks;

// The main window's caption text for the game name.
inline constexpr const char* kCaptionTitle = "Kestrow Card Games 2010";
inline constexpr const char* kCaptionVersion = "5.0";
std::string fnMainCaption(const std::string& gameName);
// The caption last set (what the window shows).
extern std::string gMainCaption;

// The game number made from two random draws: a * b in decimal, the last 13 digits (zero-filled).
// 64-bit arithmetic: the product reaches 10^13.
std::string fnGameNumberFromDraws(std::int64_t a, std::int64_t b);

// Draws a new game number into the settings store and updates the caption.
void fnNewGameNumber();
void fnUpdateCaption();

// The game number of a new deal: a newly drawn one, or the one the settings store holds.
enum class TGameNumberMode : int { Keep = 1, Draw = 2 };

struct TStartGameOptions {
    // Deal the cards afresh (off: start over the piles as they lie, as an opened game does).
    bool NewDeal = true;
    // Animate the deal (when the player's settings ask for it).
    bool Animate = true;
    TGameNumberMode Number = TGameNumberMode::Draw;
    // Leave the table undrawn.
    bool NoRedraw = false;
};

// Starts a deal. True when a game is in progress at the end.
bool fnStartGame(const TStartGameOptions& options);

// The state every new deal starts from: the stock pass 1, score, moves, undos and stock deals 0.
void fnResetDealCounters();

// The game's own two values of a new deal: 0, and 1111 in the reversible-columns game (every reversible
// pile building down).
void fnResetGameValues();

// Switches to another game or player after the quit confirmation; true when the switch went ahead.
bool fnSelectGame(int gameId, const std::string& gameName, const std::string& playerName,
    TGameNumberMode numberMode, bool writePreferences);

// Asks whether the running game may be quit; true = go ahead. An empty text asks "Quit this game?".
bool fnConfirmQuitGame(const std::string& text);

// Empties the redo side (and with `clearPiles` the piles and the undo side); no game is in progress
// after it. With `repaint` the bare table is shown.
void fnClearTable(bool repaint, bool clearPiles);

// The game commands enabled or disabled together.
void fnEnableGameCommands(bool enable);

// Writes [Preference] Game, Game_Name, Game_TreeNum, Game_TreePos and Game_TreeType, in this order.
void fnWriteGamePreferences(
    C_TIni& file, int gameId, const std::string& gameName, int treeNumber, int treePosition, int treeType);

// Opens the game's help page.
void fnShowGameHelp(int gameId, const std::string& gameName);
