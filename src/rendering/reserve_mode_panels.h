#pragma once

// The two notes of the game with a reserve mode (game 144), drawn over its table by fnDrawReserveModePanels
// (rendering/special_panels.h): a box above each foundation group naming the rank of its base card, and
// a caption above each of the two reserves saying which of them is filled and which diminishes once the
// player has chosen.

// A rank box centred above the card place (x, y): the rank label of the card, or nothing for a negative
// code.
void fnDrawRankLabelBox(int x, int y, int card);

// The caption of reserve `mode` (1 or 2) centred over the piles from x1 to x2 + the card width, above y:
// "Filled Reserve" when the chosen mode is this one, else "Diminishing Reserve"; only the bare table
// while no mode is chosen.
void fnDrawReserveModeCaption(int x1, int x2, int y, int mode);

// The base card codes the two rank boxes show: the bottom card of the first non-empty foundation of
// 0..3 and of 4..7 (-1 when none); when only one is known the other is the next or the previous code.
void fnReserveModeBaseCards(int& first, int& second);
