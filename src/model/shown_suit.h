#pragma once

// The suit a card's face shows: games that show one suit (rules parameter 52 = 1) or two suits (2, one per
// colour) draw several real suits alike, and the player can only build runs in the suit he sees.
int fnShownSuit(int code);
