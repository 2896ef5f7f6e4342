#pragma once

// The gap games: the tableau is a set of rows of fixed slots, one tableau pile per row (row 0 is the first
// pile), each slot holding a card or "000", a gap that keeps its place. A card may go into a gap only when
// the game's gap rule allows it. Slots are counted from 1 at the left. These are questions: they read the
// rows and the rules record and change nothing.

// Whether the gap at `slot` of `row` may take `card` by the game's gap rule (the rules record's game id):
// a 2 at the left end or the next card of its suit after its left neighbour (games 32 and 109, the
// latter also before its right neighbour), the circular rule of fnCanFillGap (game 46), any card
// (game 74), a card whose chess piece reaches the gap (game 113); no card in any other game. False when
// the slot holds a card or lies outside the row.
bool fnGapRuleAllows(int card, int row, int slot);

// The circular gap rule: the rows read as one sequence, the last slot of a row followed by the first of
// the next and the last row followed by the first. The gap takes the next card of the suit of the card
// before it, the card before the one after it in that suit, or an Ace after any Queen. A gap on either
// side counts as no card.
bool fnCanFillGap(int card, int row, int slot);

// The rule of the right-click search, which looks only to the left in games 32 and 109 and never accepts
// a card in game 74.
bool fnGapSearchAccepts(int card, int row, int slot);
