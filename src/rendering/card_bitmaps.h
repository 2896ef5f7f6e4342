#pragma once

#include "rendering/pile_drawing.h"

#include <QImage>
#include <QRect>

#include <vector>

// Drawing card-sized images and the soft shadow that follows dragged cards.

// Draws one card-sized image at (x, y) on the canvas. At angle 0 the image is copied as it is (nothing
// when x or y is -10000 or less; the scroll position added on a table image). At any other angle it is
// drawn rotated through the rotated-card cache; a tint of 0 or more (0xRRGGBB) first mixes the card
// with that colour, 70 parts card to 30 parts tint.
void fnDrawCardBitmap(const QImage& bitmap, int x, int y, int tint, int angle, QImage& canvas);
void fnDrawCardBitmap(const QImage& bitmap, int x, int y, int tint, int angle, DrawSurface surface);

// The rows of the right shadow template laid over a right shadow strip `stripHeight` rows high, as
// (template row, strip row, row count) runs: the whole template for a single card (stripHeight equal
// to one card height plus the shadow extent), otherwise a top cap, the middle rows repeated, and a
// bottom cap. The middle run is at least one row, so every strip is covered in finitely many runs.
struct TShadowRun {
    int TemplateRow = 0;
    int StripRow = 0;
    int Rows = 0;
    bool operator==(const TShadowRun&) const = default;
};
inline constexpr int kShadowCapRows = 35;
std::vector<TShadowRun> fnShadowStripRuns(int templateHeight, int stripHeight, int singleCardHeight);

// Builds the shadow of a stack of cards from the table pixels of the back buffer and draws it on the
// canvas: a right strip, a bottom strip and the inner corner, each the table darkened by its template.
// target is the stack's bounding rectangle on the canvas and backBufferRect the same rectangle on the
// back buffer (table coordinates).
void fnBuildDragShadow(QImage& canvas, QRect target, QRect backBufferRect);
// The same.
void fnDrawDragShadow(QImage& canvas, QRect target, QRect backBufferRect);
