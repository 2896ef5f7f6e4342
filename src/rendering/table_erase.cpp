/*
 * Takes things off the drawn table by copying the bare background over them, and brings the window
 * up to date from the back buffer. Callers give rectangles in window coordinates; the scroll
 * position is added for images that hold the whole table. When cards leave a pile, its area is
 * erased first, then neighbours the erase may have cut into are redrawn, and last an empty pile
 * gets its place mark. Those neighbours go into the back buffer, so a later copy to the window has
 * to show them.
 */
#include "rendering/table_erase.h"

#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "rendering/card_drawing.h"
#include "rendering/card_overlays.h"
#include "rendering/card_position.h"
#include "rendering/surfaces.h"
#include "rendering/table_renderer.h"
#include "rendering/table_support.h"

#include <QPainter>

#include <algorithm>
#include <string>

// Where the peeked card is shown, in window coordinates; both 0 means that none is shown.
int gPeekX = 0;
int gPeekY = 0;

namespace {

std::string rectText(const TRect& rect)
{
    return std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," + std::to_string(rect.Right) + ","
        + std::to_string(rect.Bottom);
}

// Copies a window-coordinate rectangle of one table image onto the surface at the same place.
void copyArea(const QImage& source, int sourceOffset, DrawSurface surface, const TRect& rect)
{
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    if (width <= 0 || height <= 0 || source.isNull())
        return;
    QImage& target = fnSurfaceImage(surface);
    if (target.isNull())
        return;
    // Source and target each get their own offset. At scroll 200, a rectangle with top 50 reads
    // background row 250 and writes window row 50 or back buffer row 250.
    const QRect to(rect.Left, rect.Top + fnSurfaceOffsetY(surface), width, height);
    {
        // The inner block ends the painter before the change is announced, because the repaint
        // handler may read the surface at once.
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to, source, QRect(rect.Left, rect.Top + sourceOffset, width, height));
    }
    fnImageChanged(target, to);
}

void eraseArea(DrawSurface surface, const TRect& rect)
{
    copyArea(gBackgroundBitmap, fnTableScrollPosition(), surface, rect);
}

std::string tableauName(int index)
{
    return fnTableauPile(index).PaddedName();
}

std::string reserveName(int index)
{
    return fnReservePile(index).PaddedName();
}

// Both ends count as inside.
bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

int tableauStyle(int index)
{
    return fnTableauPileKind(index);
}

} // namespace

void fnEraseTable(DrawSurface surface)
{
    const TDrawingTraceScope trace(std::string("fnEraseTable ") + fnSurfaceTraceName(surface));
    QImage& target = fnSurfaceImage(surface);
    if (target.isNull() || gBackgroundBitmap.isNull())
        return;
    {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), gBackgroundBitmap);
    }
    fnImageChanged(target, target.rect());
}

void fnEraseTableRect(DrawSurface surface, const TRect& rect)
{
    const TDrawingTraceScope trace(
        std::string("fnEraseTableRect ") + fnSurfaceTraceName(surface) + " " + rectText(rect));
    eraseArea(surface, rect);
}

void fnFlipBackBuffer()
{
    const TDrawingTraceScope trace("fnFlipBackBuffer");
    // Dropped before the copy, which overwrites the visible table and whatever was drawn on the
    // window alone.
    fnForgetHoverHighlight();
    fnCopyBackBufferToWindow();
}

void fnShowBackBuffer()
{
    fnForgetHoverHighlight();
    fnCopyBackBufferToWindow();
}

// The area copied is the one fnReleaseHoverHighlightIn returns for the rectangle, so the highlight
// is dealt with before the pixels are replaced.
void fnInvalidateMainRect(const TRect& rect)
{
    const TDrawingTraceScope trace("fnInvalidateMainRect " + rectText(rect));
    // The window surface is brought up to date from the back buffer over the rectangle, then shown.
    copyArea(gBackBuffer, fnTableScrollPosition(), DrawSurface::MainWindow, fnReleaseHoverHighlightIn(rect));
}

// Tells whether the old line's cards are no longer all there in the same order. Cards added at the
// end do not count: from "001002" to "001002003" is no change, to "001003" or "001" is one.
bool fnPileLineChanged(std::string_view newLine, std::string_view oldLine)
{
    if (newLine.size() < oldLine.size())
        return true;
    // Entries are three characters long; the rounding leaves out an incomplete one at the end, so
    // 7 characters compare as 6.
    return newLine.substr(0, oldLine.size() / 3 * 3) != oldLine.substr(0, oldLine.size() / 3 * 3);
}

void fnCutCardCorners(DrawSurface surface, int left, int top, int right, int bottom)
{
    QImage& target = fnSurfaceImage(surface);
    if (target.isNull() || gBackgroundBitmap.isNull())
        return;
    const QRect card(left, top, right - left, bottom - top);
    fnBlitRoundedAll(gBackgroundBitmap, card, target, card);
    // The blit takes the card in window coordinates, but the change is reported in the image's
    // own, so the offset is added only here.
    fnImageChanged(target, card.translated(0, fnSurfaceOffsetY(surface)));
}

void fnCutCardCornersOnBoth(int left, int top, int right, int bottom)
{
    fnCutCardCorners(DrawSurface::MainWindow, left, top, right, bottom);
    // The back buffer gets the same corners, or the next copy to the window would bring the old
    // ones back.
    fnCutCardCorners(DrawSurface::BackBuffer, left, top, right, bottom);
}

void fnEraseTableauBase(int pileIndex)
{
    const int x = fnPileCardLeft(tableauName(pileIndex), pileIndex, 0, false);
    const int y = fnTableauY(pileIndex);
    const QRect card(x, y, gCardWidth, gCardHeight);
    // Only a single card has all its corners cut here. Any other count, zero included, goes on to
    // the style test and at most gets its top corners cut.
    if (fnLineCardCount(gFilaPiles.line(pileIndex)) == 1) {
        fnCutCardCornersOnBoth(x, y, x + gCardWidth, y + gCardHeight);
        return;
    }
    const int style = tableauStyle(pileIndex);
    if (style == 2 || style == 6 || style == 10)
        return;
    for (DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer}) {
        QImage& target = fnSurfaceImage(surface);
        if (target.isNull())
            continue;
        fnBlitRoundedTop(gBackgroundBitmap, card, target, card);
        fnImageChanged(target, card.translated(0, fnSurfaceOffsetY(surface)));
    }
}

void fnHidePeekedCard()
{
    if (gPeekX == 0 && gPeekY == 0)
        return;
    // The back buffer still holds the table as it was without the peeked card, so copying from it
    // removes the card.
    copyArea(gBackBuffer, fnTableScrollPosition(), DrawSurface::MainWindow, fnCardRectAt(gPeekX, gPeekY));
    // Cleared so that a second call does nothing.
    gPeekX = 0;
    gPeekY = 0;
}

// ---------------------------------------------------------------------------------------------
// Redrawing a pile after cards left it.

void fnRedrawChangedPile(std::string_view newLine, std::string_view oldLine, int x, DrawSurface surface,
    int index, TPileKind kind, std::string_view name)
{
    const TDrawingTraceScope trace("fnRedrawChangedPile " + std::string(name) + " "
        + std::to_string(static_cast<int>(kind)) + " " + std::to_string(index) + " " + std::to_string(x) + " "
        + fnSurfaceTraceName(surface) + " [" + std::string(newLine) + "] [" + std::string(oldLine) + "]");
    // A pile that only gained cards has nothing to erase.
    if (!fnPileLineChanged(newLine, oldLine))
        return;
    // The pile's kind is taken from its name, not from `kind`, which further down only decides on
    // the shift for a face-down card.
    const bool tableau = fnIsPileOfKind(name, TPileKind::Tableau);
    const bool reserve = fnIsPileOfKind(name, TPileKind::Reserve);
    // For a pile that is neither tableau nor reserve both stay 0, so neither erase branch runs and
    // only the stock step at the end can apply.
    int e = 0;
    int style = 0;
    if (tableau) {
        e = TPileRef::Parse(name).Index;
        style = tableauStyle(e);
        // Style 3 needs work only once the pile is empty, when its place mark is drawn below.
        if (style == 3 && !gFilaPiles.line(e).empty())
            return;
    } else if (reserve) {
        e = TPileRef::Parse(name).Index;
        style = gGameRules[Rule::ReserveFanStyle];
    }
    const TMainGame* game = gMainGame.get();
    // These styles erase a strip running down from the pile's top and look for neighbours below
    // it.
    if (style == 1 || style == 5 || style == 7 || style == 12 || style == 13) {
        const int top = fnPileCardTop(name, e, 0, true);
        const int step = game ? (style == 1 || style == 7 ? game->FanUpY : game->FoundationFanStep) : 0;
        // The cards that left may be a whole run: while it is being picked up the drag rectangle still
        // holds only the card under the pointer, so the held image's height counts as well.
        const int lifted = std::max(gDragRect.Bottom - gDragRect.Top, gDragHeight);
        // The strip is 2 pixels wider than the card on either side. With top 300, step 20 and a
        // lifted height of 96 it ends at 416.
        eraseArea(surface, {x - 2, top, x + gCardWidth + 2, top + step + lifted});
        // The strip can cut into cards that stay in the pile, so they are drawn again after the
        // erase.
        if (style == 5 && reserve)
            fnRedrawPileCards(name, DrawSurface::BackBuffer);
        if (style == 7 && tableau)
            fnRedrawPileCards(name, DrawSurface::BackBuffer);
        if (fnGetSetting(179, 1) != "N" && tableau)
            fnRedrawPileCards(tableauName(e), DrawSurface::BackBuffer);
        if (tableau && (style == 1 || style == 7)) {
            const int y = fnTableauY(e);
            // Looks only at later piles and stops at the first one lower down whose left edge lies
            // between x and x + card width.
            for (int j = e + 1; j < fnTableauCount(); ++j) {
                if (fnTableauY(j) > y && within(fnTableauX(j), x, x + gCardWidth)) {
                    fnRedrawPileCards(tableauName(j), DrawSurface::BackBuffer);
                    break;
                }
            }
            for (int j = 0; game && j < fnReserveCount(); ++j) {
                const int rx = game->GetReserveX(j);
                // Tested both ways, so a reserve starting further left counts too: with cards 71
                // wide, one at 60 reaches 131 and overlaps a pile at 100.
                if (game->GetReserveY(j) > y
                    && (within(rx, x, x + gCardWidth) || within(x, rx, rx + gCardWidth))) {
                    fnRedrawPileCards(reserveName(j), DrawSurface::BackBuffer);
                    break;
                }
            }
        }
        // A reserve of this fan style can reach down over a foundation, so the first one below
        // that overlaps it sideways is redrawn.
        if (reserve && gGameRules[Rule::ReserveFanStyle] == 1 && game) {
            const int y = game->GetReserveY(e);
            for (int j = 0; j < fnFoundationCount(); ++j) {
                const int fx = game->GetFoundationX(j);
                if (game->GetFoundationY(j) > y
                    && (within(fx, x, x + gCardWidth) || within(x, fx, fx + gCardWidth))) {
                    fnDrawPile(fnFoundationPile(j).PaddedName(), TPileKind::Foundation, j,
                        DrawSurface::BackBuffer, game->GetFoundationX(j), game->GetFoundationY(j), kNoTint);
                    break;
                }
            }
        }
    } else if (style == 2 || style == 4 || style == 6 || style == 10) {
        // These styles erase the area of one card and look for neighbours to the right.
        int left = fnPileCardLeft(name, e, 0, true);
        const int y = tableau ? fnTableauY(e) : (reserve && game ? game->GetReserveY(e) : 0);
        const int top = fnLineTopCode(gFilaPiles.line(index));
        // When the card now on top is face down, the area to clear lies one face-down step further
        // right.
        if (kind == TPileKind::Tableau && top != 0 && fnIsCardFaceDown(top) && game)
            left += game->FanDownX;
        const TRect area = fnCardRectAt(left, y);
        eraseArea(surface, area);
        // Also cleared in the back buffer whatever the surface, so the neighbours drawn next lie
        // on bare table and a later copy does not bring the card back.
        eraseArea(DrawSurface::BackBuffer, area);
        if (tableau) {
            // The first later pile to the right whose top lies within this card's height is
            // redrawn; the foundations get the same test from index 0.
            for (int j = e + 1; j < fnTableauCount(); ++j) {
                if (fnTableauX(j) > x && within(fnTableauY(j), y, y + gCardHeight)) {
                    fnRedrawPileCards(tableauName(j), DrawSurface::BackBuffer);
                    break;
                }
            }
            for (int j = 0; game && j < fnFoundationCount(); ++j) {
                if (game->GetFoundationX(j) > x && within(game->GetFoundationY(j), y, y + gCardHeight)) {
                    fnDrawPile(fnFoundationPile(j).PaddedName(), TPileKind::Foundation, j,
                        DrawSurface::BackBuffer, game->GetFoundationX(j), game->GetFoundationY(j), kNoTint);
                    break;
                }
            }
        }
    }
    // Done after the erasing, which would otherwise wipe out the place mark. The clamp keeps the
    // angle lookup inside its array.
    if (tableau && gFilaPiles.line(e).empty()) {
        fnDrawEmptyPile(TPileKind::Tableau, fnPileCardLeft(tableauName(e), e, 0, false), fnTableauY(e), e,
            surface, gFilaAngle[static_cast<std::size_t>(std::clamp(e, 0, kTableauPositionCount - 1))],
            kNoTint);
    }
    // In this game the stock's place is drawn again after a change in any pile that gets this far:
    // a card back while the stock line holds cards, the empty mark once it does not.
    if (fnCurrentGameId() == GameId::FourteenOut && game) {
        if (fnStockGroupLine(kStockLine).empty())
            fnDrawEmptyPile(TPileKind::Stock, game->GetStockX(0), game->GetStockY(0), 0, surface, 0, kNoTint);
        else
            fnDrawCardBack(
                game->GetStockX(0), game->GetStockY(0), gCardHeight, TPileKind::Stock, 0, surface, true);
    }
}
