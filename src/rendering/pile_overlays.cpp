/*
 * Draws marks over cards that already lie on the table: coloured or hatched overlays, and inverted
 * images of selected cards. Each mark is built in a separate piece of card size, has its corners
 * fitted to what lies around it, and is then copied to the back buffer or the window. The
 * selection is the line of foundation 0, which the select-to-play games use as a list of cards, so
 * the game must be checked before that line is read as a selection. Since inverting twice restores
 * the picture, the marks depend on faces being drawn afresh first or on being applied just once.
 */
#include "rendering/pile_overlays.h"

#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "rendering/card_bitmaps.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"
#include "rendering/table_support.h"
#include "rules/group_selection.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Overlay colours as $BBGGRR values.
constexpr std::array<unsigned, 15> kOverlayColours = {0x000000, 0xFF0000, 0xFFCC33, 0x669357, 0x8080FF,
    0x4646FF, 0x80FFFF, 0xA00000, 0x808000, 0x408000, 0xFF80FF, 0x400080, 0x008080, 0x000080, 0xC0C0C0};

// The lowest byte is red, the reverse of Qt's own RGB order: 0xFFCC33 becomes red 51, green 204,
// blue 255.
QColor fromBgr(unsigned value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
        static_cast<int>((value >> 16) & 0xFF));
}

// Games whose marks are made by redrawing faces and inverting them. CoveringPyramid is left out
// because its marks are built as separate images, so callers test for it on their own.
bool selectionGame()
{
    const int id = fnCurrentGameId();
    return id == GameId::FourteenOut || id == GameId::Pyramid || id == GameId::GridChain
        || id == GameId::SevensPyramid || id == GameId::ClearThePyramid
        || gGameRules[Rule::SelectionGroupSum] != 0;
}

// Returns a copy of the selection in stored order, leaving out slots whose code is 0 or less.
// Being a copy, it stays valid while the caller draws or empties the line.
std::vector<int> selectedCards()
{
    std::vector<int> cards;
    const std::string& line = gDestPiles.line(0);
    for (int slot = 0; slot < fnLineCardCount(line); ++slot) {
        if (const int code = fnLineCode(line, slot); code > 0)
            cards.push_back(code);
    }
    return cards;
}

void showOnWindow()
{
    if (gMainGame)
        gMainGame->ProcessPaintMessages();
}

// The select-to-play games' marks on the back buffer: every selected card's face drawn again where it
// lies, then inverted.
void invertSelectedFaces()
{
    // All faces are drawn before any is inverted. In a single pass, the fresh face of a later card
    // could cover the mark of an earlier one it overlaps. The fresh faces also make the function
    // repeatable, because the inversion never starts from an already inverted card.
    const int angle = gMainGame ? gMainGame->GetFoundationAngle(0) : 0;
    const std::vector<int> cards = selectedCards();
    for (int card : cards) {
        TRect rect {};
        // fnFindCardRect takes bottom before right, while the inverting functions take right
        // before bottom. Both are plain integers, so the compiler does not notice a swap.
        if (fnFindCardRect(card, rect.Left, rect.Top, rect.Bottom, rect.Right))
            fnDrawCardFace(card, rect.Left, rect.Top, TPileKind::Tableau, 0, DrawSurface::BackBuffer, false,
                angle, kNoTint);
    }
    for (int card : cards) {
        TRect rect {};
        if (fnFindCardRect(card, rect.Left, rect.Top, rect.Bottom, rect.Right))
            fnInvertCardArea(
                DrawSurface::BackBuffer, rect.Left, rect.Top, rect.Right, rect.Bottom, TPileKind::None, -1);
    }
}

// The covering pyramids' marks: an inverted image of each selected card, last to first, its top corners
// fitted to the back buffer and its bottom corners to the background; on the back buffer, and first on
// the window when asked.
void drawInvertedImages(bool onWindow)
{
    const std::vector<int> cards = selectedCards();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        int left = 0;
        int top = 0;
        int bottom = 0;
        int right = 0;
        if (!fnFindCardRect(*it, left, top, bottom, right))
            continue;
        const QRect cardRect(left, top, gCardWidth, gCardHeight);
        QImage image(gCardWidth, gCardHeight, kBitmap24Format);
        image.fill(Qt::black);
        // The face is drawn and inverted in a loose image, so the result does not depend on marks
        // already on the table and can be drawn again at any time.
        fnDrawLooseCardFace(*it, 0, 0, image, TLooseCorners::BackBuffer);
        image.invertPixels();
        const QRect imageRect(0, 0, gCardWidth, gCardHeight);
        // The corners are fitted after the inversion, otherwise the table pixels in them would be
        // inverted too.
        fnBlitRoundedTop(gBackBuffer, cardRect, image, imageRect);
        fnBlitRoundedBottom(gBackgroundBitmap, cardRect, image, imageRect);
        if (onWindow)
            fnDrawCardBitmap(image, left, top, -1, 0, DrawSurface::MainWindow);
        fnDrawCardBitmap(image, left, top, -1, 0, DrawSurface::BackBuffer);
    }
}

} // namespace

QColor fnOverlayColor(int index)
{
    if (index < 0 || index >= static_cast<int>(kOverlayColours.size()))
        return Qt::black;
    return fromBgr(kOverlayColours[static_cast<std::size_t>(index)]);
}

// Leaves the brush untouched for types it does not know, so the caller sets its default style
// beforehand.
void fnSetOverlayBrush(QBrush& brush, int type)
{
    switch (type) {
    case 1:
        brush.setStyle(Qt::SolidPattern);
        break;
    case 3:
        brush.setStyle(Qt::BDiagPattern);
        break;
    case 4:
        brush.setStyle(Qt::CrossPattern);
        break;
    case 5:
        brush.setStyle(Qt::DiagCrossPattern);
        break;
    default:
        break;
    }
}

// Works on a copy of the surface's own pixels and writes the finished piece back. A second call
// therefore adds to the first: blending a full tint channel of 255 over 0 gives 76, and over that
// 129.
void fnDrawPileOverlay(int x, int y, int width, int height, DrawSurface surface, int type, int colourIndex,
    bool noCorners, unsigned colour, TPileKind kind, int pileIndex, int card, int angle)
{
    if (type == 0 || width <= 0 || height <= 0)
        return;
    QImage& target = fnSurfaceImage(surface);
    if (target.isNull())
        return;
    const int offset = fnSurfaceOffsetY(surface);
    const QColor tint = colour != 0 ? fromBgr(colour) : fnOverlayColor(colourIndex);
    // Two rectangles for the same place: area includes the surface's vertical offset and addresses
    // its pixels, while cardRect stays in window coordinates for the corner fitting.
    const QRect area(x, y + offset, width, height);
    const QRect cardRect(x, y, width, height);
    QImage piece = target.copy(area);
    if (type == 1) {
        // 70 % of the table under the area, 30 % of the colour.
        for (int row = 0; row < piece.height(); ++row) {
            // Each pixel is read as a 32-bit QRgb, so the surface image must have a 32-bit format.
            // A red of 200 under a tint red of 255 becomes (14000 + 7650) / 100 = 216.
            auto* line = reinterpret_cast<QRgb*>(piece.scanLine(row));
            for (int column = 0; column < piece.width(); ++column) {
                const QRgb p = line[column];
                line[column] = qRgb((qRed(p) * 70 + tint.red() * 30) / 100,
                    (qGreen(p) * 70 + tint.green() * 30) / 100, (qBlue(p) * 70 + tint.blue() * 30) / 100);
            }
        }
    } else {
        QPainter painter(&piece);
        painter.setPen(QPen(tint, 1));
        if (type == 2) {
            const int w = angle == 0 ? width - 1 : width;
            const int h = angle == 0 ? height - 1 : height;
            // Diagonals at 45 degrees, two pixels apart: this loop starts them on the left edge,
            // the next on the top edge. With h at 95, row 10 runs from (0, 10) to (85, 95). Parts
            // beyond the piece are clipped by the painter.
            for (int row = 0; row < h; row += 2)
                painter.drawLine(0, row, h - row, h);
            for (int column = 0; column < w; column += 2)
                painter.drawLine(column, 0, column + h, h);
        } else {
            QBrush brush(tint);
            // Dense4 is the style for types that fnSetOverlayBrush leaves alone, such as 6.
            brush.setStyle(Qt::Dense4Pattern);
            fnSetOverlayBrush(brush, type);
            painter.fillRect(piece.rect(), brush);
        }
    }
    // The corner pixels come from the back buffer, whichever surface is the target. This has to
    // precede the write below, which may replace those very pixels.
    if (!noCorners)
        fnBlitRoundedForPile(
            gBackBuffer, cardRect, piece, QRect(0, 0, width, height), kind, pileIndex, false, false);
    (void)card;
    {
        // Source mode copies the piece as it is instead of blending it with the target. The braces
        // end the painter before the image is reported as changed.
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), piece);
    }
    fnImageChanged(target, area);
}

// A foundation is complete when its card count equals the wanted number exactly. Its own count
// applies unless that is -1, which selects the common limit: with -1 and a limit of 13, the 13th
// card brings the mark. A wanted number of 0 or less never marks, so an empty foundation stays
// plain. The overlay lies on top of what is there, so the cards should be freshly drawn.
void fnMarkCompletedFoundations(int start)
{
    if (!gMainGame)
        return;
    const int first = start < 0 ? 0 : start;
    const int last = start < 0 ? fnFoundationCount() - 1 : start;
    for (int i = first; i <= last; ++i) {
        const std::string& line = gDestPiles.line(i);
        const int own = gGameRules[Rule::FoundationCompleteCount + i];
        const int wanted = own == -1 ? gGameRules[Rule::FoundationCardLimit] : own;
        if (fnLineCardCount(line) != wanted || wanted <= 0)
            continue;
        const std::string name = fnFoundationPile(i).PaddedName();
        const int x = fnPileCardLeft(name, i, 0, false);
        const int y = fnPileCardTop(name, i, 0, false);
        const int top = line.empty() ? -1 : fnLineTopCode(line);
        // Both surfaces get the mark so that a later repaint from the back buffer keeps it. Colour
        // index 5 is red 255, green 70, blue 70; a mark type of 0 draws nothing.
        for (DrawSurface surface : {DrawSurface::BackBuffer, DrawSurface::MainWindow})
            fnDrawPileOverlay(x, y, gCardWidth, gCardHeight, surface, gMainGame->HighLights_Foundations_Mark,
                5, false, 0, TPileKind::Foundation, i, top, gMainGame->GetFoundationAngle(i));
        fnInvalidateMainRect(fnCardRectAt(x, y));
    }
}

// The pixels are always taken from the back buffer; the surface only decides where the result
// goes. With the back buffer as target, a second call turns the area back to normal. Right and
// bottom are exclusive, and an empty area is ignored.
void fnDrawInvertedCardArea(DrawSurface surface, int left, int top, int right, int bottom, TPileKind kind,
    int pileIndex, bool flagB, bool flagA)
{
    const QRect cardRect(left, top, right - left, bottom - top);
    if (cardRect.isEmpty() || gBackBuffer.isNull())
        return;
    // The back buffer holds the table in scrolled coordinates, so the window rectangle is moved by
    // the scroll position before its pixels are read.
    QImage piece = gBackBuffer.copy(cardRect.translated(0, fnTableScrollPosition()));
    piece.invertPixels();
    // The corners are fitted to the table at the card's own place, whatever the scroll position.
    fnBlitRoundedForPile(
        gBackBuffer, cardRect, piece, QRect(QPoint(0, 0), cardRect.size()), kind, pileIndex, flagB, flagA);
    QImage& target = fnSurfaceImage(surface);
    if (target.isNull())
        return;
    const QPoint at(left, top + fnSurfaceOffsetY(surface));
    {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, piece);
    }
    fnImageChanged(target, QRect(at, piece.size()));
}

void fnInvertCardArea(
    DrawSurface surface, int left, int top, int right, int bottom, TPileKind kind, int pileIndex)
{
    fnDrawInvertedCardArea(surface, left, top, right, bottom, kind, pileIndex, false, false);
}

void fnInvertSelectionArea(
    DrawSurface surface, int left, int top, int right, int bottom, TPileKind kind, int pileIndex)
{
    fnDrawInvertedCardArea(surface, left, top, right, bottom, kind, pileIndex, false, false);
}

// Restores marks after partial drawing. For the window it only requests a repaint of each card's
// area; for the back buffer it uses the two methods that can be repeated.
void fnDrawSelectedCards(DrawSurface surface, bool onWindow)
{
    const TDrawingTraceScope trace(std::string("fnDrawSelectedCards ") + fnSurfaceTraceName(surface) + " "
        + std::to_string(onWindow ? 1 : 0));
    if (surface == DrawSurface::MainWindow) {
        // The window takes the marks as the back buffer holds them: inverting the window's own picture of a
        // card would take the back buffer's marked pixels and turn them back.
        for (int card : selectedCards()) {
            TRect rect {};
            if (fnFindCardRect(card, rect.Left, rect.Top, rect.Bottom, rect.Right))
                fnInvalidateMainRect(rect);
        }
        return;
    }
    // The marks of the games that draw each selected card afresh first may be drawn again at any time; an
    // inverted area would turn back, so those stay as the last full redraw left them.
    if (selectionGame())
        invertSelectedFaces();
    else if (fnCurrentGameId() == GameId::CoveringPyramid)
        drawInvertedImages(false);
}

bool fnSelectionPending()
{
    const int id = fnCurrentGameId();
    const bool selects = selectionGame() || id == GameId::CoveringPyramid
        || fnIsGroupSelectionGame(id, gGameRules[Rule::Variant]);
    // The game test is essential: in other games the line of foundation 0 holds cards really
    // played there, not a selection.
    return selects && !selectedCards().empty();
}

// Unlike fnDrawSelectedCards this also handles the group games, whose marks are a bare inversion.
// That is correct only on a back buffer without marks; on a marked one it would remove them.
void fnDrawSelectionMarks()
{
    if (!fnSelectionPending())
        return;
    const int id = fnCurrentGameId();
    if (selectionGame()) {
        invertSelectedFaces();
        return;
    }
    if (id == GameId::CoveringPyramid) {
        drawInvertedImages(false);
        return;
    }
    // The group games mark a card by inverting its area where it lies, as a click on it did.
    for (int card : selectedCards()) {
        // Only cards on the waste or the tableau are marked. Tableau locations count from 1, so
        // location 3 is pile index 2. The pile is passed on for the fitting of the corners.
        const int location = fnLocateCard(card);
        if (location != kLocationWaste && !fnIsTableauLocation(location))
            continue;
        const TPileRef pile = location == kLocationWaste ? kWastePile : fnTableauPile(location - 1);
        TRect rect {};
        if (fnFindCardRect(card, rect.Left, rect.Top, rect.Bottom, rect.Right))
            fnInvertCardArea(
                DrawSurface::BackBuffer, rect.Left, rect.Top, rect.Right, rect.Bottom, pile.Kind, pile.Index);
    }
}

void fnDrawSelectedCardsInverted()
{
    drawInvertedImages(true);
}

// Redraws the faces on both surfaces and then empties the line, in that order, because the line is
// the only record of which cards to restore. A card that cannot be found is not redrawn but still
// leaves the selection. In the group games nothing happens and the selection stays.
void fnClearCardSelection()
{
    const int id = fnCurrentGameId();
    if (!selectionGame() && id != GameId::CoveringPyramid)
        return;
    const int angle = gMainGame ? gMainGame->GetFoundationAngle(0) : 0;
    for (int card : selectedCards()) {
        int left = 0;
        int top = 0;
        int bottom = 0;
        int right = 0;
        if (!fnFindCardRect(card, left, top, bottom, right))
            continue;
        fnDrawCardFace(
            card, left, top, TPileKind::Tableau, 0, DrawSurface::BackBuffer, false, angle, kNoTint);
        fnDrawCardFace(
            card, left, top, TPileKind::Tableau, 0, DrawSurface::MainWindow, false, angle, kNoTint);
    }
    gDestPiles.setLine(0, "");
    showOnWindow();
}
