#pragma once

// The triangle of fifteen places (rows of five, four, three, two and one, tableau piles 1 to 15) with three
// reserves, a stock and a waste. When every place holds a card, or when some place is empty but neither
// the stock, the waste nor the first three reserves have a card left to fill it, the triangle is
// discarded face down to the third stock pile from the apex down, the base row is dealt anew by the
// game's fill rule and the fifth base place, when still empty, takes the bottom card of the third
// reserve. A call made by those moves' own follow-ups does nothing.
void fnClearFullTriangle();

// The bottom card of tableau pile n (0-based), when it holds one, goes face down to the third stock pile.
void fnDiscardFirstCardOfPile(int n);

// The bottom card of reserve r, when it holds one, goes to tableau pile n (both 0-based) through the move
// executor, as part of the action under way.
void fnMoveReserveCardToTableau(int r, int n);
