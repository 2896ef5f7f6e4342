#pragma once

// Turns every tableau card that lies under another card face down (`faceDown` true) or face up, leaving
// each pile's top card as it is, and shows the piles again. Game 133 in its third variant hides the
// covered cards once its waste has run out.
void fnSetCoveredTableauCardsFace(bool faceDown);
