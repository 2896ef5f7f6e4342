#pragma once

// Tests that single build-rule codes call. Each only reads the piles, the rules record and the game
// object.

// Foundation `foundation` keeps one suit, that of its bottom card. Empty foundation: with
// `startRankFlag` the card's rank must be the foundation's start rank; without it foundation 0 takes any
// card and a later one takes a card only while the foundation before it holds cards, when the card
// differs in colour group from that foundation's bottom card and its suit is that of none of the bottom
// cards of foundations 0-3. A foundation with cards takes only its own suit. Whatever passed, a later
// foundation also needs a card of the same rank already lying on the foundation before it.
bool fnFoundationSuitOrRankOk(int card, int foundation, bool startRankFlag);

// The row-of-eight rule while the waste holds cards. The card must come from the stock group, a
// foundation or a reserve. A card of rank `rank` goes only to tableau pile `tableauIndex` when that is
// the first empty pile; any other card only onto a pile with cards that ends the filled part of the row
// (pile 0 when pile 1 is empty, pile 7 when pile 6 holds cards, another pile when the one before it holds
// cards and the one after it is empty).
bool fnBuildRule38Ok(int card, int tableauIndex, int rank);

// The start of four foundations in two pairs (0-1 aces, 2-3 kings): the card takes the colour group of
// the first started foundation of its own pair, differs in colour group from the top cards of the other
// pair, brings no suit twice into the row, and is an ace for foundations 0 and 1 and a king for 2 and 3.
bool fnBuildRule58Ok(int foundation, int card);

// The foundations of game 30: no ace and no queen; a jack or a king only as the first card of an empty
// foundation whose start rank is its rank, while the ace (for the jack) or the queen (for the king) of
// its suit is the top card of a tableau pile or of the waste; any other card one down in the same suit.
// False in every other game.
bool fnBuildRule62Ok(int card, int topCard, int foundation);

// Foundation `foundation` builds by twos in the suit of the target card `target` (rank `targetRank`):
// even foundations A 3 5 ... K 2 4 ..., odd ones 2 4 6 ... Q A 3 ...; the first card is an Ace on an even
// foundation, a 2 on an odd one.
bool fnBuildRule266Ok(int foundation, int card, int target, int targetRank);

// A row of foundations that build up in their suits from their start ranks, each foundation after the
// first waiting until the one before it already holds a card of the rank to be played.
bool fnBuildRule276Ok(int card, int foundation);

// The ranks of the two cards follow each other either way, the Ace and the King included.
bool fnAreRanksAdjacent(int cardA, int cardB);

// Two groups of eight tableau piles feed only themselves: a card goes onto a neighbouring rank of
// tableau pile `pile`, piles 0-7 taking cards from piles 0-7 (or from off the tableau), piles 8 and up
// cards from piles 8 and up.
bool fnBuildRule277Ok(int card, int pile);

// Foundation `foundation` takes the next card (the Ace after the King). A card of tableau piles 0-3 or
// 12-15 goes only when the pile four places toward the middle is empty or ends in a neighbouring rank.
bool fnBuildRule278Ok(int card, int foundation);

