#include "rendering/hit_tests.h"

#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "rendering/card_position.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"
#include "rendering/rotated_piles.h"

#include <algorithm>

namespace {

struct TPileArea {
    int Left;
    int Top;
    int Right;
    int Bottom;
    float Angle;

    bool spansX(int x) const { return x >= Left && x <= Right; }
    bool spansY(int y) const { return y >= Top && y <= Bottom; }
    bool holds(int x, int y) const { return spansX(x) && spansY(y); }

    // True when the rotated card covers a corner of the tested rectangle and the table shows
    // something at (x, y), the point that brought the rectangle into the pile's bounding box.
    bool rotatedCardAt(int x, int y, int left, int top, int right, int bottom) const
    {
        return fnTableShowsAt(x, y)
            && fnRBIC(gCardWidth, gCardHeight, Left, bottom, right, top, left, Top, Angle);
    }

    // The verdict for a single point inside the bounding rectangle.
    bool pointCounts(int x, int y) const { return Angle == 0.0f || rotatedCardAt(x, y, x, y, x, y); }
};

// The step of an edge walk: a third of the card's extent upright, 3 pixels over a rotated card. A card
// smaller than three pixels still walks forward.
int walkStep(int cardExtent, float angle)
{
    return angle == 0.0f ? std::max(1, cardExtent / 3) : 3;
}

} // namespace

bool fnCardRectsOverlap(int dragLeft, int dragTop, int dragRight, int dragBottom, int pileLeft, int pileTop,
    int pileRight, int pileBottom, float angle)
{
    const TPileArea pile {pileLeft, pileTop, pileRight, pileBottom, angle};
    const int corners[4][2]
        = {{dragLeft, dragTop}, {dragRight, dragBottom}, {dragRight, dragTop}, {dragLeft, dragBottom}};
    for (const auto& corner : corners) {
        if (!pile.holds(corner[0], corner[1]))
            continue;
        if (angle == 0.0f
            || pile.rotatedCardAt(corner[0], corner[1], dragLeft, dragTop, dragRight, dragBottom))
            return true;
    }

    const int centreX = dragLeft + (dragRight - dragLeft) / 2;
    const int centreY = dragTop + (dragBottom - dragTop) / 2;
    if (pile.holds(centreX, centreY) && pile.pointCounts(centreX, centreY))
        return true;

    if (pile.spansX(dragLeft) || pile.spansX(dragRight)) {
        const int x = pile.spansX(dragLeft) ? dragLeft : dragRight;
        const int step = walkStep(gCardHeight, angle);
        for (int y = dragTop; y <= dragBottom; y += step) {
            if (pile.spansY(y) && pile.pointCounts(x, y))
                return true;
        }
    }

    if (pile.spansY(dragTop) || pile.spansY(dragBottom)) {
        const int y = pile.spansY(dragTop) ? dragTop : dragBottom;
        const int step = walkStep(gCardWidth, angle);
        for (int x = dragLeft; x <= dragRight; x += step) {
            if (pile.spansX(x) && pile.pointCounts(x, y))
                return true;
        }
    }
    return false;
}

namespace {

// A search area of the point hit test, edges included.
struct TSearchArea {
    int Left;
    int Top;
    int Right;
    int Bottom;

    bool holds(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

TRect cardRectAt(int left, int top)
{
    return TRect {left, top, left + gCardWidth, top + gCardHeight};
}

int topCardOf(const std::string& line)
{
    return std::max(0, fnPileSlotCode(line, fnPileSlotCount(line) - 1));
}

// What a search found: the card, the pile and the card's rectangle.
struct THit {
    int Code = 0;
    std::string Name;
    TRect Rect {};
};

bool stockGroupHit(int x, int y, THit& hit)
{
    static constexpr std::string_view names[kStockPileCount]
        = {fnPileWord(TPileKind::Stock), fnPileWord(TPileKind::Waste), kThirdStockHitName};
    for (int i = 0; i < kStockPileCount; ++i) {
        const int left = fnFromGameObject([i](const TMainGame& g) { return g.GetStockX(i); });
        const int top = fnFromGameObject([i](const TMainGame& g) { return g.GetStockY(i); });
        if (TSearchArea {left, top, left + gCardWidth, top + gCardHeight}.holds(x, y)) {
            hit = THit {topCardOf(gMazzoPiles.line(i)), std::string(names[i]), cardRectAt(left, top)};
            return true;
        }
    }
    return false;
}

// Asks the pile for the card under the point. The pile is taken when a card was found, or with
// emptyPile set at the place of its top card.
bool pileCardHit(TPileKind kind, const std::string& line, int index, int x, int y, bool emptyPile, THit& hit)
{
    int cardX = 0;
    int cardY = 0;
    const int code = fnCardAtPointInPile(kind, line, index, emptyPile, cardY, cardX, y, x);
    const std::string name = TPileRef {kind, index}.Name();
    if (code > 0) {
        hit = THit {code, name, cardRectAt(cardX, cardY)};
        return true;
    }
    if (!emptyPile)
        return false;
    hit = THit {
        0, name, cardRectAt(fnPileCardLeft(name, index, 0, false), fnPileCardTop(name, index, 0, false))};
    return true;
}

// The area of tableau pile i searched for a pile of that kind; false for a kind that has none.
bool tableauArea(int i, int kind, int x, int y, TSearchArea& area)
{
    const std::string name = fnTableauPile(i).Name();
    const int left = fnTableauX(i);
    const int top = fnTableauY(i);
    switch (kind) {
    case 1:
    case 3:
    case 7:
    case 12:
    case 13:
        area = {left, top, left + gCardWidth, fnPileBottom(name)};
        return true;
    case 2:
    case 4:
    case 6:
        area = {left, top, fnPileCardLeft(name, i, 0, false) + gCardWidth, top + gCardHeight};
        return true;
    case 8:
        area = {x, y, x, y};
        return true;
    case 9: {
        const int lastSlot = std::max(0, fnPileSlotCount(gFilaPiles.line(i)) - 1);
        area = {left, top, fnTableauSlotX(lastSlot, i) + gCardWidth, top + gCardHeight};
        return true;
    }
    case 10:
        area = {fnPileCardLeft(name, i, 0, false), top, left + gCardWidth, top + gCardHeight};
        return true;
    default:
        return false;
    }
}

bool tableauHit(int x, int y, bool emptyPile, THit& hit)
{
    const int piles = std::clamp(static_cast<int>(gGameRules[Rule::TableauCount]), 0, kTableauPileCount);
    if (gGameRules[Rule::TableauFanStyle] == 4) {
        // A row overlaps the rows that follow it, so the later piles lie on top.
        for (int i = piles - 1; i >= 0; --i) {
            TSearchArea area {};
            if (tableauArea(i, 4, x, y, area) && area.holds(x, y)
                && pileCardHit(TPileKind::Tableau, gFilaPiles.line(i), i, x, y, emptyPile, hit))
                return true;
        }
        return false;
    }
    const bool passOver = gGameRules[Rule::GameId] == GameId::GapKeepingFans;
    for (int i = 0; i < piles; ++i) {
        TSearchArea area {};
        if (!tableauArea(i, fnTableauPileKind(i), x, y, area) || !area.holds(x, y))
            continue;
        if (pileCardHit(TPileKind::Tableau, gFilaPiles.line(i), i, x, y, emptyPile, hit))
            return true;
        if (!passOver)
            return false;
    }
    return false;
}

bool foundationHit(int x, int y, THit& hit)
{
    for (int i = 0; i < kFoundationPileCount; ++i) {
        const int left = fnFromGameObject([i](const TMainGame& g) { return g.GetFoundationX(i); });
        const int top = fnFromGameObject([i](const TMainGame& g) { return g.GetFoundationY(i); });
        if (top < kUnplacedY)
            continue;
        const std::string name = fnFoundationPile(i).Name();
        const std::string& line = fnFoundationLineShown(i);
        const int angle = fnPileAngle(TPileKind::Foundation, i);
        if (angle != 0) {
            TRect box {};
            if (gMainGame)
                gMainGame->GetFoundationRect(i, box);
            const TSearchArea area {
                left + box.Left, top + box.Top, left + box.Left + box.Right, top + box.Top + box.Bottom};
            if (area.holds(x, y) && fnTableShowsAt(x, y)
                && fnRBIC(
                    gCardWidth, gCardHeight, area.Left, y, x, y, x, area.Top, static_cast<float>(angle))) {
                hit = THit {topCardOf(line), name,
                    cardRectAt(
                        area.Left + (box.Right - gCardWidth) / 2, area.Top + (box.Bottom - gCardHeight) / 2)};
                return true;
            }
            continue;
        }
        const int style = gGameRules[Rule::FoundationFanStyle];
        TSearchArea area {};
        TRect rect {};
        if (style == 2 || style == 6) {
            const int cardLeft = fnPileCardLeft(name, i, 0, false);
            area = {left, top, cardLeft + gCardWidth, top + gCardHeight};
            rect = cardRectAt(cardLeft, top);
        } else {
            // Every other style shows its top card at the pile's lower edge.
            const int bottom = fnPileBottom(name);
            area = {left, bottom - gCardHeight, left + gCardWidth, bottom};
            rect = cardRectAt(left, bottom - gCardHeight);
        }
        if (area.holds(x, y)) {
            hit = THit {topCardOf(line), name, rect};
            return true;
        }
    }
    return false;
}

bool reserveHit(int x, int y, bool emptyPile, THit& hit)
{
    const int piles = std::clamp(static_cast<int>(gGameRules[Rule::ReserveCount]), 0, kReservePileCount);
    for (int i = 0; i < piles; ++i) {
        const std::string name = fnReservePile(i).Name();
        const int left = fnFromGameObject([i](const TMainGame& g) { return g.GetReserveX(i); });
        const int top = fnFromGameObject([i](const TMainGame& g) { return g.GetReserveY(i); });
        // Style 2 fans to the right; every other style is searched as a downward pile.
        const TSearchArea area = gGameRules[Rule::ReserveFanStyle] == 2
            ? TSearchArea {left, top, fnPileCardLeft(name, i, 0, false) + gCardWidth, top + gCardHeight}
            : TSearchArea {left, top, left + gCardWidth, fnPileBottom(name)};
        if (!area.holds(x, y)
            || !pileCardHit(TPileKind::Reserve, gAppoggPiles.line(i), i, x, y, emptyPile, hit))
            continue;
        // A found card is taken with every card above it, so its rectangle reaches down to the pile's
        // lower edge; where any single card of a reserve can be taken, the rectangle is that card alone.
        if (hit.Code > 0 && gGameRules[Rule::ReserveTakeRule] != -11)
            hit.Rect.Bottom = std::max(hit.Rect.Bottom, area.Bottom);
        return true;
    }
    return false;
}

} // namespace

int fnCardAtPoint(int x, int y, bool emptyPile, std::string& pileName, TRect& rect)
{
    THit hit;
    if (stockGroupHit(x, y, hit) || tableauHit(x, y, emptyPile, hit) || foundationHit(x, y, hit)
        || reserveHit(x, y, emptyPile, hit)) {
        pileName = hit.Name;
        rect = hit.Rect;
        return hit.Code;
    }
    pileName.clear();
    rect = TRect {};
    return 0;
}

bool fnIsCursorOverTable(int cursorX, int cursorY, int windowLeft, int windowTop, int windowWidth,
    int windowHeight, int clientHeight, int tableAreaTop)
{
    if (cursorX <= windowLeft || cursorX >= windowLeft + windowWidth)
        return false;
    if (cursorY <= windowTop + windowHeight - clientHeight + tableAreaTop)
        return false;
    return cursorY < windowTop + windowHeight;
}
