/*
 * Draws cards turned by an angle and tells which pixels they cover, using one cached mask per
 * angle. fnAPRM has to run first for an angle, as it renders the mask and its rectangle; fnRBIC
 * and fnDRB then find that slot by the same angle and show an error when none matches. Apart from
 * the cache, fnTableShowsAt compares the drawn table with its bare background, both handed over
 * through fnSetTableImages.
 */
#include "engine/rotated_piles.h"

#include "engine/main_game.h"
#include "engine/pile_geometry.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

// The three arrays run in parallel by slot. An angle of 0 marks a free slot, so fnAPRM never
// renders a mask for an upright card.
std::array<float, kRotationCacheSlots> gRotationCacheAngles {};
std::array<QImage, kRotationCacheSlots> gRotationCacheBitmaps {};
std::array<TRect, kRotationCacheSlots> gRotationCacheRects {};

namespace {

// Borrowed, not owned: both images must stay alive while fnTableShowsAt may be called.
const QImage* gTableImage = nullptr;
const QImage* gBareBackground = nullptr;

constexpr QRgb kMaskWhite = 0xFFFFFFu;

// The transform that turns a card of that size about its centre, with its rotated bounding box moved
// to the origin. Drawing and masks share it so that a mask marks exactly the pixels a drawn card covers.
QTransform boxTransform(int width, int height, float angle, QSize& boxSize)
{
    QTransform turn;
    turn.rotate(static_cast<double>(angle));
    const QRectF bounds = turn.mapRect(QRectF(0, 0, width, height));
    boxSize
        = QSize(static_cast<int>(std::ceil(bounds.width())), static_cast<int>(std::ceil(bounds.height())));
    QTransform placed;
    // Qt applies the last of these steps first. For a 100 x 140 card at 90 degrees, the centre
    // (50, 70) moves to the origin, the card turns, and the centre lands at (70, 50), the middle
    // of the 140 x 100 box.
    placed.translate(boxSize.width() / 2.0, boxSize.height() / 2.0);
    placed.rotate(static_cast<double>(angle));
    placed.translate(-width / 2.0, -height / 2.0);
    return placed;
}

// Renders a black width x height card rotated by angle on white, sized to the rotated bounding box.
// The rectangle gives the box's offset from the upright card's top-left corner (left, top) and its
// width and height (right, bottom).
QImage renderRotatedMask(int width, int height, float angle, TRect& rect)
{
    QSize boxSize;
    const QTransform placed = boxTransform(width, height, angle, boxSize);
    QImage mask(boxSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    // Smoothed edges would leave grey pixels, which maskCovers would count as card because it
    // takes everything but pure white.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(placed);
    painter.fillRect(QRect(0, 0, width, height), Qt::black);
    painter.end();
    // A 100 x 140 card at 90 degrees gives (-20, 20, 140, 100): the box starts 20 left of the
    // upright corner and 20 below it.
    rect = TRect {
        (width - boxSize.width()) / 2, (height - boxSize.height()) / 2, boxSize.width(), boxSize.height()};
    return mask;
}

bool maskCovers(const QImage& mask, int x, int y)
{
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    return (mask.pixel(x, y) & 0xFFFFFFu) != kMaskWhite;
}

} // namespace

void fnClearRotationCache()
{
    gRotationCacheAngles.fill(0.0f);
    gRotationCacheBitmaps.fill(QImage());
    gRotationCacheRects.fill(TRect {});
}

int fnRotationCacheIndex(float angle)
{
    for (int i = 0; i < kRotationCacheSlots; ++i) {
        if (gRotationCacheAngles[static_cast<std::size_t>(i)] == angle)
            return i;
    }
    return -1;
}

// The angle alone is the key, so a new card size needs fnClearRotationCache first, or the old mask
// is found again. True means a mask was rendered in this call; false means a cached one served or
// no slot was left.
bool fnAPRM(int width, int height, TRect& rect, float angle)
{
    std::size_t slot = 0;
    for (; slot < kRotationCacheSlots - 1; ++slot) {
        if (gRotationCacheAngles[slot] == angle) {
            rect = gRotationCacheRects[slot];
            return false;
        }
        if (gRotationCacheAngles[slot] == 0.0f)
            break;
    }
    // With no slot left, rect keeps the caller's values.
    if (slot >= kRotationCacheSlots - 1) {
        fnShowInfoMessage("fnAPRM Error 01");
        return false;
    }
    gRotationCacheAngles[slot] = angle;
    gRotationCacheBitmaps[slot] = renderRotatedMask(width, height, angle, gRotationCacheRects[slot]);
    rect = gRotationCacheRects[slot];
    return true;
}

bool fnRBIC(int cardWidth, int cardHeight, int pileLeft, int bottom, int right, int top, int testLeft,
    int pileTop, float angle)
{
    (void)cardWidth;
    (void)cardHeight;
    const int slot = fnRotationCacheIndex(angle);
    if (slot < 0) {
        fnShowInfoMessage("Error fnRBIC 01");
        return false;
    }
    const QImage& mask = gRotationCacheBitmaps[static_cast<std::size_t>(slot)];
    const int corners[4][2] = {{testLeft, top}, {right, top}, {testLeft, bottom}, {right, bottom}};
    for (const auto& corner : corners) {
        // Mask pixel (0, 0) is the corner of the rotated box, so pileLeft and pileTop must give
        // the box's place, not the upright card's.
        if (maskCovers(mask, corner[0] - pileLeft, corner[1] - pileTop))
            return true;
    }
    return false;
}

int fnPileAngle(int kind, int index)
{
    switch (kind) {
    case 4:
        return index >= 0 && index < kTableauPositionCount ? gFilaAngle[static_cast<std::size_t>(index)] : 0;
    case 5:
        return fnFromGameObject([index](const TMainGame& game) { return game.GetFoundationAngle(index); });
    case 6:
        return fnFromGameObject([index](const TMainGame& game) { return game.GetReserveAngle(index); });
    default:
        return 0;
    }
}

void fnSetTableImages(const QImage* backBuffer, const QImage* background)
{
    gTableImage = backBuffer;
    gBareBackground = background;
}

bool fnTableShowsAt(int x, int y)
{
    if (!gTableImage || !gBareBackground)
        return false;
    const int scroll
        = fnFromGameObject([](const TMainGame& game) { return static_cast<int>(game.ScrollOffset); });
    // Only the drawn table is scrolled. At scroll 120, point y = 50 compares row 170 of the table
    // with row 50 of the background.
    const int drawnY = y + scroll;
    if (!gTableImage->valid(x, drawnY) || !gBareBackground->valid(x, y))
        return false;
    return (gTableImage->pixel(x, drawnY) & 0xFFFFFFu) != (gBareBackground->pixel(x, y) & 0xFFFFFFu);
}

void fnDRB(const QImage& cardBitmap, QImage& target, int x, int y, float angle)
{
    const int slot = fnRotationCacheIndex(angle);
    if (slot < 0) {
        fnShowInfoMessage("Error fnDRB 01");
        return;
    }
    const QImage& mask = gRotationCacheBitmaps[static_cast<std::size_t>(slot)];
    QSize boxSize;
    const QTransform placed = boxTransform(cardBitmap.width(), cardBitmap.height(), angle, boxSize);
    QImage turned(mask.size(), QImage::Format_RGB32);
    turned.fill(Qt::white);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setTransform(placed);
    painter.drawImage(0, 0, cardBitmap);
    painter.end();
    for (int my = 0; my < mask.height(); ++my) {
        for (int mx = 0; mx < mask.width(); ++mx) {
            // The mask keeps the white around the turned card off the target, and valid() clips a
            // card that hangs over the edge.
            if (maskCovers(mask, mx, my) && target.valid(x + mx, y + my))
                target.setPixel(x + mx, y + my, turned.pixel(mx, my));
        }
    }
}
