/*
 * Draws card faces and backs so that their rounded corners show what lies beneath them: the
 * canvas, the back buffer or the plain background. The drawing functions choose a source for each
 * group of corners from the pile kind and fan style, and drawCardImage applies that choice to a
 * copy before painting it. The fnBlitRounded functions rewrite corners directly in a given target
 * instead. Both ways end in rewriteCorners, which needs the corner images of the current card size
 * and leaves the corners alone without them. Since the canvas itself may be a source, lower cards
 * have to be drawn before the ones that cover them.
 */
#include "rendering/card_drawing.h"

#include "foundation/bitmap_filters.h"
#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "rendering/card_bitmaps.h"
#include "rendering/card_images.h"
#include "rendering/surfaces.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int kCornerCount = 4;
// The corner images lie in groups of four, in the corner order of cornerBits. Adding the corner
// number to the start of a group gives the image, so the region mask of the bottom-right corner is
// 4 + 2 = 6.
constexpr int kAlphaImage = 0;
constexpr int kRegionMask = 4;
constexpr int kInverseMask = 8;
constexpr int kOutlineImage = 12;
constexpr int kLightChannel = 200;

// The corners a code selects, one bit per corner in the order top-left, top-right, bottom-right,
// bottom-left.
unsigned cornerBits(int code)
{
    // Bit 0 is the top-left corner. Code 0 takes all four corners, 1 the top pair, 2 the bottom
    // pair, 3 the right pair, 4 the left pair and 5 none. Codes 6 to 9 take a single corner:
    // bottom-left, bottom-right, top-left and top-right. Code 10 takes all but the top-left.
    static constexpr std::array<unsigned, 11> bits
        = {0b1111, 0b0011, 0b1100, 0b0110, 0b1001, 0b0000, 0b1000, 0b0100, 0b0001, 0b0010, 0b1110};
    if (code < 0 || code >= static_cast<int>(bits.size()))
        return 0;
    return bits[static_cast<std::size_t>(code)];
}

// The corner images of the card size when all sixteen the rewrite uses are there and of one size.
const std::array<QImage, 17>* usableCornerImages(QSize& cornerSize)
{
    if (!gMainGame)
        return nullptr;
    const auto& images = gMainGame->CornerImages;
    // Set even when the function then returns null, so callers may use the size only after
    // checking the result.
    cornerSize = images[0].size();
    if (cornerSize.isEmpty())
        return nullptr;
    for (int i = 0; i < kOutlineImage + kCornerCount; ++i) {
        if (images[static_cast<std::size_t>(i)].size() != cornerSize)
            return nullptr;
    }
    return &images;
}

// The top-left pixel of corner c of a rectangle for a corner of size w x h.
QPoint cornerOrigin(const QRect& rect, int c, const QSize& corner)
{
    // Computed from x plus width, because QRect::right() is one pixel less. For a card at x 10
    // that is 71 wide, a corner of width 4 starts at 77 and ends on the card's last column, 80.
    const int right = rect.x() + rect.width() - corner.width();
    const int bottom = rect.y() + rect.height() - corner.height();
    switch (c) {
    case 0:
        return {rect.x(), rect.y()};
    case 1:
        return {right, rect.y()};
    case 2:
        return {right, bottom};
    default:
        return {rect.x(), bottom};
    }
}

bool inside(const QImage& image, QPoint p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < image.width() && p.y() < image.height();
}

QRgb opaque(QRgb pixel)
{
    return pixel | 0xFF000000u;
}

// Source over card with the weight of the source.
QRgb blendPixel(QRgb source, QRgb card, int weight)
{
    // Adding 127 before the division rounds to the nearest value. Weight 255 returns the source
    // exactly and weight 0 the card.
    auto mix = [weight](int s, int c) { return (s * weight + c * (255 - weight) + 127) / 255; };
    return qRgb(
        mix(qRed(source), qRed(card)), mix(qGreen(source), qGreen(card)), mix(qBlue(source), qBlue(card)));
}

bool isBlackOrWhite(QRgb pixel)
{
    const QRgb rgb = pixel & 0x00FFFFFFu;
    return rgb == 0 || rgb == 0x00FFFFFFu;
}

bool isLight(QRgb pixel)
{
    return qRed(pixel) > kLightChannel && qGreen(pixel) > kLightChannel && qBlue(pixel) > kLightChannel;
}

// Pixels of an image as QImage::pixel gives them, read straight from the rows where the format keeps one
// QRgb per pixel (the table and card images): the corner rewrite reads and writes every pixel of up to
// four corners of every card drawn, and a call through QImage for each one cost a good part of a redraw.
class PixelRows {
public:
    explicit PixelRows(const QImage& image)
        : mImage(&image)
    {
        const QImage::Format format = image.format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
            mBits = image.constBits();
            mStride = image.bytesPerLine();
            // The top byte of an RGB32 pixel is not defined, so it is forced to opaque here, as
            // QImage::pixel does. ARGB32 pixels keep their stored alpha.
            mAlpha = format == QImage::Format_RGB32 ? 0xFF000000u : 0u;
        }
    }

    // The pixel at (x, y), which lies inside the image.
    QRgb operator()(int x, int y) const
    {
        if (mBits == nullptr)
            return mImage->pixel(x, y);
        // No bounds check here: callers test the point with inside() first, or stay within the
        // size of the corner images.
        return reinterpret_cast<const QRgb*>(mBits + y * mStride)[x] | mAlpha;
    }
    QRgb operator()(QPoint p) const { return (*this)(p.x(), p.y()); }

private:
    const QImage* mImage;
    const uchar* mBits = nullptr;
    qsizetype mStride = 0;
    QRgb mAlpha = 0;
};

// Writes opaque pixels as QImage::setPixel does, straight into the rows where the format allows.
class PixelWriter {
public:
    // Detaches the image first, so that readers made afterwards see what is written.
    explicit PixelWriter(QImage& image)
        : mImage(&image)
    {
        const QImage::Format format = image.format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
            // bits() makes a private copy if the pixel data is shared. A reader made before this
            // call would go on pointing at the old data.
            mBits = image.bits();
            mStride = image.bytesPerLine();
        }
    }

    void Set(QPoint p, QRgb opaquePixel)
    {
        if (mBits == nullptr)
            mImage->setPixel(p, opaquePixel);
        else
            reinterpret_cast<QRgb*>(mBits + p.y() * mStride)[p.x()] = opaquePixel;
    }

private:
    QImage* mImage;
    uchar* mBits = nullptr;
    qsizetype mStride = 0;
};

// The corner rewrite itself. `clean` null: the target's own pixels are the clean card pixels.
void rewriteCorners(const QImage& source, QRect cardRect, QImage& target, QRect targetRect, int code,
    int mode, const QImage* clean)
{
    const unsigned selected = cornerBits(code);
    QSize corner;
    const auto* images = usableCornerImages(corner);
    if (!selected || !images || target.isNull())
        return;
    // The writer has to come before the three readers, because its constructor may move the
    // target's pixels to new memory.
    PixelWriter write(target);
    const PixelRows sourcePixels(source);
    const PixelRows targetPixels(target);
    const PixelRows cleanPixels(clean ? *clean : target);
    // Each rectangle on a table image moves down by the scroll position.
    cardRect.translate(0, fnImageOffsetY(source));
    targetRect.translate(0, fnImageOffsetY(target));
    const QRect cleanRect = clean ? clean->rect() : QRect();
    const int w = corner.width();
    const int h = corner.height();
    std::vector<QRgb> work(static_cast<std::size_t>(w * h));
    for (int c = 0; c < kCornerCount; ++c) {
        if (!(selected & (1u << c)))
            continue;
        const QPoint from = cornerOrigin(cardRect, c, corner);
        const QPoint to = cornerOrigin(targetRect, c, corner);
        // Clean corners are found from the clean image's own edges, not the target's. A card cut
        // to a smaller height therefore still gets the bottom corners of the full image.
        const QPoint cleanAt = clean ? cornerOrigin(cleanRect, c, corner) : to;
        const QImage& cleanImage = clean ? *clean : target;
        const PixelRows alpha((*images)[static_cast<std::size_t>(kAlphaImage + c)]);
        const PixelRows region((*images)[static_cast<std::size_t>(kRegionMask + c)]);
        const PixelRows inverse((*images)[static_cast<std::size_t>(kInverseMask + c)]);
        const PixelRows outline((*images)[static_cast<std::size_t>(kOutlineImage + c)]);
        // The card pixels and what lies beneath them are read before anything is written, since source and
        // target may be one image.
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                const QPoint offset(i, j);
                const QPoint cardPoint = cleanAt + offset;
                const QRgb card = inside(cleanImage, cardPoint) ? cleanPixels(cardPoint) : 0;
                // Beyond the edge of the source the card keeps its own pixel.
                const QPoint sourcePoint = from + offset;
                QRgb pixel = inside(source, sourcePoint) ? sourcePixels(sourcePoint) : card;
                if (mode == 1) {
                    // A white alpha pixel shows what lies beneath, a black one the clean card, and
                    // greys in between smooth the edge.
                    pixel = blendPixel(pixel, card, qGray(alpha(offset)));
                    const QRgb border = outline(offset);
                    // Black and white in the outline image mean that no border is drawn there. The
                    // border colour replaces only light results, those with all channels above
                    // 200, so darker pixels stay visible.
                    if (!isBlackOrWhite(border) && isLight(pixel))
                        pixel = border;
                }
                work[static_cast<std::size_t>(j * w + i)] = pixel & region(offset);
            }
        }
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                const QPoint offset(i, j);
                const QPoint targetPoint = to + offset;
                if (!inside(target, targetPoint))
                    continue;
                // Where the region mask is white and the inverse mask black, the buffered pixel
                // replaces the old one; in the opposite case the old pixel stays. One side of the
                // exclusive or is then 0, so it simply joins the two. The masks also clear the
                // alpha byte, which is why opaque() sets it again.
                const QRgb kept = targetPixels(targetPoint) & inverse(offset);
                write.Set(targetPoint, opaque(kept ^ work[static_cast<std::size_t>(j * w + i)]));
            }
        }
    }
}

// The tableau fan style of a pile: rules parameter 3, or the pile's own style in a mixed tableau.
int tableauStyle(int pileIndex)
{
    const int style = gGameRules[Rule::TableauFanStyle];
    return style == 11 ? fnMixedTableauPileKind(pileIndex) : style;
}

bool isTableau(TPileKind kind)
{
    return kind == TPileKind::Tableau;
}

bool isReserve(TPileKind kind)
{
    return kind == TPileKind::Reserve;
}

bool isFoundation(TPileKind kind)
{
    return kind == TPileKind::Foundation;
}

// Keeps the lowest card edge drawn so far, in table coordinates. The value can only grow here, and
// it is capped at 32767 because the field holds 16 bits.
void raiseTableBottom(int y)
{
    if (!gMainGame)
        return;
    const int bottom = y + gCardHeight + fnTableScrollPosition();
    if (bottom > gMainGame->TableBottom)
        gMainGame->TableBottom
            = static_cast<std::int16_t>(std::min<int>(bottom, std::numeric_limits<std::int16_t>::max()));
}

// One part of a card's corner work: which corners, and what lies beneath them.
struct CornerPart {
    int code;
    const QImage* source;
};

// Rewrites the corners of a per-draw copy of a card image and copies it onto the canvas at (x, y).
void drawCardImage(const QImage& image, const QImage& clean, int x, int y, int height, QImage& canvas,
    std::initializer_list<CornerPart> parts)
{
    if (image.isNull() || canvas.isNull() || height <= 0)
        return;
    const int width = image.width();
    height = std::min(height, image.height());
    // The work is done on a copy, so the shared face or back image keeps its clean corners for the
    // next draw.
    QImage work = image.copy(0, 0, width, height);
    const QRect cardRect(x, y, width, height);
    // The parts read the canvas before the card is painted on it, so they still find what was
    // there. Each reads at the card's place on the canvas, while the result goes to the corners of
    // the copy.
    for (const CornerPart& part : parts)
        rewriteCorners(*part.source, cardRect, work, work.rect(), part.code, 1, &clean);
    const int top = y + fnImageOffsetY(canvas);
    QPainter painter(&canvas);
    // Source mode overwrites the canvas, which is right because the corner pixels already contain
    // the surroundings.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, top, work);
    painter.end();
    fnImageChanged(canvas, QRect(x, top, width, height));
}

void restoreCorners(QImage& image, const QImage& clean)
{
    QSize corner;
    if (!usableCornerImages(corner) || image.isNull() || clean.isNull())
        return;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int c = 0; c < kCornerCount; ++c) {
        const QPoint at = cornerOrigin(clean.rect(), c, corner);
        // The same rectangle is used for reading and writing, so the image has to be as large as
        // its clean counterpart for the corners to fall into place.
        painter.drawImage(at, clean, QRect(at, corner));
    }
}

} // namespace

void fnBlitRoundedCorners(
    const QImage& source, QRect cardRect, QImage& target, QRect targetRect, int code, int mode)
{
    // A card image gets the clean corners of the card back or of the faces; a table image keeps its own.
    const QImage* clean = nullptr;
    // The choice goes by the address of the target, so a copy of the card back would be treated as
    // a face. Callers with such an image can name the clean pixels through
    // fnBlitRoundedCornersWithClean.
    if (gMainGame && &target == &gCardBackBitmap)
        clean = &gMainGame->BackCornerMask;
    else if (gMainGame && &target != &gWindowSurface && !fnIsTableImage(target))
        clean = &gMainGame->CornerMask;
    // With a null clean image the target's own pixels serve instead, as they do for the window and
    // the table images.
    if (clean && clean->isNull())
        clean = nullptr;
    rewriteCorners(source, cardRect, target, targetRect, code, mode, clean);
}

void fnBlitRoundedCornersWithClean(const QImage& source, QRect cardRect, QImage& target, QRect targetRect,
    int code, int mode, const QImage& clean)
{
    rewriteCorners(source, cardRect, target, targetRect, code, mode, clean.isNull() ? nullptr : &clean);
}

void fnBlitRoundedAll(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 0, 1);
}

void fnBlitRoundedTop(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 1, 1);
}

void fnBlitRoundedBottom(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 2, 1);
}

void fnBlitRoundedRight(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 3, 1);
}

void fnBlitRoundedLeft(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 4, 1);
}

void fnBlitRoundedTopLeft(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 8, 1);
}

void fnBlitRoundedTopRight(const QImage& source, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(source, cardRect, target, targetRect, 9, 1);
}

// Codes 6 and 7 together cover the same two corners as code 2. The first argument is ignored; the
// pixels come from the back buffer.
void fnBlitRoundedBottomFromBackBuffer(const QImage&, QRect cardRect, QImage& target, QRect targetRect)
{
    fnBlitRoundedCorners(gBackBuffer, cardRect, target, targetRect, 6, 1);
    fnBlitRoundedCorners(gBackBuffer, cardRect, target, targetRect, 7, 1);
}

void fnBlitRoundedByPileKind(const QImage& source, QRect cardRect, QImage& target, QRect targetRect,
    TPileKind kind, int pileIndex, int mode)
{
    // Mode 2 copies the source into all four corners without blending or outline. Any other value
    // is treated as mode 1.
    if (mode == 2) {
        fnBlitRoundedCorners(source, cardRect, target, targetRect, 0, 2);
        return;
    }
    const bool squared = (isTableau(kind) && tableauStyle(pileIndex) == 3)
        || (isReserve(kind) && gGameRules[Rule::ReserveFanStyle] == 3);
    fnBlitRoundedCorners(squared ? gBackgroundBitmap : source, cardRect, target, targetRect, 0, 1);
}

// Each branch covers all four corners once, with codes that do not overlap, so the order of the
// calls within a branch has no effect. The two flags matter only for tableau style 4, where flagB
// decides the top-left corner and flagA the top-right: set, the corner comes from the source,
// otherwise from the background.
void fnBlitRoundedForPile(const QImage& source, QRect cardRect, QImage& target, QRect targetRect,
    TPileKind kind, int pileIndex, bool flagB, bool flagA)
{
    const int style = isFoundation(kind) ? gGameRules[Rule::FoundationFanStyle] : tableauStyle(pileIndex);
    auto blit = [&](const QImage& from, int code) {
        fnBlitRoundedCorners(from, cardRect, target, targetRect, code, 1);
    };
    const bool stockOrWaste = kind == TPileKind::None || kind == TPileKind::Stock || kind == TPileKind::Waste;
    if (isTableau(kind) && (style == 1 || style == 5 || style == 12)) {
        blit(gBackBuffer, 1);
        blit(gBackgroundBitmap, 2);
    } else if (isTableau(kind) && (style == 2 || style == 6)) {
        blit(source, 4);
        blit(gBackgroundBitmap, 3);
    } else if (isFoundation(kind) && style == 7) {
        blit(gBackBuffer, 1);
        blit(gBackgroundBitmap, 2);
    } else if (isTableau(kind) && style == 4) {
        blit(flagB ? source : gBackgroundBitmap, 8);
        blit(flagA ? source : gBackgroundBitmap, 9);
        blit(gBackgroundBitmap, 2);
    } else if ((stockOrWaste && gGameRules[Rule::TableauFanStyle] == 4)
        || (isFoundation(kind) && style == 3)) {
        blit(source, 1);
        blit(gBackBuffer, 2);
    } else {
        blit(gBackgroundBitmap, 0);
    }
}

// Undoes earlier corner rewriting in the stored images: a code of 0 or more names a face, -1 the
// card back, and other negative codes do nothing.
void fnRestoreCardCorners(int code)
{
    if (!gMainGame)
        return;
    if (code >= 0) {
        QImage* face = fnMutableCardFace(fnCardIndexInDeck(code));
        if (face)
            restoreCorners(*face, gMainGame->CornerMask);
    } else if (code == -1) {
        restoreCorners(gCardBackBitmap, gMainGame->BackCornerMask);
    }
}

void fnDrawCardFace(int card, int x, int y, TPileKind kind, int pileIndex, QImage& canvas,
    bool bottomFromBackBuffer, int angle, int tint)
{
    const QImage* face = fnCardFace(card);
    if (face && !face->isNull()) {
        // A rotated card skips the corner work. The tint is used only on this path.
        if (angle != 0) {
            fnDrawCardBitmap(*face, x, y, tint, angle, canvas);
        } else {
            const int style = tableauStyle(pileIndex);
            const int reserveStyle = gGameRules[Rule::ReserveFanStyle];
            const QImage& background = gBackgroundBitmap;
            // The canvas supplies the corners on the side where the pile's earlier cards lie, and
            // the background supplies the opposite side. Style 10 is the mirror image of style 2,
            // and style 3 takes the background all round. The bottomFromBackBuffer flag is read
            // only in the last branch, so it has no effect for the styles tested before it.
            if ((isTableau(kind) && (style == 2 || style == 6))
                || (isReserve(kind) && (reserveStyle == 2 || reserveStyle == 6)))
                drawCardImage(*face, *face, x, y, face->height(), canvas, {{4, &canvas}, {3, &background}});
            else if (isTableau(kind) && style == 10)
                drawCardImage(*face, *face, x, y, face->height(), canvas, {{3, &canvas}, {4, &background}});
            else if (isTableau(kind) && (style == 1 || style == 5))
                drawCardImage(*face, *face, x, y, face->height(), canvas, {{1, &canvas}, {2, &background}});
            else if ((isTableau(kind) && style == 3) || (isReserve(kind) && reserveStyle == 3))
                drawCardImage(*face, *face, x, y, face->height(), canvas, {{0, &background}});
            else if (isFoundation(kind) && gGameRules[Rule::FoundationFanStyle] == 2)
                drawCardImage(*face, *face, x, y, face->height(), canvas, {{4, &canvas}, {3, &background}});
            else
                drawCardImage(*face, *face, x, y, face->height(), canvas,
                    {{1, &canvas}, {2, bottomFromBackBuffer ? &gBackBuffer : &background}});
        }
    }
    raiseTableBottom(y);
}

void fnDrawCardFace(int card, int x, int y, TPileKind kind, int pileIndex, DrawSurface surface,
    bool bottomFromBackBuffer, int angle, int tint)
{
    fnDrawCardFace(card, x, y, kind, pileIndex, fnSurfaceImage(surface), bottomFromBackBuffer, angle, tint);
}

// Needs no pile, so no fan style is consulted: all four corners come from one source, either the
// canvas or the back buffer, read at the position (x, y).
void fnDrawLooseCardFace(int card, int x, int y, QImage& canvas, TLooseCorners corners)
{
    const QImage* face = fnCardFace(card);
    if (face && !face->isNull()) {
        if (corners == TLooseCorners::Canvas)
            drawCardImage(*face, *face, x, y, face->height(), canvas, {{0, &canvas}});
        else
            drawCardImage(*face, *face, x, y, face->height(), canvas, {{1, &gBackBuffer}, {2, &gBackBuffer}});
    }
    raiseTableBottom(y);
}

// A height below the card's shows just the upper part of the back, still with rounded bottom
// corners. Tableau style 2 is tested first and wins over stockLook, which mixes three sources:
// background top-left, canvas top-right and back buffer at the bottom.
void fnDrawCardBack(int x, int y, int height, TPileKind kind, int pileIndex, QImage& canvas, bool stockLook)
{
    if (fnIsUnplacedPosition(x) || fnIsUnplacedPosition(y))
        return;
    const QImage& back = gCardBackBitmap;
    const QImage& background = gBackgroundBitmap;
    if (isTableau(kind) && tableauStyle(pileIndex) == 2)
        drawCardImage(back, back, x, y, height, canvas, {{4, &canvas}, {3, &background}});
    else if (stockLook)
        drawCardImage(back, back, x, y, height, canvas, {{8, &background}, {9, &canvas}, {2, &gBackBuffer}});
    else
        drawCardImage(back, back, x, y, height, canvas, {{1, &canvas}, {2, &background}});
    raiseTableBottom(y);
}

void fnDrawCardBack(
    int x, int y, int height, TPileKind kind, int pileIndex, DrawSurface surface, bool stockLook)
{
    fnDrawCardBack(x, y, height, kind, pileIndex, fnSurfaceImage(surface), stockLook);
}

void fnPaintTopCornerPixels() { }

void fnPaintBottomCornerPixels() { }

void fnCopyCornerPixels() { }

bool fnIsUnplacedPosition(int value)
{
    // The limit lies far below real positions, so a card slightly off the table still counts as
    // placed: three widths of 71 pixels to the left is -213.
    return value <= -10000;
}
