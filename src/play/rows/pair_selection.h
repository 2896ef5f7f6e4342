#pragma once

#include "foundation/files.h"
#include "model/pile_ref.h"

// The pairing games played by clicking cards: the clicked cards collect in the first foundation's line,
// in the order of the clicks, and a complete match leaves the table at once. Several of these games lay
// the cards out as a pyramid of rows (tableau pile 1 the top row, "000" for a place whose card has gone),
// where a card may be chosen only once the cards lying on it are gone.

// Whether the card may be chosen in a row layout. `coversLeft` and `coversRight` tell whether it still lies
// over the cards at slots k - 1 and k of the row above (both false in the top row); the selection drawing
// uses them. False for a card in no row.
bool fnIsCardUncoveredInRows(int card, bool& coversLeft, bool& coversRight);

// The same for the game of two pyramids side by side; false for every other game.
bool fnIsCardUncoveredInTwinRows(int card);

// Where a clicked card lies, for its drawing.
struct TSelectionPlace {
    TRect Rect {};
    TPileKind PileKind = TPileKind::None;
    int PileIndex = 0;
    bool CoversLeft = false;
    bool CoversRight = false;
};

// A click on the card: it joins the selection or, when already selected, leaves it; a click that would
// make a selection the game cannot use beeps and leaves the selection as it was. A complete match is sent
// off the table as one undo step, and a won game ends. True when the click was accepted.
bool fnToggleCardSelection(int card, const TSelectionPlace& place);

// Whether a press on the stock chooses its top card rather than dealing: in the pyramids, while the stock
// holds cards and cards are chosen.
bool fnStockTopJoinsSelection();
