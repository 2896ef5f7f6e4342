#pragma once

// The games that move cards on their own right after the player's move, by cycling cards through their
// piles or collecting them: the pull of a Jack's Ace or a King's Queen, the clock cycles, the collection
// of a run A..K from the first cards of thirteen piles, the exchange with the covered card, and the
// exchange of the first reserve with a foundation. Every automatic move belongs to the player's action:
// one undo takes back the action and all it set off.

// Game 30: after a Jack or a King was put on foundation i, the Ace (for the Jack) or the Queen (for the
// King) of its suit and deck goes to foundation i - 4. True when it ran.
bool fnPullPredecessorToFoundation(int card);

// Games 40 and 100: the top card of tableau pile `index` becomes the pile's bottom card and the new top
// card turns face up; then the cycle goes on (fnContinueCardCycle). True.
bool fnRotatePileTopToBottom(int index);

// Game 40: while the top card of the pile has the pile's rank (pile 1 the aces, pile 13 the kings) the
// cycle goes on, on the same pile while a face-down card lies under it, else on the first pile after it
// whose top card is face down (never after the kings' pile); then the score and the won test. Game 100
// only scores. True.
bool fnContinueCardCycle(int index);

// Games 91 and 92: when the first cards of thirteen consecutive tableau piles (wrapping from the last to
// the first) run A, 2, ..., K, those thirteen cards go face down to the game's foundation (the first in
// game 92, the second in game 91), as one move. True when they went.
bool fnCollectRankCycleToFoundation();

// Game 132: after a card went from tableau location `sourceLocation` onto a tableau card, the card it
// covered goes back to the source pile: the two cards change places.
void fnMoveCardFromUnderTop(int card, int sourceLocation);

// Game 137: a click on foundation `index` sends the first reserve's cards, top first, to the foundations
// of their ranks, and then the foundation's cards, bottom first, to the first reserve: one move and one
// undo step. Nothing when the foundation is empty.
void fnEmptyReserveToFoundations(int index);
