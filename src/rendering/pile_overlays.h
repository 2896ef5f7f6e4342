#pragma once

#include "rendering/pile_drawing.h"

#include <QBrush>
#include <QColor>

// Marks drawn over cards without changing the card images: coloured overlays over a pile (complete
// foundations, valid drop targets, cards shown by the hidden-cards view), inverted images of selected
// cards, and the selection of the select-to-play games.

// The overlay colour of an index 0..14 (black for any other index).
QColor fnOverlayColor(int index);

// The brush style of an overlay type: 1 solid, 3 backward diagonal, 4 cross, 5 diagonal cross; other types
// leave the brush as it is.
void fnSetOverlayBrush(QBrush& brush, int type);

// Draws an overlay of `type` (0 none, 1 a 30 % colour blend, 2 diagonal lines, 3.. hatching) over a
// card-sized area at (x, y), window coordinates. A colour of 0 takes the colour of `colourIndex`
// ($BBGGRR otherwise). Kind, pile index and card describe the pile underneath (None and negative when
// none), angle its rotation.
void fnDrawPileOverlay(int x, int y, int width, int height, DrawSurface surface, int type, int colourIndex,
    bool noCorners, unsigned colour, TPileKind kind, int pileIndex, int card, int angle);

// Overlays the complete foundations (all when start is negative) with the game object's foundation mark.
void fnMarkCompletedFoundations(int start);

// The back buffer's pixels of the area inverted and drawn on the surface with rounded corners.
void fnDrawInvertedCardArea(DrawSurface surface, int left, int top, int right, int bottom, TPileKind kind,
    int pileIndex, bool flagB, bool flagA);
void fnInvertCardArea(
    DrawSurface surface, int left, int top, int right, int bottom, TPileKind kind, int pileIndex);
void fnInvertSelectionArea(
    DrawSurface surface, int left, int top, int right, int bottom, TPileKind kind, int pileIndex);

// The selected cards (the first foundation's line) drawn inverted, last to first, on the window and the back
// buffer.
void fnDrawSelectedCardsInverted();

// True while the player has cards selected in a game that selects to play (the first foundation's line
// holds them).
bool fnSelectionPending();

// Marks the cards the player has selected (the first foundation's line of the games that select to play)
// on a back buffer just drawn afresh: a full redraw keeps the selection, so it shows it as a click did.
void fnDrawSelectionMarks();

// Draws every selected card face up again and empties the selection.
void fnClearCardSelection();
