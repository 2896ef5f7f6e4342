#pragma once

#include "layouts/fan_offsets.h"
#include "rendering/animation_speed.h"

#include <string>

// The card-set object: it loads the card images of the chosen set and size and keeps the fan steps of the
// game object up to date. Owned by the game object.
class C_TCards {
public:
    C_TCards();
    ~C_TCards();
    C_TCards(const C_TCards&) = delete;
    C_TCards& operator=(const C_TCards&) = delete;

    // The card width and height (gCardWidth, gCardHeight) from the size letter of the settings, and the
    // card shadow extent and drag-shadow size of the game object. A letter that names no card size
    // leaves the size as it was.
    void ApplyCardSize();

    // Every fan step and gap of the game object from the size letter, the large print, the fan styles of
    // gGameRules and the main window's outer and client width. The game object names them as follows:
    // FanUpY / FanDownY the vertical face-up / face-down steps, FanUpX / FanDownX the horizontal ones,
    // FanHorizUpStep / FanHorizDownStep the steps of fan style 6, FoundationFanStep the fixed step,
    // WasteFanStep the gap of side-by-side piles and HorizCardSpacing the gap between tableau slots.
    void ComputeFanOffsets(int formWidth, int clientWidth);

    // The current game's own card size in "Crd_sz.dat" ("" when none), and clearing it or the player's
    // don't-ask-again answer of the reset advice.
    std::string ReadGameCardSize() const;
    void ClearGameCardSize();
    void ClearResetCardSizeAdvice();

    // The card set draws its indices in large print.
    bool LargePrint = false;
    // The spacings of the last ComputeFanOffsets.
    TFanOffsets FanOffsets;
    C_TCardsSpeed Speed;
};
