#pragma once

// The two information overlays of the table. Each stays until the player's next click or key, which
// only ends the overlay (the input filter swallows it); then the table is drawn as it was.

// Labels every pile with its name and number of cards. Only while a game is in progress.
void fnShowPilesInfo();

// True: redraws the table with its face-down cards face up, fanned like face-up cards, and waits for the
// end of the overlay; when the table has no face-down card, says so and leaves the table as it was.
// False: the normal view again.
void fnShowHiddenCards(bool show);
