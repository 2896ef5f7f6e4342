#pragma once

#include "model/pile_ref.h"
#include "rendering/pile_drawing.h"

#include <QImage>
#include <QRect>
#include <QRgb>

// Card drawing with rounded corners.
//
// A card is drawn with one opaque copy of its card-sized image. Its corners are rounded and
// anti-aliased all the same: just before the copy, the four corner areas of the image are rewritten so
// that outside the card's outline they show what lies beneath the card, blended at the outline through
// the alpha images of the card size. The loaded faces and the card back are never changed: the corner
// work is done on a copy made for each draw.
//
// Rectangles are QRects (left, top, width, height). Positions handed to the primitives are window
// coordinates; on the back buffer and the background bitmap the scroll position is added to every y
// (rendering/surfaces.h).
//
// The corner images of the card size (TMainGame::CornerImages) are w x h each and numbered by corner
// c = 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left: 0..3 alpha (white = what lies beneath,
// black = card), 4..7 region masks (white where the blended pixel is taken), 8..11 their inverses,
// 12..15 outline colours (used where neither black nor white), 16 the drag-shadow corner mask. Without
// corner images (no card set loaded) cards are drawn square.

// Rewrites the selected corners of target. Source shows what lies beneath the card and cardRect is the
// card's rectangle on it; targetRect is the card's rectangle inside target (for a card image (0, 0,
// width, height), where the height may be less than the card's; for a table image the same rectangle
// as cardRect). Code selects the corners: 0 all, 1 top two, 2 bottom two, 3 right two, 4 left two,
// 5 none, 6 bottom-left, 7 bottom-right, 8 top-left, 9 top-right, 10 all but top-left; any other code
// none. Mode 1 blends at the outline, mode 2 is a plain masked copy. Target may be source.
void fnBlitRoundedCorners(
    const QImage& source, QRect cardRect, QImage& target, QRect targetRect, int code, int mode);

// As fnBlitRoundedCorners, with the clean card pixels of the corners taken from `clean` (a card-sized
// image, corners at their card positions) instead of being chosen by what target is. A null `clean`
// takes target's own pixels.
void fnBlitRoundedCornersWithClean(const QImage& source, QRect cardRect, QImage& target, QRect targetRect,
    int code, int mode, const QImage& clean);

// The fixed selections, all blending.
void fnBlitRoundedAll(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
void fnBlitRoundedTop(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
void fnBlitRoundedBottom(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
void fnBlitRoundedRight(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
void fnBlitRoundedLeft(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
void fnBlitRoundedTopLeft(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
void fnBlitRoundedTopRight(const QImage& source, QRect cardRect, QImage& target, QRect targetRect);
// Bottom-left then bottom-right, always from the back buffer (the source argument is not used).
void fnBlitRoundedBottomFromBackBuffer(
    const QImage& source, QRect cardRect, QImage& target, QRect targetRect);

// All four corners: mode 2 a plain copy from source; otherwise from the background bitmap for a tableau
// pile of fan style 3 or a reserve of reserve style 3, else from source.
void fnBlitRoundedByPileKind(const QImage& source, QRect cardRect, QImage& target, QRect targetRect,
    TPileKind kind, int pileIndex, int mode);

// The corners by pile kind and fan style, each from source, the back buffer or the background bitmap.
// flagB and flagA take the top-left and top-right corner of a side-by-side tableau pile (style 4) from
// source.
void fnBlitRoundedForPile(const QImage& source, QRect cardRect, QImage& target, QRect targetRect,
    TPileKind kind, int pileIndex, bool flagB, bool flagA);

// Puts the clean corners back into a card image: for a card code of 0 or more that face's image, for -1
// the card back. Any other code does nothing. The loaded images are never drawn on, so this only
// repairs an image someone changed outside the drawing routines.
void fnRestoreCardCorners(int code);

// Draws the face of a card code with its top-left corner at (x, y) on the canvas, whatever its face
// flag. The corners come from the canvas, the back buffer or the background bitmap by the kind of the
// pile the card lies on and its fan style; bottomFromBackBuffer takes the bottom two from the back buffer
// for the kinds without their own rule. A non-zero angle draws the face rotated with the tint (negative:
// none). A code without a face image draws nothing. In every case TableBottom of the game object is
// raised to y + card height + the scroll position.
void fnDrawCardFace(int card, int x, int y, TPileKind kind, int pileIndex, QImage& canvas,
    bool bottomFromBackBuffer, int angle, int tint);
void fnDrawCardFace(int card, int x, int y, TPileKind kind, int pileIndex, DrawSurface surface,
    bool bottomFromBackBuffer, int angle, int tint);

// A card face drawn upright on no pile: its corners come from the canvas itself (a card in flight over
// the table) or all from the back buffer (a card image built over the back buffer's own picture).
// TableBottom is raised as by fnDrawCardFace.
enum class TLooseCorners { Canvas, BackBuffer };
void fnDrawLooseCardFace(int card, int x, int y, QImage& canvas, TLooseCorners corners);

// Draws the top `height` rows of the card back at (x, y) on the canvas with rounded corners; stockLook
// gives the corners of a stock pile. Nothing (and TableBottom unchanged) when x or y is -10000 or less;
// otherwise TableBottom is raised by the full card height.
void fnDrawCardBack(int x, int y, int height, TPileKind kind, int pileIndex, QImage& canvas, bool stockLook);
void fnDrawCardBack(
    int x, int y, int height, TPileKind kind, int pileIndex, DrawSurface surface, bool stockLook);

// Called after drawing a card by some callers; they do nothing.
void fnPaintTopCornerPixels();
void fnPaintBottomCornerPixels();
void fnCopyCornerPixels();

// True for a position the layout leaves off the table (-10000 or less).
bool fnIsUnplacedPosition(int value);
