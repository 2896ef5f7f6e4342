#pragma once

#include "foundation/ini_file.h"
#include "layouts/layout_input.h"
#include "layouts/pile_positions.h"
#include "model/game_rules.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The automatic choice of the card size: the largest size at which the laid-out table of the current
// game fits the main window, unless the player chose a size of the game's own.

// The bounding box of a laid-out table and the tops of its tableau piles.
struct TLayoutProbe {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    std::array<int, kTableauPiles> TableauTop {};
};

// The main window as the choice measures it: its outer size, its client size, the status bar's height
// (0 without one) and the top of the table area below the bars.
struct TCardSizeWindow {
    int FormWidth = 0;
    int FormHeight = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int StatusBarHeight = 0;
    int TableAreaTop = 0;
};

// The level the search starts at from the window's outer size (4 S, 5 X, 6 Y, 7 Z), and the letter of a
// level (1 N .. 7 Z; below 1 "N").
int fnStartCardSizeLevel(int formWidth, int formHeight);
char fnCardSizeLetterOfLevel(int level);

// The search alone: lays the table out at each level from the start down (through `layoutAt`, which
// stores the letter, sizes the cards and lays the table out) until it fits.
struct TCardSizeChoice {
    char Letter = 'N';
    bool Result = false;
};
TCardSizeChoice fnChooseCardSize(const TCardSizeWindow& window, const TGameRules& rules, bool largePrint,
    const std::function<TLayoutProbe(char)>& layoutAt);

// A layout run of the current game at a card size without card images: the letter's card size and
// spacings (with large print when asked) on a copy of `base`, then the layout builder and its bounds.
TLayoutProbe fnProbeLayout(const TLayoutInput& base, char letter, bool largePrint);

// What fnAutoSelectCardSize reads and the steps it asks of the card set and the table.
struct TAutoCardSizeEnv {
    bool ProgramClosing = false;
    // Set to true when the search ran.
    bool CardSetScalable = true;
    bool FaceImageLoaded = false;
    // The size letter of the settings at entry, and the game's own size from "Crd_sz.dat".
    std::string CurrentLetter;
    std::string OwnSize;
    TCardSizeWindow Window;
    bool LargePrint = false;
    TGameRules Rules;

    // Stores the letter in the settings.
    std::function<void(char)> StoreLetter;
    // Stores the letter, sizes the cards and the spacings, lays the table out and measures it.
    std::function<TLayoutProbe(char)> LayoutAt;
    std::function<void()> ClearRotationCache;
    std::function<void()> ReloadCards;
    std::function<void()> RecalcTableLayout;
};

// Chooses and loads the card size of the current game. False while the program closes, for a card set
// that is not scalable, and when the table does not fit even at the smallest size.
bool fnAutoSelectCardSize(TAutoCardSizeEnv& env);

// The caption and text of the advice that offers to drop a game's own card size.
inline constexpr const char* kResetCardSizeCaption = "Customized card size too large";
inline constexpr const char* kResetCardSizeText
    = "Your customized card size is too large and the game layout may not be completely displayed. You can "
      "change the size by using the \"Card Size\" button in the \"Select Card Set\" command. Do you want to "
      "automatically resize the cards now?";

// What the offer asks of the window: the yes/no advice box (shown only when the player has not asked to
// skip it), removing the highlights, the automatic choice and repainting the table.
struct TResetCardSizeHooks {
    std::function<bool()> AskYesNo;
    std::function<void()> ClearHighlights;
    std::function<void()> AutoSelectCardSize;
    std::function<void()> RepaintTable;
};

// Offers to drop the game's own card size from `file`. True when the player agreed: the game's own size
// and its don't-ask-again answer are emptied, the size is chosen anew and the table repainted, with the
// highlights off meanwhile.
bool fnOfferResetCustomCardSize(
    C_TIni& file, int gameId, std::uint8_t& highlightEnabled, const TResetCardSizeHooks& hooks);
