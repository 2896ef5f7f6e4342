#pragma once

#include "foundation/files.h"

#include <string_view>

// The double and right clicks that send a card where it fits, and the right-button peek at a covered
// card. The decision which card may go where is the engine's automatic move of a clicked card.

// The double click (the window calls it between the first release and the second press).
void fnTableDblClick();

// The right click's automatic move. True when the card moved; false at once when both right-click
// preferences are off.
bool fnRightClickCard(std::string_view pileName, int card, int left, int top, int right, int bottom);

// A right press with Ctrl: shows a covered face-up card whole until the release (gPeekX, gPeekY); beeps
// when there is nothing to show.
void fnPeekCoveredCard(std::string_view pileName, int card, const TRect& rect);
