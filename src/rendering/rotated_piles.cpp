/*
 * Keeps one mask per rotation angle and uses it to tell whether a point lies on a turned card. The
 * three cache arrays are parallel: one slot number ties an angle to its mask and rectangle. fnAPRM
 * fills the slots from the front and fnClearRotationCache frees them all together, so the first
 * free slot ends the used part. fnRBIC and fnDRB render no mask themselves and need the angle
 * cached beforehand. fnTableShowsAt works apart from the cache, comparing two images lent by the
 * renderer.
 */
#include "rendering/rotated_piles.h"

#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "rendering/rotated_card.h"

#include <QPainter>

#include <algorithm>

std::array<float, kRotationCacheSlots> gRotationCacheAngles {};
std::array<QImage, kRotationCacheSlots> gRotationCacheBitmaps {};
std::array<TRect, kRotationCacheSlots> gRotationCacheRects {};

namespace {

// Both images are borrowed, so they must outlive their use here or be replaced through
// fnSetTableImages first.
const QImage* gTableImage = nullptr;
const QImage* gBareBackground = nullptr;

constexpr QRgb kMaskWhite = 0xFFFFFFu;

// Renders a black width x height card rotated by angle on white, cut to the rotated card's bounding box
// within the frame the rotated card is drawn in (its top-left corner at the pile's position). The
// rectangle gives the box's offset from the frame's corner (left, top) and its width and height (right,
// bottom).
QImage renderRotatedMask(int width, int height, float angle, TRect& rect)
{
    QImage card(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    card.fill(Qt::black);
    QImage frame;
    QRectF bounds;
    // The ground is white with zero alpha; laid over the white mask below, the card's
    // half-transparent edge pixels turn grey.
    fnDrawRotatedCard(card, qRgba(255, 255, 255, 0), &frame, bounds, angle);
    // Rounding outwards keeps partly covered edge pixels, and the intersection drops what would
    // fall outside the frame.
    const QRect box = bounds.toAlignedRect().intersected(frame.rect());
    rect = TRect {box.left(), box.top(), box.width(), box.height()};
    // At least one pixel each way, since a painter cannot work on an image without size.
    QImage mask(box.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.drawImage(QPoint(0, 0), frame, box);
    painter.end();
    return mask;
}

bool maskCovers(const QImage& mask, int x, int y)
{
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    // Whatever is not pure white counts as card, the grey edge pixels included; the alpha byte is
    // masked off first.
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
        // The comparison is exact, so a lookup must use the very same float value that was cached.
        if (gRotationCacheAngles[static_cast<std::size_t>(i)] == angle)
            return i;
    }
    return -1;
}

bool fnAPRM(int width, int height, TRect& rect, float angle)
{
    std::size_t slot = 0;
    // The loop stops short of the last slot, which therefore stays free.
    for (; slot < kRotationCacheSlots - 1; ++slot) {
        if (gRotationCacheAngles[slot] == angle) {
            rect = gRotationCacheRects[slot];
            return false;
        }
        if (gRotationCacheAngles[slot] == 0.0f)
            break;
    }
    if (slot >= kRotationCacheSlots - 1) {
        fnShowInfoMessage("fnAPRM Error 01");
        return false;
    }
    gRotationCacheAngles[slot] = angle;
    // The slot's rectangle is written during rendering, so it can be copied to the caller only
    // afterwards.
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
    // The mask is cut to the card's bounding box, so (pileLeft, pileTop) must be where the mask's
    // own top-left pixel lies. With pileLeft 100, a corner at x 130 reads mask column 30.
    const int corners[4][2] = {{testLeft, top}, {right, top}, {testLeft, bottom}, {right, bottom}};
    for (const auto& corner : corners) {
        if (maskCovers(mask, corner[0] - pileLeft, corner[1] - pileTop))
            return true;
    }
    return false;
}

int fnPileAngle(TPileKind kind, int index)
{
    switch (kind) {
    case TPileKind::Tableau:
        return index >= 0 && index < kTableauPositionCount ? gFilaAngle[static_cast<std::size_t>(index)] : 0;
    case TPileKind::Foundation:
        return fnFromGameObject([index](const TMainGame& game) { return game.GetFoundationAngle(index); });
    case TPileKind::Reserve:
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
    // The drawn table scrolls while the background does not: with an offset of 200, row 250 of the
    // table is compared with row 50 of the background.
    const int drawnY = y + scroll;
    if (!gTableImage->valid(x, drawnY) || !gBareBackground->valid(x, y))
        return false;
    return (gTableImage->pixel(x, drawnY) & 0xFFFFFFu) != (gBareBackground->pixel(x, y) & 0xFFFFFFu);
}

void fnDRB(const QImage& cardBitmap, QImage& target, int x, int y, float angle)
{
    // The cache only serves as a check here. The card is turned afresh through the same transform
    // that made the mask, which keeps the picture and the hit test aligned for equal card sizes.
    if (fnRotationCacheIndex(angle) < 0) {
        fnShowInfoMessage("Error fnDRB 01");
        return;
    }
    // The card is turned over what lies beneath it, so that its smooth edges blend into the table.
    QImage work = target.copy(QRect(QPoint(x, y), fnRotatedCardFrameSize(cardBitmap.size())));
    QRectF bounds;
    fnDrawRotatedCard(cardBitmap, qRgba(0, 0, 0, 0), &work, bounds, angle);
    QPainter painter(&target);
    painter.drawImage(x, y, work);
}
