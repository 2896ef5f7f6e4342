#pragma once

#include "rendering/auto_card_size.h"

// The automatic card size of the main window. What the choice reads is measured from the game object,
// the settings and the window in one place, so that a new game and the relayout after a resize choose
// the size alike.

// What the choice reads for the current game and window, and the steps it asks of the card set and the
// table: each trial size is stored in the settings and laid out without card images; the chosen size is
// loaded by reloading the cards.
TAutoCardSizeEnv fnCurrentAutoCardSizeEnv();

// Chooses and loads the card size for the current game and window, then lays the table out for it.
// False without a game object, while the program closes, for a card set of fixed sizes and when the table
// does not fit even at the smallest size.
bool fnAutoSelectCardSizeForWindow();

// Whether the card set of the settings can be drawn at any size.
bool fnChosenCardSetScalable();

// Offers the player to drop the current game's own card size when it does not fit the window ("Customized
// card size too large"); on yes the size is chosen for the window and the table repainted. True when the
// player agreed.
bool fnOfferResetCustomCardSizeForWindow();

// Loads the card images for the size letter of the settings, through the set-up's loader when the window
// installed one, so that every load of the card images passes the same step.
void fnReloadCardImages();
