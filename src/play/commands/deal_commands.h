#pragma once

#include <string_view>

// Deal and fill commands of the move executor: a card from the stock onto every tableau pile, every
// reserve, one chosen pile, or only the empty tableau piles, and the gap closing of the game that slides
// its tableau together before refilling it. Each runs inside one executor call; the executor's closing
// steps follow.

// The pile code that decides what a pile receives: 1..18 one card (5 on a reserve and 6 on the tableau
// face down, 7 only when the tableau pile of that number holds cards); anything else no card.
// `reserve` picks rules parameter 354 + number, otherwise 298 + number.
int fnDealPileCode(bool reserve, int number);

// The six deal commands (see fnRunDealCommand). False, and nothing changed, for a name that is not one
// of them or while the stock is empty. A reserve deal refused because a tableau pile is empty while
// reserves 1-3 hold cards shows "Fill in any gaps in the tableau before dealing.", changes nothing and
// answers false. `lowestY` is raised to the lowest place a card was dealt to (window coordinates).
bool fnDealFromStockCommand(std::string_view target, bool& countMove, int& lastCard, int& lowestY);

// "Selezionate_Fila": every empty tableau pile in play takes the stock's top card, face up. It stores no
// undo step (its caller has) and takes back the move the executor will count. Always true.
bool fnFillEmptyTableausFromStock(int& lastCard);

// "Stock_To_Pile_Monte_Carlo": when a tableau pile is empty (with an empty stock: when an empty pile lies
// before a pile with cards), the piles with cards slide forward into the gaps, keeping their order, and
// the empty piles are then filled from the stock; one undo step. Always true.
bool fnCloseTableauGapsAndRefill(int& lastCard);
