#pragma once

#include <string_view>

// The card moves that a game makes on its own after the player's action: the card flies from where it
// shows to (x, y) and goes through the move executor to `target`. The undo step the executor pushes joins
// the step before it, so the player's action stays one undo step. `counted` false takes the move back off
// the move counter. True when the card moved.
bool fnMoveCardOnItsOwn(int card, std::string_view target, int x, int y, bool counted);

// Where a card would land on the named pile ("Fila" n, "Dest" n, "Appogg" n, "Waste"): the place of the
// card that would go on top of it.
void fnLandingPlace(std::string_view target, int& x, int& y);
