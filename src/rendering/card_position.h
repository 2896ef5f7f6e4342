#pragma once

#include "model/pile_ref.h"

#include <string_view>

// Where a given card of a named pile lies, and which card of a pile lies under a point. Drawing, hit
// tests, drag and drop and the move animations all place cards through these routines, so they must
// agree with each other exactly. Piles are named "Fila" + n, "Dest" + n, "Appogg" + n, "Mazzo" and
// "Mazzo_Vis"; any other name gives position 0. `skip` is the number of cards above the card wanted (0
// for the top card, which in the game that keeps gaps lies before the gaps that follow it); `next` asks
// for the place just beyond that card, where one more card would go.

// The y of a card of the named pile (`index` is the 0-based pile index).
int fnPileCardTop(std::string_view name, int index, int skip, bool next);

// The x of a card of the named pile.
int fnPileCardLeft(std::string_view name, int index, int skip, bool next);

// The rotation angle of the named pile; 0 for a name that has none.
int fnPileAngleByName(std::string_view name, int index);

// The code of the card of tableau or reserve pile `index` whose face holds the point,
// with that card's x and y; 0 when there is none (an empty slot answers 0, except in a grid or row with
// `acceptEmpty` set).
int fnCardAtPointInPile(TPileKind pileKind, std::string_view line, int index, bool acceptEmpty, int& y,
    int& x, int pointY, int pointX);

// Finds the card on a tableau pile, reserve, foundation or placed stock-group pile: true with its x and
// y, the pile's angle, 0-based index (for the stock group, its line) and kind.
bool fnFindCardPosition(int code, int& x, int& y, int& angle, int& pileIndex, TPileKind& pileKind);

// The rectangle of the card where it shows on the table: true when it can be hit there, otherwise false
// and all four 0. A covered card of a fanned pile is not found.
bool fnFindCardRect(int code, int& left, int& top, int& bottom, int& right);

// How much taller a card drawn at the 229 : 198 aspect is than the current card height.
int fnTallCardExtraHeight();
