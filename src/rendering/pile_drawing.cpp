/*
 * Draws one pile at a time: the name gives the kind, the game object gives the top card, and from
 * these follows a marker, a back or a face. Stock-group piles and face-up foundations are drawn at
 * positions stored in the game object, which fnDrawPileDepth moves up-left by the pile's
 * thickness, so that call has to come before the position is read. fnCheckRotatedFoundations sets
 * the flag that turns foundation edges off. Without a game object, angles fall back to 0 and
 * positions to unplaced. Trace scopes record the outermost traced call.
 */
#include "rendering/pile_drawing.h"

#include "foundation/stopwatch.h"
#include "layouts/pile_positions.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/session/scroll_bar.h"
#include "rendering/card_bitmaps.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/cards.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"
#include "rendering/table_renderer.h"
#include "rendering/table_support.h"

#include <QPainter>

#include <algorithm>
#include <string>

namespace {

// Borrowed, not owned: whoever installs the list must keep it alive until another list or nullptr
// takes its place.
StringList* gTrace = nullptr;
// Number of trace scopes now open, counted even while no list is installed.
int gTraceDepth = 0;

TPileKind pileKindOfName(std::string_view name)
{
    // The first kind that accepts the name wins, so the order matters wherever two kinds could
    // accept it. The waste is asked before the stock, whose name "Mazzo" also begins "Mazzo_Vis".
    for (const TPileKind kind :
        {TPileKind::Tableau, TPileKind::Foundation, TPileKind::Reserve, TPileKind::Waste, TPileKind::Stock}) {
        if (fnIsPileOfKind(name, kind))
            return kind;
    }
    return TPileKind::None;
}

int foundationAngle(int i)
{
    return gMainGame ? gMainGame->GetFoundationAngle(i) : 0;
}

int stockAngle(int i)
{
    return gMainGame ? gMainGame->GetStockAngle(i) : 0;
}

int reserveAngle(int i)
{
    return gMainGame ? gMainGame->GetReserveAngle(i) : 0;
}

int stockX(int i)
{
    return gMainGame ? gMainGame->GetStockX(i) : kUnplacedPosition;
}

int stockY(int i)
{
    return gMainGame ? gMainGame->GetStockY(i) : kUnplacedPosition;
}

int foundationX(int i)
{
    return gMainGame ? gMainGame->GetFoundationX(i) : kUnplacedPosition;
}

int foundationY(int i)
{
    return gMainGame ? gMainGame->GetFoundationY(i) : kUnplacedPosition;
}

// The stock-group piles show backs in their thickness edge unless their parameter asks for faces.
bool stockGroupShowsBack(int i)
{
    // The three parameters follow one another from StockFaceDown; the clamp keeps a stray index
    // from reading a neighbouring rule.
    return gGameRules[Rule::StockFaceDown + std::clamp(i, 0, 2)] != 0;
}

// Draws a stock-group pile (0 stock, 1 waste, 2 third pile) at its moved position: a back with the stock
// look or its top card face up.
void drawStockGroupTop(int i, int top, DrawSurface surface, bool back)
{
    // The position is read here, so fnDrawPileDepth must have moved it already. The back gets no
    // angle, and the face is drawn without a tint: in the stock group a tint reaches the empty
    // marker alone.
    const TPileKind kind = fnStockGroupKind(i);
    if (back)
        fnDrawCardBack(stockX(i), stockY(i), gCardHeight, kind, i, surface, true);
    else
        fnDrawCardFace(top, stockX(i), stockY(i), kind, i, surface, false, stockAngle(i), kNoTint);
}

} // namespace

void fnSetDrawingTrace(StringList* trace)
{
    gTrace = trace;
}

TDrawingTraceScope::TDrawingTraceScope(const std::string& line)
{
    // The line is added on entry, so the trace lists calls in the order they began, and a call
    // made inside another traced call leaves no line. The depth is raised with or without a list,
    // which keeps it balanced with the destructor if a list is installed in between.
    if (gTrace && gTraceDepth == 0)
        gTrace->append(line);
    ++gTraceDepth;
}

TDrawingTraceScope::~TDrawingTraceScope()
{
    --gTraceDepth;
}

const char* fnSurfaceTraceName(DrawSurface surface)
{
    return surface == DrawSurface::MainWindow ? "window" : "back";
}

// ---------------------------------------------------------------------------------------------
// The engine's calls.

void fnDrawPileByName(std::string_view name, TPileKind kind, int index, DrawSurface surface)
{
    // The scope must be a named object: a temporary would end at once, and traced calls made
    // further down would then add lines of their own.
    const TDrawingTraceScope trace("fnDrawPileByName " + std::string(name) + " "
        + std::to_string(static_cast<int>(kind)) + " " + std::to_string(index) + " "
        + fnSurfaceTraceName(surface));
    fnDrawPile(name, kind, index, surface, fnPileCardLeft(name, index, 0, false),
        fnPileCardTop(name, index, 0, false), kNoTint);
}

void fnEraseGridCard(int code)
{
    const TDrawingTraceScope trace("fnEraseGridCard " + std::to_string(code));
    int left = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
    // fnFindCardRect fills bottom before right, while TRect takes right before bottom; mind the
    // swap when touching either. A card that is not found erases nothing, though its trace line
    // has been written.
    if (fnFindCardRect(code, left, top, bottom, right)) {
        fnEraseTableRect(DrawSurface::BackBuffer, {left, top, right, bottom});
        fnEraseTableRect(DrawSurface::MainWindow, {left, top, right, bottom});
    }
}

// ---------------------------------------------------------------------------------------------
// Single piles.

void fnDrawPile(
    std::string_view name, TPileKind kind, int pileIndex, DrawSurface surface, int x, int y, int tint)
{
    // The kind that steers everything below is worked out from the name, so the name has to be
    // right even when the caller knows the kind.
    const TPileKind pileKind = pileKindOfName(name);
    // The waste is 1 whatever index came in; otherwise index 2 means the third pile and any other
    // the stock. Other kinds do not use this value.
    const int stockIndex = pileKind == TPileKind::Waste ? 1 : (pileIndex == 2 ? 2 : 0);
    // A foundation that holds the player's selection shows no card of its own.
    const bool shown = pileKind != TPileKind::Foundation || !fnFoundationLineShown(pileIndex).empty();
    // 0 stands for an empty pile, for a foundation whose cards are not shown and for no game at
    // all; all three take the empty-pile path.
    const int top = gMainGame && shown
        ? gMainGame->TopCardOfPile(name, pileKind == TPileKind::Stock ? stockIndex : pileIndex)
        : 0;
    if (pileKind == TPileKind::Stock || pileKind == TPileKind::Waste) {
        const std::string& line = fnStockGroupLine(stockIndex);
        if (top == 0) {
            // The edge the pile showed while it held cards goes with its last card.
            fnDrawPileDepth(surface, 0, stockIndex, 0);
            // The call above, given length 0, has put the stored position back to the layout
            // position, so the marker is not shifted by an earlier thickness. The x and y passed
            // in are not used for the stock group.
            fnDrawEmptyPile(fnStockGroupKind(stockIndex), stockX(stockIndex), stockY(stockIndex), -1, surface,
                stockAngle(stockIndex), tint);
            return;
        }
        // Must precede the card: it stores the shifted position that drawStockGroupTop reads.
        fnDrawPileDepth(surface, 0, stockIndex, static_cast<int>(line.size()));
        const bool faceDown = fnIsCardFaceDown(top);
        // A face-down waste card shows its back whatever the rules say. In the other cases the
        // pile's parameter alone decides, not the side the card lies on.
        drawStockGroupTop(stockIndex, top, surface,
            faceDown && pileKind == TPileKind::Waste ? true : stockGroupShowsBack(stockIndex));
        return;
    }
    if (top == 0) {
        if (pileKind == TPileKind::Foundation)
            fnDrawEmptyPile(pileKind, x, y, pileIndex, surface, foundationAngle(pileIndex), tint);
        else if (pileKind == TPileKind::Reserve)
            fnDrawEmptyPile(pileKind, x, y, pileIndex, surface, reserveAngle(pileIndex), tint);
        return;
    }
    // Backs of these piles are drawn at the x and y passed in, with no angle, tint or thickness
    // edge.
    if (fnIsCardFaceDown(top)) {
        if (pileKind == TPileKind::Tableau || pileKind == TPileKind::Foundation
            || pileKind == TPileKind::Reserve)
            fnDrawCardBack(x, y, gCardHeight, pileKind, pileIndex, surface, false);
        return;
    }
    switch (pileKind) {
    case TPileKind::Tableau:
        // The clamp keeps the index inside the angle table; an index beyond its ends takes the
        // nearest entry.
        fnDrawCardFace(top, x, y, pileKind, pileIndex, surface, false,
            gFilaAngle[static_cast<std::size_t>(std::clamp(pileIndex, 0, kTableauPositionCount - 1))], tint);
        break;
    case TPileKind::Reserve:
        fnDrawCardFace(top, x, y, pileKind, pileIndex, surface, false, reserveAngle(pileIndex), tint);
        break;
    case TPileKind::Foundation: {
        // Fan styles 2 and 7 draw no thickness edge, so the stored position stays as it was.
        const bool depth
            = gGameRules[Rule::FoundationFanStyle] != 2 && gGameRules[Rule::FoundationFanStyle] != 7;
        const std::string& line = fnFoundationLineShown(pileIndex);
        if (depth)
            fnDrawPileDepth(surface, 5, pileIndex, static_cast<int>(line.size()));
        // Read after fnDrawPileDepth, which may just have moved it; the x and y passed in would
        // miss the shift.
        const int fx = foundationX(pileIndex);
        const int fy = foundationY(pileIndex);
        fnDrawCardFace(top, fx, fy, pileKind, pileIndex, surface, depth, foundationAngle(pileIndex), tint);
        // The rectangle is that of an upright card, so a rotated foundation is left out.
        if (fnLineCardCount(line) == 1 && foundationAngle(pileIndex) == 0)
            fnCutCardCornersOnBoth(fx, fy, fx + gCardWidth, fy + gCardHeight);
        break;
    }
    default:
        break;
    }
    (void)kind;
}

// x and y are references, so a position looked up here goes back to the caller. One coordinate
// below -999 replaces both: x = -1000 with y = 40 loses the 40 as well. For the stock the name is
// fixed, but the index is still passed on, and 2 selects the third pile.
void fnDrawPileOfKind(TPileKind kind, int pileIndex, DrawSurface surface, int& x, int& y, int tint)
{
    const std::string name
        = kind == TPileKind::Stock ? kStockPile.Name() : TPileRef {kind, pileIndex}.PaddedName();
    if (x < -999 || y < -999) {
        x = fnPileCardLeft(name, pileIndex, 0, false);
        y = fnPileCardTop(name, pileIndex, 0, false);
    }
    fnDrawPile(name, kind, pileIndex, surface, x, y, tint);
}

// x and y appear in the trace line alone; they do not reach the drawing call.
void fnRedrawPileByName(std::string_view name, int x, int y, DrawSurface surface)
{
    const TDrawingTraceScope trace("fnRedrawPileByName " + std::string(name) + " " + std::to_string(x) + " "
        + std::to_string(y) + " " + fnSurfaceTraceName(surface));
    fnRedrawPileCards(name, surface);
}

// ---------------------------------------------------------------------------------------------
// Thickness edges.

int fnPileDepthPixels(int cardCount, int group)
{
    const int cap = group == 0 ? kStockEdgeMax : kFoundationEdgeMax;
    int depth = 0;
    // The division drops its remainder, so the steps come at multiples of 14: 13 cards give 2, 14
    // give 4 and 52 give 52 / 14 * 2 + 2 = 8. At 98 cards the stock group reaches its limit of 16.
    if (cardCount == 2)
        depth = 2;
    else if (cardCount > 2)
        depth = cardCount / 14 * 2 + 2;
    return std::min(depth, cap);
}

void fnDrawPileDepth(std::optional<DrawSurface> surface, int group, int pileIndex, int length)
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    // This return comes before the position is stored, so while the flag is set foundations keep
    // the position they have.
    if (group == 5 && game.RotatedFoundations == 1)
        return;
    const bool stock = group == 0;
    const int cap = stock ? kStockEdgeMax : kFoundationEdgeMax;
    // A line holds three characters per card, so 156 characters are 52 cards.
    const int depth = fnPileDepthPixels(length / 3, group);
    const int baseX = stock ? fnStockBaseX(pileIndex) : fnFoundationBaseX(pileIndex);
    const int baseY = stock ? fnStockBaseY(pileIndex) : fnFoundationBaseY(pileIndex);
    // The position is worked out from the layout base, not from the stored value, so repeated
    // calls do not add up. With base x 100 and 52 stock cards it becomes 92 every time; y also
    // takes the scroll offset.
    if (stock) {
        game.SetStockX(pileIndex, baseX - depth);
        game.SetStockY(pileIndex, baseY - depth + game.ScrollOffset);
    } else {
        game.SetFoundationX(pileIndex, baseX - depth);
        game.SetFoundationY(pileIndex, baseY - depth + game.ScrollOffset);
    }
    // The position has been stored by now, even for a caller without a surface; an unplaced pile
    // just gets nothing drawn.
    if (!surface || !fnIsPlacedPosition(baseX) || !fnIsPlacedPosition(baseY))
        return;

    // The edge is composed off screen over the bare table under it, then put on the surface with one copy.
    // The whole area an edge can cover is redrawn even when the pile now shows none, so that the edge of a
    // pile that was taller does not stay on the table once cards leave it.
    const bool faces = !stock || !stockGroupShowsBack(pileIndex);
    QImage card(gCardWidth, gCardHeight, kBitmap24Format);
    // When the face image is missing, the back stands in for it, so the card image is filled in
    // either case before it is used.
    if (faces && !fnStackFaceImage().isNull())
        card = fnStackFaceImage();
    else
        fnDrawCardBack(0, 0, gCardHeight, TPileKind::None, -1, card, true);

    QImage& target = fnSurfaceImage(*surface);
    // A table without a window (the headless tools) has no surface to draw the edge on.
    if (target.isNull())
        return;
    const int offset = fnSurfaceOffsetY(*surface);
    // The area starts `cap` pixels up-left of the layout base, so a card at the base lies at (cap,
    // cap) inside the work image.
    const QRect work(baseX - cap, baseY - cap + offset, gCardWidth + cap, gCardHeight + cap);
    QImage& depthWork = game.DepthEdgeImage;
    // The work image is kept in the game object and made anew when the size changes. Filling it
    // with black removes the previous pile and leaves black wherever the background does not
    // reach.
    if (depthWork.size() != work.size())
        depthWork = QImage(work.size(), kBitmap24Format);
    depthWork.fill(Qt::black);
    {
        QPainter painter(&depthWork);
        // The background is read in table coordinates: the surface's own offset is taken off and
        // the scroll position added. At scroll position 40, row 100 of the window and row 140 of
        // the back buffer both read background row 140.
        painter.drawImage(
            QPoint(0, 0), gBackgroundBitmap, work.translated(0, fnTableScrollPosition() - offset));
    }
    const int corner = std::max(2, gCardWidth / 12);
    const int layers = depth / 2;
    QImage layer = card;
    const QRect cardRect(0, 0, gCardWidth, gCardHeight);
    for (int i = 0; i < layers; ++i) {
        // Layers go from the bottom of the stack upwards, two pixels up-left each time. With cap
        // 16 and depth 8 the four layers lie at 16, 14, 12 and 10.
        const int lx = cap - 2 * i;
        const QRect placed(lx, lx, gCardWidth, gCardHeight);
        // A fresh copy for each layer keeps any change the corner drawing makes to it out of the
        // next one; QImage shares the pixels until one copy is written.
        layer = card;
        fnBlitRoundedCorners(depthWork, placed, layer, cardRect, 10, 1);
        QPainter painter(&depthWork);
        // Just the lower and right strips are painted, since the next card up-left covers the
        // rest.
        painter.drawImage(
            QPoint(lx, lx + gCardHeight - corner), layer, QRect(0, gCardHeight - corner, gCardWidth, corner));
        painter.drawImage(
            QPoint(lx + gCardWidth - corner, lx), layer, QRect(gCardWidth - corner, 0, corner, gCardHeight));
    }
    // An empty pile shows its marker on the bare table, so no card goes under it.
    if (length >= 3) {
        // Continues the row of layers: 16 - 2 * 4 = 8 in that example. On the surface this is base
        // - 8, exactly the position stored above, so the top card the caller draws next covers
        // this one.
        const int whole = cap - 2 * layers;
        layer = card;
        fnBlitRoundedAll(depthWork, QRect(whole, whole, gCardWidth, gCardHeight), layer, cardRect);
        QPainter painter(&depthWork);
        painter.drawImage(QPoint(whole, whole), layer);
    }
    {
        QPainter painter(&target);
        painter.drawImage(work.topLeft(), depthWork);
    }
    // The area already contains the surface's offset, so it fits the image it is reported for.
    fnImageChanged(target, work);
}

void fnCheckRotatedFoundations()
{
    if (!gMainGame)
        return;
    bool rotated = false;
    // The rule's count is limited by the number of foundation piles, so a larger value cannot ask
    // for a pile that does not exist. Run this whenever angles change and before foundation edges
    // are drawn, as fnDrawPileDepth relies on the result.
    for (int i = 0; i < gGameRules[Rule::FoundationCount] && i < kFoundationPileCount; ++i)
        rotated = rotated || gMainGame->GetFoundationAngle(i) != 0;
    gMainGame->RotatedFoundations = rotated ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Fits check.

void fnCheckCardFitsTable(int x, int y, bool& cardOutside)
{
    // With a card 72 wide and a client width of 800, x = 764 still fits (764 + 36 = 800) and 765
    // does not. Scrolling is no excuse here, so this test comes first and settles the matter.
    if (x + gCardWidth / 2 > fnClientWidth()) {
        cardOutside = true;
        return;
    }
    // Without a status bar the client's lower edge takes its place.
    const int statusTop
        = gMainGame && gMainGame->StatusBar ? gMainGame->StatusBar->GetTop() : fnClientHeight();
    const bool canScroll = gMainGame && gMainGame->ScrollBar && gMainGame->ScrollBar->TableCanScroll();
    // The card must pass the client's lower edge and have its middle below the status bar's top.
    // With height 96, client height 600 and status bar at 580, y = 532 passes (its middle is at
    // 580) and 533 is flagged, unless the table can scroll.
    if (y + gCardHeight > fnClientHeight() && y + gCardHeight / 2 > statusTop && !canScroll)
        cardOutside = true;
}
