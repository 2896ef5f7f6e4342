/*
 * Plays a card turning over on the window in 24 perspective frames, 12 narrowing the back and 12
 * widening the face. fnCardFlipFrames works out positions and corners without drawing; animate
 * draws each frame into a work image over a copy of the table and puts that on the window. The
 * three entry points differ only in the kind they pass, which selects the work size, the shift per
 * frame and the wait. The back buffer is only read, so it has to show the table without the moving
 * card before a flip starts.
 */
#include "rendering/card_flip.h"

#include "foundation/card_sizes.h"
#include "foundation/stopwatch.h"
#include "model/main_game.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/surfaces.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace {

// The divisors 13 and 18, the 24 in the face offsets and the test for frame 7 all go with 12
// frames a half, so this number cannot be changed alone.
constexpr int kHalfFrames = 12;

// The frame offset steps of a kind, at least 1 pixel each.
QPoint offsetSteps(TFlipKind kind, QSize card)
{
    const int w = card.width();
    const int h = card.height();
    QPoint step;
    switch (kind) {
    case TFlipKind::Card:
        step = {w / 29, h / 39};
        break;
    case TFlipKind::Stock:
        step = {w / 24, h / 66};
        break;
    case TFlipKind::StockDown:
        step = {w / 73, h / 39};
        break;
    }
    // Integer division gives 0 on small cards, for example 60 / 73 across for StockDown, and the
    // card would then not shift at all.
    return {std::max(step.x(), 1), std::max(step.y(), 1)};
}

// The corners of the back's (W' x H') rectangle moved by the eight offsets, each coordinate kept at 0 or
// more, then placed at (x, y) of the work image; the top-right corner kept within its width.
QPolygonF frameCorners(QSize source, QSize work, int x, int y, const int (&d)[8])
{
    const double right = source.width() - 1;
    const double bottom = source.height() - 1;
    const double base[4][2] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}};
    QPolygonF corners;
    for (int c = 0; c < 4; ++c) {
        const double cx = std::max(0.0, base[c][0] + d[2 * c]) + x;
        // The face's top-right offset -j * u is below 0, so this clamp keeps that corner at the
        // top and makes the last frame a true rectangle.
        const double cy = std::max(0.0, base[c][1] + d[2 * c + 1]) + y;
        corners << QPointF(c == 1 ? std::min<double>(cx, work.width()) : cx, cy);
    }
    return corners;
}

int frameWait(TFlipKind kind)
{
    if (!gMainGame || !gMainGame->Cards)
        return 0;
    const C_TCardsSpeed& speed = gMainGame->Cards->Speed;
    switch (kind) {
    case TFlipKind::Card:
        return speed.AnimationDuration(5);
    case TFlipKind::Stock:
        return speed.AnimationDuration(4);
    case TFlipKind::StockDown:
        return static_cast<int>(0.8 * speed.AnimationDuration(9));
    }
    return 0;
}

// The card image with a transparent one-pixel border, so the mapped edges come out smooth.
QImage smoothEdged(const QImage& image)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = qRgba(0, 0, 0, 0);
    for (int x = 0; x < source.width(); ++x) {
        source.setPixel(x, 0, clear);
        source.setPixel(x, source.height() - 1, clear);
    }
    for (int y = 0; y < source.height(); ++y) {
        source.setPixel(0, y, clear);
        source.setPixel(source.width() - 1, y, clear);
    }
    return source;
}

// The table under a work image at a window position, from the back buffer.
void putTableBack(const QRect& area)
{
    QPainter painter(&gWindowSurface);
    painter.drawImage(area.topLeft(), gBackBuffer, area.translated(0, fnTableScrollPosition()));
}

void animate(TFlipKind kind, int card, QPoint start, QPoint end)
{
    const QImage* face = fnCardFace(card);
    // Without a window, table, back or face the flip is skipped without any wait.
    if (gWindowSurface.isNull() || gBackBuffer.isNull() || gCardBackBitmap.isNull() || face == nullptr
        || face->isNull())
        return;
    const QImage back = smoothEdged(gCardBackBitmap);
    const QImage front = smoothEdged(*face);
    const QSize workSize = fnFlipWorkSize(kind, back.size());
    const int wait = frameWait(kind);
    QImage work(workSize, QImage::Format_ARGB32_Premultiplied);
    QRect shown;
    C_TCounter counter;
    for (const TFlipFrame& frame : fnCardFlipFrames(kind, QSize(gCardWidth, gCardHeight), back.size(), start, end)) {
        counter.Start();
        const QRect area(frame.Position, workSize);
        // The table comes back where the last frame was, so the travelling card leaves no trail.
        if (!shown.isNull() && shown != area)
            putTableBack(shown);
        // Parts of the area outside the back buffer stay transparent, so nothing of the previous
        // frame is left in them.
        work.fill(Qt::transparent);
        {
            QPainter painter(&work);
            painter.drawImage(QPoint(0, 0), gBackBuffer, area.translated(0, fnTableScrollPosition()));
            const QImage& image = frame.Face ? front : back;
            QTransform mapping;
            const double right = image.width() - 1;
            const double bottom = image.height() - 1;
            const QPolygonF rectangle({{0, 0}, {right, 0}, {right, bottom}, {0, bottom}});
            // Corners that allow no perspective mapping leave a frame with only the table in it.
            if (QTransform::quadToQuad(rectangle, frame.Corners, mapping)) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.setTransform(mapping);
                painter.drawImage(0, 0, image);
            }
        }
        {
            QPainter painter(&gWindowSurface);
            painter.drawImage(area.topLeft(), work);
        }
        // Both areas are repainted together, so the restored table and the card's new place appear
        // at once.
        fnRepaintWindowRect(shown.isNull() ? area : area.united(shown));
        shown = area;
        counter.WaitMicroseconds(wait);
    }
}

} // namespace

QSize fnFlipWorkSize(TFlipKind kind, QSize back)
{
    // The flat card lies at the lower right of the work image and shifts left and up from there.
    // For Card at 290 pixels wide there are 145 pixels of room, of which 12 * 10 = 120 are used.
    const double scale = kind == TFlipKind::Card ? 1.5 : 2.0;
    return QSize(static_cast<int>(scale * back.width()), static_cast<int>(scale * back.height()));
}

std::vector<TFlipFrame> fnCardFlipFrames(TFlipKind kind, QSize card, QSize back, QPoint start, QPoint end)
{
    const QSize work = fnFlipWorkSize(kind, back);
    // At 130 pixels wide t is 10, so after 12 frames the back's right edge has gone from 129 to 9.
    const int t = card.width() / 13;
    const int u = std::max(card.height() / 198, 1);
    const QPoint step = offsetSteps(kind, card);
    const int bx = work.width() - back.width();
    const int by = work.height() - back.height();
    // The card moves in frames 7 to 12 and in the first 11 face frames, 17 moves in all. The last
    // frame is set from the end point and takes up the rounding: over 100 pixels a move is 5, the
    // 17 moves make 85, and the last one covers 15.
    const QPoint travel((end.x() - start.x()) / 18, (end.y() - start.y()) / 18);
    QPoint position(start.x() - bx, start.y() - by);
    std::vector<TFlipFrame> frames;
    // The back narrows: its right edge moves in and down.
    for (int k = 1; k <= kHalfFrames; ++k) {
        if (k >= 7)
            position += travel;
        const int d[8] = {0, 0, -k * t, k * u, -k * t, k * u, 0, 2 * k * u};
        frames.push_back({position, false,
            frameCorners(back, work, bx - k * step.x(), by - k * step.y(), d)});
    }
    // The face widens from the other side and lands on the end point.
    for (int j = 1; j <= kHalfFrames; ++j) {
        const int r = kHalfFrames - j;
        position = j == kHalfFrames ? QPoint(end.x() - bx, end.y() - by) : position + travel;
        const int d[8] = {0, r * u, -r * t, -j * u, -r * t, (24 - 2 * j) * u, 0, r * u};
        frames.push_back({position, true, frameCorners(back, work, bx - r * step.x(), by - r * step.y(), d)});
    }
    return frames;
}

void fnAnimateCardFlip(int card, int startX, int startY, int endX, int endY)
{
    animate(TFlipKind::Card, card, {startX, startY}, {endX, endY});
}

void fnAnimateStockCardFlip(int card, int startX, int startY, int endX, int endY)
{
    animate(TFlipKind::Stock, card, {startX, startY}, {endX, endY});
}

void fnAnimateStockCardFlipDown(int card, int startX, int startY, int endX, int endY)
{
    animate(TFlipKind::StockDown, card, {startX, startY}, {endX, endY});
}
