#pragma once

// The paired-halves game: forty tableau piles in two halves (piles 1-20 and 21-40) and eight foundations
// in two groups. Foundations 1-4 take the cards of piles 21-40 building down in suit, foundations 5-8 the
// cards of piles 1-20 building up in suit. A card goes onto a card of the other half only when both can
// then go to their foundations, and the two go there at once; an empty pile takes a waste card only. Every
// drop onto a tableau pile of the game comes here. Indexes are 0-based.

// Whether the first card of tableau pile `pile` may go to a foundation of its group; `foundation` is set
// to the first such foundation.
bool fnIsPileTopPlayable(int pile, int& foundation);

// Whether `card` may be put on tableau pile `target`; with a card there, `source` is the card's pile and
// `targetFoundation` and `cardFoundation` the foundations the two cards go to.
bool fnCanPairOntoTableauCard(int card, int target, int& source, int& targetFoundation, int& cardFoundation);

// Puts the card on the pile when the game allows it: onto an empty pile it stays there; onto a card, the
// pair goes to the foundations, as one move and one undo step, and a won game ends. `fromClick` starts
// the flight at the card's own place rather than at the dragged image. True when the card moved.
bool fnPairOntoTableauCard(int card, int target, bool fromClick);
