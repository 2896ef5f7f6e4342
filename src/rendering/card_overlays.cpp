/*
 * Builds the translucent glows and marks around cards and puts them on the window or takes them
 * off. Each drawing function copies the table from the back buffer, blends an overlay over it,
 * multiplies a border in and shows the result. The hover glow goes to the window only and is
 * removed by copying the back buffer again; selection and suggestion marks also enter the back
 * buffer, so their areas are saved before drawing. Rectangles in the game object record what is
 * shown, and fnBuildCardOverlays must have run for the current card size.
 */
#include "rendering/card_overlays.h"

#include "foundation/program_state.h"
#include "foundation/resample.h"
#include "foundation/stopwatch.h"
#include "model/main_game.h"
#include "rendering/hit_tests.h"
#include "rendering/surfaces.h"
#include "rendering/table_drawing_hooks.h"
#include "rendering/table_support.h"

#include <QPainter>

#include <string>

namespace {

// Scales a size given for a 146 x 198 card and rounds it up where needed, so that the excess over
// the card is even and splits equally. A card 100 wide with widthAtZ 160 gives 109, an excess of
// 9, so 110 and a margin of 5. The margin comes from the width, and callers use it vertically as
// well.
TOverlaySize scaledSize(int cardWidth, int cardHeight, int widthAtZ, int heightAtZ)
{
    TOverlaySize size {cardWidth * widthAtZ / 146, cardHeight * heightAtZ / 198, 0};
    if ((size.width - cardWidth) % 2 != 0)
        ++size.width;
    if ((size.height - cardHeight) % 2 != 0)
        ++size.height;
    size.margin = (size.width - cardWidth) / 2;
    return size;
}

// The lowest byte is red: 0x13C8FB gives red 251, green 200, blue 19.
QColor fromBgr(unsigned value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
        static_cast<int>((value >> 16) & 0xFF));
}

// Gives a null image when the resource is missing or the size is not positive; users of the
// borders test for that before drawing.
QImage templateImage(const char* name, int width, int height)
{
    const QImage source = fnLoadBitmapResource(gGraphicsModule, name);
    if (source.isNull() || width <= 0 || height <= 0)
        return {};
    return fnResample32(
        source.convertToFormat(QImage::Format_ARGB32), width, height, TResampleKernel::Lanczos);
}

// A solid colour whose alpha is the brightness of the template: white parts opaque, black ones clear.
QImage glowImage(const char* name, const TOverlaySize& size, unsigned colour)
{
    const QImage shape = templateImage(name, size.width, size.height);
    QImage glow(size.width, size.height, QImage::Format_ARGB32);
    glow.fill(Qt::transparent);
    // Without a template the overlay stays fully transparent at the right size, so blending it
    // changes nothing.
    if (shape.isNull())
        return glow;
    const QColor c = fromBgr(colour);
    for (int y = 0; y < glow.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < glow.width(); ++x)
            out[x] = qRgba(c.red(), c.green(), c.blue(), qGray(in[x]));
    }
    return glow;
}

// Only the horizontal sides are compared, so both an all-zero rectangle and the {-1, -1, -1, -1}
// used for forgetting count as empty.
bool isEmpty(const TRect& r)
{
    return r.Left == r.Right;
}

QRect toQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

bool overlaps(const TRect& a, const TRect& b)
{
    return !isEmpty(a) && !isEmpty(b) && toQRect(a).intersects(toQRect(b));
}

// Copies a saved table area to the window (and, when asked, into the back buffer at the saved scroll).
void putBack(const QImage& saved, const TRect& rect, int scroll, bool backBuffer)
{
    if (saved.isNull() || isEmpty(rect))
        return;
    if (backBuffer && !gBackBuffer.isNull()) {
        QPainter painter(&gBackBuffer);
        // Source mode replaces the pixels instead of blending them, which an exact restore needs.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The back buffer holds the unscrolled table, so a window row r lies at row r + scroll
        // there.
        painter.drawImage(QPoint(rect.Left, rect.Top + scroll), saved);
    }
    if (!gWindowSurface.isNull()) {
        {
            QPainter painter(&gWindowSurface);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(rect.Left, rect.Top), saved);
        }
        // Reported after the painter's block has closed, when the drawing on the window surface is
        // finished.
        fnImageChanged(gWindowSurface, toQRect(rect));
    }
}

// The table under a window rectangle, from the back buffer.
QImage tableUnder(const TRect& rect)
{
    // A copy that reaches past the edge of the back buffer keeps its full size, so overlay offsets
    // stay valid for cards near the border.
    return gBackBuffer.copy(toQRect(rect).translated(0, fnTableScrollPosition()))
        .convertToFormat(QImage::Format_ARGB32);
}

// Multiplying leaves the table as it is under white and darkens it under darker colours, so a
// border picture needs no clear colour.
void modulate(QImage& target, const QImage& over, QPoint at)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(at, over);
}

void blend(QImage& target, const QImage& over, QPoint at)
{
    QPainter painter(&target);
    painter.drawImage(at, over);
}

void showComposite(const QImage& composite, const TRect& rect, bool backBuffer)
{
    putBack(composite.convertToFormat(kBitmap24Format), rect, fnTableScrollPosition(), backBuffer);
}

// No glow is shown any more; the next pointer move over a card draws it afresh.
void forgetHover(TMainGame& g)
{
    g.HoverPileName.clear();
    g.HoverCard = -1;
    g.HoverPointX = -1;
    g.HoverPointY = -1;
    g.HoverRect = {};
}

// Also serves as the null check for callers, which use gMainGame right after it.
bool highlightingAllowed()
{
    return gMainGame && gMainGame->HighlightEnabled != 0 && gMainGame->RotatedFoundations == 0;
}

} // namespace

TOverlaySize fnGlowSize(int cardWidth, int cardHeight)
{
    return scaledSize(cardWidth, cardHeight, 160, 212);
}

TOverlaySize fnMarkSize(int cardWidth, int cardHeight)
{
    return scaledSize(cardWidth, cardHeight, 174, 226);
}

// Works per channel and truncates: 200 under 128 gives 200 * 128 / 255 = 100, while 255 leaves the
// other value unchanged.
unsigned fnModulatePixel(unsigned under, unsigned over)
{
    return qRgb(
        qRed(under) * qRed(over) / 255, qGreen(under) * qGreen(over) / 255, qBlue(under) * qBlue(over) / 255);
}

// Has to run again after each change of card size, as ReloadCards does, because overlays and work
// images are sized from gCardWidth and gCardHeight. Without a game object nothing is built.
void fnBuildCardOverlays()
{
    if (!gMainGame)
        return;
    TMainGame& g = *gMainGame;
    const TOverlaySize glow = fnGlowSize(gCardWidth, gCardHeight);
    const TOverlaySize mark = fnMarkSize(gCardWidth, gCardHeight);
    g.HoverOverlay = glowImage("highl_crd_alph", glow, 0xCCFFFF);
    g.HoverOverlayVert = glowImage("highl_crd_alph_int_vrt", glow, 0xCCFFFF);
    g.CountOverlay = glowImage("highl_crd_count_alph", glow, 0x13C8FB);
    g.SuggestOverlay = glowImage("sug_mov_alph", mark, 0xFFDCC5);
    g.SuggestOverlayVert = glowImage("sug_mov_alph_int_vrt", mark, 0xFFDCC5);
    g.SelectionOverlay = glowImage("sel_crd_alph", mark, 0xCCFFFF);
    g.SelectionOverlayVert = glowImage("sel_crd_alph_int_vrt", mark, 0xCCFFFF);
    g.SelectionBorder = templateImage("sel_crd_brd", gCardWidth, gCardHeight);
    g.SelectionBorderVert = templateImage("sel_crd_brd_int_vrt", gCardWidth, gCardHeight);
    g.HoverWork = QImage(glow.width, glow.height, QImage::Format_ARGB32);
    g.CountWork = QImage(glow.width, glow.height, QImage::Format_ARGB32);
    g.SuggestWork = QImage(mark.width, mark.height, QImage::Format_ARGB32);
    g.SelectionWork = QImage(mark.width, mark.height, QImage::Format_ARGB32);
}

void fnShowHoverHighlight(int x, int y, bool tracking)
{
    if (!gMainGame || gMainGame->HighLights_Mouse_Over_Card == 0 || !highlightingAllowed())
        return;
    TMainGame& g = *gMainGame;
    if (tracking) {
        // While tracking, a repeated report of the same point costs no hit test.
        if (x == g.HoverPointX && y == g.HoverPointY)
            return;
        g.HoverPointX = x;
        g.HoverPointY = y;
    }
    std::string pile;
    TRect rect {};
    // The second search, with the flag set, runs only when the first finds no card.
    int card = fnCardAtPoint(x, y, false, pile, rect);
    if (card == 0)
        card = fnCardAtPoint(x, y, true, pile, rect);
    if (card == 0) {
        fnRemoveHoverHighlight();
        return;
    }
    // Still on the same card with its rectangle recorded, so redrawing is skipped and the glow
    // does not flicker.
    if (pile == g.HoverPileName && card == g.HoverCard && !isEmpty(g.HoverRect))
        return;
    // The old glow goes before the new card is judged, so moving onto a card that cannot be taken
    // leaves none behind.
    fnRemoveHoverHighlight();
    int angle = 0;
    int covered = 0;
    if (!gTableDrawingHooks.IsTakeableCard || !gTableDrawingHooks.IsTakeableCard(pile, card, angle, covered))
        return;
    const TOverlaySize glow = fnGlowSize(gCardWidth, gCardHeight);
    g.HoverPileName = pile;
    g.HoverCard = card;
    // The recorded rectangle is the card's grown by the margin; fnRemoveHoverHighlight relies on
    // it to restore the same area.
    g.HoverRect = {rect.Left - glow.margin, rect.Top - glow.margin, rect.Left - glow.margin + glow.width,
        rect.Top - glow.margin + glow.height};
    QImage composite = tableUnder(g.HoverRect);
    blend(composite, covered ? g.HoverOverlayVert : g.HoverOverlay, QPoint(0, 0));
    const QImage& border = covered ? g.SelectionBorderVert : g.SelectionBorder;
    if (!border.isNull())
        modulate(composite, border, QPoint(glow.margin, glow.margin));
    // For another angle the card is recorded but no glow is shown, and the check above still ends
    // further moves over it early.
    if (angle == 0)
        showComposite(composite, g.HoverRect, false);
}

// The glow is never drawn into the back buffer, so the back buffer under it is the table it hides, also
// when the table has changed since the glow was drawn (a key or a command moved cards meanwhile); a copy
// saved with the glow would put back the old picture.
void fnRemoveHoverHighlight()
{
    if (!gMainGame || isEmpty(gMainGame->HoverRect))
        return;
    TMainGame& g = *gMainGame;
    putBack(tableUnder(g.HoverRect), g.HoverRect, fnTableScrollPosition(), false);
    forgetHover(g);
}

// For a caller about to repaint rect: the glow is forgotten without being erased, and the returned
// area covers both, so repainting it removes the glow. For rect {100, 100, 200, 200} and glow
// {190, 150, 350, 362} that is {100, 100, 350, 362}.
TRect fnReleaseHoverHighlightIn(const TRect& rect)
{
    if (!gMainGame || !overlaps(gMainGame->HoverRect, rect))
        return rect;
    const TRect& glow = gMainGame->HoverRect;
    // Computed before forgetHover, because glow refers to HoverRect, which that call empties.
    const TRect joined {std::min(rect.Left, glow.Left), std::min(rect.Top, glow.Top),
        std::max(rect.Right, glow.Right), std::max(rect.Bottom, glow.Bottom)};
    forgetHover(*gMainGame);
    return joined;
}

void fnForgetHoverHighlight()
{
    if (gMainGame)
        forgetHover(*gMainGame);
}

// Only left and top place the mark; its size follows from the card size. Any earlier selection
// must be removed first, since SelectionSaved holds a single picture.
void fnShowSelectionHighlight(int left, int top, int right, int bottom, int card)
{
    if (!gMainGame || gMainGame->RotatedFoundations != 0)
        return;
    TMainGame& g = *gMainGame;
    g.SelectionScrollPos = fnTableScrollPosition();
    if (left == right)
        return;
    const TOverlaySize mark = fnMarkSize(gCardWidth, gCardHeight);
    g.SelectionRect = {left - mark.margin, top - mark.margin, left - mark.margin + mark.width,
        top - mark.margin + mark.height};
    // Saved before drawing, because the mark goes into the back buffer and the table beneath could
    // not be read from there afterwards.
    g.SelectionSaved = tableUnder(g.SelectionRect).convertToFormat(kBitmap24Format);
    (void)bottom;
    (void)card;
    fnDrawSelectionOverlay(true);
}

void fnDrawSelectionOverlay(bool twice)
{
    if (!gMainGame || isEmpty(gMainGame->SelectionRect))
        return;
    TMainGame& g = *gMainGame;
    const TOverlaySize mark = fnMarkSize(gCardWidth, gCardHeight);
    const TRect& r = g.SelectionRect;
    // Another height than that of a single card's mark selects the Vert pictures; rectangles made
    // by fnShowSelectionHighlight have the mark's height.
    const bool fan = (r.Bottom - r.Top) != mark.height;
    QImage composite = tableUnder(r);
    // A second pass strengthens the effect: glow of half opacity covers three quarters after two
    // blends, and the border darkens twice.
    for (int pass = 0; pass < (twice ? 2 : 1); ++pass) {
        blend(composite, fan ? g.SelectionOverlayVert : g.SelectionOverlay, QPoint(0, 0));
        const QImage& border = fan ? g.SelectionBorderVert : g.SelectionBorder;
        if (!border.isNull())
            modulate(composite, border, QPoint(mark.margin, mark.margin));
    }
    showComposite(composite, r, true);
}

void fnRemoveSelectionHighlight(bool forget)
{
    if (!gMainGame || isEmpty(gMainGame->SelectionRect))
        return;
    TMainGame& g = *gMainGame;
    // Uses the scroll position stored with the picture, so the back buffer is restored where the
    // mark was drawn. With forget false the rectangle stays and fnDrawSelectionOverlay can draw it
    // again.
    putBack(g.SelectionSaved, g.SelectionRect, g.SelectionScrollPos, true);
    if (forget)
        g.SelectionRect = {-1, -1, -1, -1};
}

// Takes a rectangle already grown by the mark's margin, and expects the area to have been saved by
// the caller, since the result also goes into the back buffer.
void fnDrawSuggestedMoveMark(const TRect& rect, bool withHover, bool fan)
{
    if (!gMainGame || isEmpty(rect))
        return;
    TMainGame& g = *gMainGame;
    const TOverlaySize mark = fnMarkSize(gCardWidth, gCardHeight);
    const TOverlaySize glow = fnGlowSize(gCardWidth, gCardHeight);
    QImage composite = tableUnder(rect);
    blend(composite, fan ? g.SuggestOverlayVert : g.SuggestOverlay, QPoint(0, 0));
    const QImage& border = fan ? g.SelectionBorderVert : g.SelectionBorder;
    if (!border.isNull())
        modulate(composite, border, QPoint(mark.margin, mark.margin));
    if (withHover) {
        // Centres the smaller glow within the mark: margins of 14 and 7 for a 146 x 198 card give
        // an inset of 7.
        const int inset = mark.margin - glow.margin;
        blend(composite, fan ? g.HoverOverlayVert : g.HoverOverlay, QPoint(inset, inset));
        if (!border.isNull())
            modulate(composite, border, QPoint(mark.margin, mark.margin));
    }
    showComposite(composite, rect, true);
}

void fnShowSuggestedMoveMarks(const TRect& source, const TRect& target, int sourceCard, int targetPile)
{
    if (!highlightingAllowed())
        return;
    TMainGame& g = *gMainGame;
    g.SuggestScrollPos = fnTableScrollPosition();
    const TOverlaySize mark = fnMarkSize(gCardWidth, gCardHeight);
    bool changed = false;
    // Records one mark and saves the table under it. An empty card or an unchanged rectangle is
    // passed over, so repeating the same suggestion neither redraws nor waits.
    const auto place = [&](const TRect& card, TRect& stored, QImage& saved) {
        if (isEmpty(card))
            return;
        const TRect rect {card.Left - mark.margin, card.Top - mark.margin,
            card.Left - mark.margin + mark.width, card.Top - mark.margin + mark.height};
        if (toQRect(rect) == toQRect(stored))
            return;
        // Glows in the way are removed and forgotten first; removing them later would copy back
        // buffer content over an area the mark now owns.
        if (overlaps(g.HoverRect, rect))
            fnRemoveHoverHighlight();
        if (overlaps(g.CountHighlightRect, rect))
            fnRemoveCountHighlight(true);
        stored = rect;
        saved = tableUnder(rect).convertToFormat(kBitmap24Format);
        changed = true;
    };
    place(source, g.SuggestSourceRect, g.SuggestSourceSaved);
    // Both areas are stored before either mark is drawn, so where they overlap neither newly saved
    // picture contains the other mark.
    place(target, g.SuggestTargetRect, g.SuggestTargetSaved);
    (void)sourceCard;
    (void)targetPile;
    if (!changed)
        return;
    fnDrawSuggestedMoveMark(g.SuggestSourceRect, true, false);
    // The pause lets the source be seen before the target appears.
    fnWaitMs(300);
    fnDrawSuggestedMoveMark(g.SuggestTargetRect, false, false);
}

// With forget false the rectangles remain recorded although the marks are gone. Areas never placed
// are skipped by putBack.
void fnRemoveSuggestedMoveMarks(bool forget)
{
    if (!gMainGame)
        return;
    TMainGame& g = *gMainGame;
    putBack(g.SuggestSourceSaved, g.SuggestSourceRect, g.SuggestScrollPos, true);
    putBack(g.SuggestTargetSaved, g.SuggestTargetRect, g.SuggestScrollPos, true);
    if (forget) {
        g.SuggestSourceRect = {-1, -1, -1, -1};
        g.SuggestTargetRect = {-1, -1, -1, -1};
    }
}

void fnRemoveCountHighlight(bool forget)
{
    if (!gMainGame || isEmpty(gMainGame->CountHighlightRect))
        return;
    TMainGame& g = *gMainGame;
    const TRect& r = g.CountHighlightRect;
    // The count glow is restored on the window alone, from the back buffer at the scroll position
    // stored for it; the 0 is unused when the back buffer is not written.
    putBack(gBackBuffer.copy(toQRect(r).translated(0, g.CountHighlightScrollPos)), r, 0, false);
    if (forget) {
        g.CountHighlightRect = {-1, -1, -1, -1};
        g.CountHighlightCard = -1;
    }
}

void fnClearOverlaysInRect(const TRect& rect)
{
    if (!gMainGame)
        return;
    if (overlaps(gMainGame->HoverRect, rect))
        fnRemoveHoverHighlight();
    // The two marks belong to one suggestion, so touching either removes both.
    if (overlaps(rect, gMainGame->SuggestSourceRect) || overlaps(rect, gMainGame->SuggestTargetRect))
        fnRemoveSuggestedMoveMarks(true);
}
