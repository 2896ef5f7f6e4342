/*
 * Puts card-sized images on a canvas, upright or rotated, and builds the shadow beside a dragged
 * stack. The shadow is made of pieces copied from the back buffer, darkened by templates held in
 * the game object and then laid on the canvas. fnShadowStripRuns only plans which template rows
 * cover a strip of a given height, and modulate does the darkening. Changes to a canvas are
 * reported through fnImageChanged after the pixels are written.
 */
#include "rendering/card_bitmaps.h"

#include "foundation/bitmap_filters.h"
#include "model/main_game.h"
#include "rendering/card_drawing.h"
#include "rendering/rotated_piles.h"
#include "rendering/surfaces.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kCardWeight = 70;
constexpr int kTintWeight = 30;

// The card mixed with a plain colour given as 0xBBGGRR.
QImage tintedCard(const QImage& card, int tint)
{
    QImage source = card.convertToFormat(kBitmap24Format);
    QImage colour(source.size(), kBitmap24Format);
    // The lowest byte is red, so a tint of 0x0000FF mixes in pure red and 0xFF0000 pure blue.
    colour.fill(qRgb(tint & 0xFF, (tint >> 8) & 0xFF, (tint >> 16) & 0xFF));
    QImage mixed;
    // If the mix fails, the card is still drawn, without its tint.
    if (!fnCMB(mixed, source, kCardWeight, colour, kTintWeight))
        return source;
    return mixed;
}

// Darkens the table pixels under the template: each channel multiplied by the template's, weighted by the
// template's alpha (white leaves the table as it is).
void modulate(QImage& image, QPoint at, const QImage& pattern, QRect patternRows)
{
    patternRows = patternRows.intersected(pattern.rect());
    for (int j = 0; j < patternRows.height(); ++j) {
        for (int i = 0; i < patternRows.width(); ++i) {
            const QPoint target = at + QPoint(i, j);
            if (target.x() < 0 || target.y() < 0 || target.x() >= image.width()
                || target.y() >= image.height())
                continue;
            const QRgb over = pattern.pixel(patternRows.topLeft() + QPoint(i, j));
            const QRgb under = image.pixel(target);
            const int a = qAlpha(over);
            // With a table value of 200, a template value of 128 and full alpha the result is 100;
            // at alpha 128 only half of that darkening applies and the result is 150. At alpha 0
            // the pixel stays as it is.
            auto channel = [a](int u, int o) { return u - (u - u * o / 255) * a / 255; };
            image.setPixel(target,
                qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
                    channel(qBlue(under), qBlue(over))));
        }
    }
}

// A piece of the back buffer (table coordinates); what lies beyond its edge is black.
QImage tablePiece(const QRect& area)
{
    QImage piece(area.size(), kBitmap24Format);
    // An area without width or height gives a null image, which copyOnto ignores.
    if (piece.isNull())
        return piece;
    piece.fill(Qt::black);
    QPainter painter(&piece);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), gBackBuffer, area);
    return piece;
}

void copyOnto(QImage& canvas, int x, int y, const QImage& image)
{
    if (image.isNull() || canvas.isNull())
        return;
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, image);
    // The painter is closed before the change is reported, so nothing is still painting on the
    // canvas when fnImageChanged runs.
    painter.end();
    fnImageChanged(canvas, QRect(QPoint(x, y), image.size()));
}

} // namespace

void fnDrawCardBitmap(const QImage& bitmap, int x, int y, int tint, int angle, QImage& canvas)
{
    if (bitmap.isNull() || fnIsUnplacedPosition(x) || fnIsUnplacedPosition(y))
        return;
    const int top = y + fnImageOffsetY(canvas);
    if (angle == 0) {
        // A bitmap larger than the current card is cut to the card size. While no card size is
        // set, the bitmap's own size is used. The tint has no effect on this upright path.
        const int width = gCardWidth > 0 ? std::min(gCardWidth, bitmap.width()) : bitmap.width();
        const int height = gCardHeight > 0 ? std::min(gCardHeight, bitmap.height()) : bitmap.height();
        copyOnto(canvas, x, top, bitmap.copy(0, 0, width, height));
        return;
    }
    const auto rotation = static_cast<float>(angle);
    TRect bounds;
    fnAPRM(gCardWidth, gCardHeight, bounds, rotation);
    fnDRB(tint >= 0 ? tintedCard(bitmap, tint) : bitmap, canvas, x, top, rotation);
    // A rotated card reaches beyond its upright rectangle, so the whole canvas is reported as
    // changed.
    fnImageChanged(canvas, canvas.rect());
}

void fnDrawCardBitmap(const QImage& bitmap, int x, int y, int tint, int angle, DrawSurface surface)
{
    fnDrawCardBitmap(bitmap, x, y, tint, angle, fnSurfaceImage(surface));
}

std::vector<TShadowRun> fnShadowStripRuns(int templateHeight, int stripHeight, int singleCardHeight)
{
    std::vector<TShadowRun> runs;
    if (templateHeight <= 0 || stripHeight <= 0)
        return runs;
    // One run suffices here. If the template is shorter than the strip, the rows below it get no
    // darkening.
    if (stripHeight == singleCardHeight) {
        runs.push_back({0, 0, std::min(templateHeight, stripHeight)});
        return runs;
    }
    // A template shorter than two caps gives shorter caps; the middle run is never empty, so the strip
    // is always covered in a finite number of runs.
    const int cap = std::min(kShadowCapRows, templateHeight);
    // For a template of 100 rows and a strip of 200 the caps take 35 rows each and the middle run
    // is 30 rows long. It is laid at rows 35, 65, 95 and 125, then cut to 10 rows at 155, and the
    // bottom cap starts at 165. A template of 60 rows has no room for a middle, so its row 35 is
    // repeated singly.
    const int middleStart = std::min(kShadowCapRows, templateHeight - 1);
    const int middleRows
        = std::max(1, std::min(templateHeight - 2 * kShadowCapRows, templateHeight - middleStart));
    // A strip shorter than two caps shows the top of the top cap and the bottom of the bottom cap, each
    // row once, so no row is darkened twice.
    const int bottomRow = stripHeight - cap;
    // The bottom cap goes first when space is short. With caps of 35 rows, a strip of 50 keeps 15
    // rows of the top cap and the whole bottom cap; a strip of 20 shows just the last 20 rows of
    // the template.
    const int topRows = std::max(0, std::min(cap, bottomRow));
    if (topRows > 0)
        runs.push_back({0, 0, topRows});
    for (int row = cap; row < bottomRow; row += middleRows)
        runs.push_back({middleStart, row, std::min(middleRows, bottomRow - row)});
    const int bottomStart = std::max(topRows, bottomRow);
    runs.push_back(
        {templateHeight - cap + (bottomStart - bottomRow), bottomStart, stripHeight - bottomStart});
    return runs;
}

// The right and bottom pieces are read from the back buffer before any pixel is written, and the
// corner before its own pixels are set, so the canvas may be the back buffer itself. Without a
// game object nothing is drawn.
void fnBuildDragShadow(QImage& canvas, QRect target, QRect backBufferRect)
{
    if (!gMainGame || canvas.isNull())
        return;
    TMainGame& game = *gMainGame;
    const int e = game.ShadowSize;
    const QImage& rightTemplate = game.ShadowImage1;
    const QImage& bottomTemplate = game.ShadowImage2;
    const QImage& cornerTemplate = game.ShadowImage3;
    const int targetRight = target.x() + target.width();
    const int targetBottom = target.y() + target.height();
    const int backRight = backBufferRect.x() + backBufferRect.width();
    const int backBottom = backBufferRect.y() + backBufferRect.height();

    // The right strip, from the stack's top to the shadow's bottom edge.
    QImage right;
    if (!rightTemplate.isNull()) {
        const int w = rightTemplate.width();
        const int h = targetBottom + e - target.y();
        if (h > 0) {
            // The strip ends at the shadow's outer edge, so a template wider than the shadow also
            // reaches under the stack: with a shadow of 8 and a template of 12 it starts 4 pixels
            // inside.
            right = tablePiece(QRect(backRight + e - w, backBufferRect.y(), w, h));
            for (const TShadowRun& run : fnShadowStripRuns(rightTemplate.height(), h, gCardHeight + e))
                modulate(
                    right, QPoint(0, run.StripRow), rightTemplate, QRect(0, run.TemplateRow, w, run.Rows));
        }
    }
    // The bottom strip, along the stack's bottom edge.
    QImage bottom;
    if (!bottomTemplate.isNull()) {
        bottom = tablePiece(QRect(backBufferRect.x(), backBottom + e - bottomTemplate.height(),
            bottomTemplate.width(), bottomTemplate.height()));
        modulate(bottom, QPoint(0, 0), bottomTemplate, bottomTemplate.rect());
    }
    // The inner corner, cut to the shape of the corner mask: black stays transparent.
    const QImage& cornerMask = game.CornerImages[16];
    if (!cornerTemplate.isNull() && !cornerMask.isNull()) {
        QImage corner = tablePiece(QRect(backRight - cornerTemplate.width(),
            backBottom - cornerTemplate.height(), cornerTemplate.width(), cornerTemplate.height()));
        modulate(corner, QPoint(0, 0), cornerTemplate, cornerTemplate.rect());
        const int w = right.isNull() ? 0 : right.width();
        const int k = cornerMask.width();
        // The corner sits directly left of the right strip. The strip's width also sets the
        // distance from the bottom, and it counts as 0 when there is no right strip.
        const QPoint at(targetRight + e - w - k, targetBottom + e - w - k);
        const int cw = std::min(corner.width(), cornerMask.width());
        const int ch = std::min(corner.height(), cornerMask.height());
        for (int j = 0; j < ch; ++j) {
            for (int i = 0; i < cw; ++i) {
                // A bitwise AND with a white mask pixel keeps the table colour and with a black
                // one gives 0. Pixels that come out as 0 leave the canvas untouched.
                const QRgb cut = corner.pixel(i, j) & cornerMask.pixel(i, j) & 0x00FFFFFFu;
                const QPoint p = at + QPoint(i, j);
                if (cut != 0 && canvas.rect().contains(p))
                    canvas.setPixel(p, cut | 0xFF000000u);
            }
        }
        fnImageChanged(canvas, QRect(at, QSize(cw, ch)));
    }
    // Copied after the corner, so the strips win where they overlap it, and the bottom strip wins
    // over the right one.
    if (!right.isNull())
        copyOnto(canvas, targetRight + e - right.width(), target.y(), right);
    if (!bottom.isNull())
        copyOnto(canvas, target.x(), targetBottom + e - bottom.height(), bottom);
}

void fnDrawDragShadow(QImage& canvas, QRect target, QRect backBufferRect)
{
    fnBuildDragShadow(canvas, target, backBufferRect);
}
