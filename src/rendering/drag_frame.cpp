/*
 * Moves a card image across the window by repainting the union of its old and new places.
 * fnDrawDragFrame depends on gDragRect for the old place and updates it, together with DragX and
 * DragY, for the next call; the restoring functions and fnSettleDragImage start from that same
 * rectangle. Rectangles are in window coordinates, and the scroll position is added to reach the
 * matching part of the back buffer. Each painter on the window surface is closed before
 * fnImageChanged is called.
 */
#include "rendering/drag_frame.h"

#include "model/main_game.h"
#include "rendering/card_bitmaps.h"
#include "rendering/card_drawing.h"
#include "rendering/surfaces.h"
#include "rendering/table_support.h"

#include <QPainter>

#include <algorithm>

QImage gDragComposeBitmap;
QImage gDragSaveBitmap;
int gGrabOffsetX = 0;
int gGrabOffsetY = 0;

namespace {

// Right and Bottom are exclusive edges here, while QRect takes a size: Left 10 and Right 90 give a
// width of 80.
QRect toQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

int shadowExtent()
{
    return gMainGame ? gMainGame->ShadowSize : 0;
}

// Copies a window-coordinate area of the back buffer onto the window surface and shows it.
void restoreWindowArea(const QRect& area)
{
    // Empty areas do occur: with a shadow extent of 0 both strips of fnRestoreShadowStrips are
    // empty and end here.
    if (gWindowSurface.isNull() || area.isEmpty())
        return;
    {
        QPainter painter(&gWindowSurface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), gBackBuffer, area.translated(0, fnTableScrollPosition()));
    }
    fnImageChanged(gWindowSurface, area);
}

} // namespace

TRect fnDragFrameArea(const TRect& previous, int x, int y, int width, int height, bool shadow, int extent)
{
    // For a card 80 wide moved from x 100 to 110 with extent 6, Left stays 100 and Right is 190,
    // which the shadow widens to 198.
    TRect area {std::min(previous.Left, x), std::min(previous.Top, y), std::max(previous.Right, x + width),
        std::max(previous.Bottom, y + height)};
    if (shadow) {
        area.Right += extent + 2;
        area.Bottom += extent + 3;
    } else {
        area.Bottom += 1;
    }
    return area;
}

bool fnDrawDragFrame(int x, int y, bool settle, int mode, int angle, TPileKind kind, int pileIndex)
{
    bool drawn = false;
    const int pickUpX = gMainGame ? gMainGame->DragX : 0;
    const int pickUpY = gMainGame ? gMainGame->DragY : 0;
    const QRect image(x, y, gCardWidth, gDragHeight);
    // An image already at this place skips the whole block, settling included; only the rotated
    // part at the end still runs.
    if (x != pickUpX || y != pickUpY) {
        const bool shadow = fnCardShadowsOn();
        // gDragRect must still hold the old place here. Were it updated first, the area would miss
        // that place and the old image would stay on the window.
        const QRect area
            = toQRect(fnDragFrameArea(gDragRect, x, y, gCardWidth, gDragHeight, shadow, shadowExtent()));
        const int scroll = fnTableScrollPosition();
        const QRect imageRect(0, 0, gCardWidth, gDragHeight);

        // The image's corners take the table under its new place.
        if (!gDragBitmap.isNull() && !gBackBuffer.isNull()) {
            // A settling image is fitted to its pile kind even in mode 1; a moving one has all
            // four corners fitted unless the mode is 2.
            if (mode == 2 || settle)
                fnBlitRoundedByPileKind(gBackBuffer, image, gDragBitmap, imageRect, kind, pileIndex, mode);
            else
                fnBlitRoundedAll(gBackBuffer, image, gDragBitmap, imageRect);
        }
        // The frame is composed only for a window to show it; without one (headless play makes thousands
        // of moves) only the settled card is drawn into the back buffer.
        const bool shown = !gWindowSurface.isNull();
        if (shown) {
            // Reallocated only when the area changes size, so steps of equal length reuse the same
            // bitmap.
            if (gDragComposeBitmap.size() != area.size())
                gDragComposeBitmap = QImage(area.size(), kBitmap24Format);
            if (gDragSaveBitmap.size() != area.size())
                gDragSaveBitmap = QImage(area.size(), kBitmap24Format);
            QPainter painter(&gDragComposeBitmap);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // The table is laid down first, which wipes the image from its old place; the image
            // then goes on top at its offset within the area, for example 10 for x 110 in an area
            // starting at 100.
            painter.drawImage(QPoint(0, 0), gBackBuffer, area.translated(0, scroll));
            painter.drawImage(QPoint(x - area.left(), y - area.top()), gDragBitmap, imageRect);
        }
        gDragRect = {x, y, x + gCardWidth, y + gDragHeight};
        // An upright settled card becomes part of the table and its frame has no shadow. A rotated
        // one must stay out of the back buffer here, because it would leave its upright shape
        // under the turned card drawn below.
        if (settle && angle == 0 && !gBackBuffer.isNull()) {
            QPainter painter(&gBackBuffer);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(x, y + scroll), gDragBitmap, imageRect);
        } else if (shadow && shown) {
            // The first rectangle is relative to the composed frame, the second is the same place
            // in the back buffer, hence the two different shifts.
            fnDrawDragShadow(
                gDragComposeBitmap, image.translated(-area.left(), -area.top()), image.translated(0, scroll));
        }
        // The frame goes straight onto the window surface; only the frame's area is repainted.
        if (shown) {
            {
                QPainter painter(&gWindowSurface);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(area.topLeft(), gDragComposeBitmap);
            }
            fnImageChanged(gWindowSurface, area);
        }
        if (gMainGame) {
            gMainGame->DragX = static_cast<std::int16_t>(x);
            gMainGame->DragY = static_cast<std::int16_t>(y);
        }
        drawn = true;
    }
    if (angle != 0) {
        // The frame above showed the image upright, so the table is put back over it before the
        // turned card is drawn.
        restoreWindowArea(image);
        if (settle && !gDragBitmap.isNull()) {
            // Takes just the first card's height, as gDragHeight may be taller when several cards
            // move.
            const QImage card = gDragBitmap.copy(0, 0, gCardWidth, gCardHeight);
            fnDrawCardBitmap(card, x, y, -1, angle, DrawSurface::BackBuffer);
            fnDrawCardBitmap(card, x, y, -1, angle, DrawSurface::MainWindow);
        }
    }
    return drawn;
}

void fnRestoreShadowStrips()
{
    const int extent = shadowExtent();
    const TRect& r = gDragRect;
    // The bottom strip runs on under the right one, so the corner where the two shadows meet is
    // covered: with extent 6 both include the same 6 by 6 square.
    restoreWindowArea(QRect(r.Left, r.Bottom, r.Right + extent - r.Left, extent));
    restoreWindowArea(QRect(r.Right, r.Top, extent, r.Bottom + extent - r.Top));
}

void fnRestoreDragArea(const TRect& rect)
{
    const QRect area = toQRect(rect);
    if (gWindowSurface.isNull() || gBackBuffer.isNull() || area.isEmpty())
        return;
    const int scroll = fnTableScrollPosition();
    const QRect image(gDragRect.Left, gDragRect.Top, gCardWidth, gDragHeight);
    // Without a held card or its image, only the plain table is restored.
    const bool held = gMainGame && gMainGame->HeldCard != 0 && !gDragBitmap.isNull();
    const bool shadow = fnCardShadowsOn();
    // The piece is composed over the area and the whole image with its shadow, so the shadow is drawn
    // as a frame draws it; only the area goes to the window.
    QRect piece = area;
    if (held)
        piece = piece.united(shadow ? image.adjusted(0, 0, shadowExtent() + 2, shadowExtent() + 3) : image);
    QImage compose(piece.size(), kBitmap24Format);
    {
        QPainter painter(&compose);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // A new QImage holds undefined pixels, so any part of the piece beyond the back buffer's
        // edge would otherwise show garbage.
        painter.fillRect(compose.rect(), Qt::black);
        painter.drawImage(QPoint(0, 0), gBackBuffer, piece.translated(0, scroll));
        if (held)
            painter.drawImage(
                image.topLeft() - piece.topLeft(), gDragBitmap, QRect(0, 0, gCardWidth, gDragHeight));
    }
    if (held && shadow)
        fnDrawDragShadow(compose, image.translated(-piece.topLeft()), image.translated(0, scroll));
    {
        QPainter painter(&gWindowSurface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Picks the requested area out of the larger piece: an area at x 150 in a piece starting
        // at 100 is read from 50.
        painter.drawImage(area.topLeft(), compose, area.translated(-piece.topLeft()));
    }
    fnImageChanged(gWindowSurface, area);
}

void fnSettleDragImage()
{
    const int half = gMainGame ? gMainGame->DragShadowOffset : 0;
    fnDrawDragFrame(gDragRect.Left - half, gDragRect.Top - half, false, 1, 0, TPileKind::None, -1);
    // Keeps pointer minus offset equal to the new corner: with the pointer at 300, an offset of 40
    // and half at 4, the corner goes from 260 to 256 and the offset to 44. Without this the next
    // mouse move would make the image jump back.
    gGrabOffsetX += half;
    gGrabOffsetY += half;
}
