/*
 * Refills grid places from the waste or the stock, after a matching pair of piles has been
 * discarded or after cards have dropped down their columns. Cards that move here leave their pile
 * line before the animation and join the new line after it, so the board does not show them twice.
 * Both paths meet in fnRefillTableauPileFromStock, which hands the card to the move executor; its
 * follow-ups can call back into the collapse, so a flag guards that.
 */
#include "play/rows/grid_refills.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"

#include <string>

namespace {

// Places are numbered row by row: place = row * 5 + column, so the top row is 0 to 4 and the
// bottom row 15 to 19.
constexpr int kCollapseColumns = 5;
constexpr int kCollapseRows = 4;

// Set while the grid collapses: the refills end in the move executor's follow-ups, which would start the
// collapse again over the lines it is changing.
bool gCollapsing = false;

bool holdsCard(int pile)
{
    return !gFilaPiles.line(pile).empty();
}

bool ranksMatch(const std::string& a, const std::string& b)
{
    const int slots = fnPileSlotCount(a);
    // Empty and one-card piles stop here, so two empty piles do not count as a match.
    if (slots < 2 || slots != fnPileSlotCount(b))
        return false;
    for (int k = 0; k < slots; ++k) {
        if (fnCardRank(fnPileSlotCode(a, k)) != fnCardRank(fnPileSlotCode(b, k)))
            return false;
    }
    return true;
}

void redrawTableau(int n)
{
    const int x = fnTableauX(n);
    const int y = fnTableauY(n);
    const TRect area {x, y, x + gCardWidth, y + gCardHeight};
    fnEraseTableRect(DrawSurface::BackBuffer, area);
    fnRedrawPileByName(fnTableauPile(n).Name(), 0, 0, DrawSurface::BackBuffer);
    fnInvalidateMainRect(area);
}

void redrawThirdStock()
{
    fnDrawPileByName(
        fnPileWord(TPileKind::Stock), TPileKind::ThirdStock, kThirdStockLine, DrawSurface::BackBuffer);
    if (gMainGame) {
        const int x = gMainGame->GetStockX(kThirdStockLine);
        const int y = gMainGame->GetStockY(kThirdStockLine);
        fnInvalidateMainRect(TRect {x - 16, y - 16, x + gCardWidth + 16, y + gCardHeight + 16});
    }
}

} // namespace

void fnDiscardMatchingTableauPiles()
{
    const int piles = fnTableauPilesInPlay();
    for (int i = 0; i < piles; ++i) {
        for (int j = 0; j < piles; ++j) {
            if (i == j || !ranksMatch(gFilaPiles.line(i), gFilaPiles.line(j)))
                continue;
            fnAutomaticPause(100);
            // A match holds in both directions, so the first hit has i below j. The lower pile is
            // discarded and refilled completely before the higher one, and so draws first from the
            // waste or stock.
            fnDiscardTableauPileAndRefill(std::min(i, j));
            fnDiscardTableauPileAndRefill(std::max(i, j));
            return;
        }
    }
}

void fnDiscardTableauPileAndRefill(int n)
{
    const int toX = gMainGame ? gMainGame->GetStockX(kThirdStockLine) : 0;
    const int toY = gMainGame ? gMainGame->GetStockY(kThirdStockLine) : 0;
    // The top code is read again after each removal, and the loop ends when the line is empty.
    // Cards 1, 2, 3 from the bottom up therefore reach the third stock pile as 3, 2, 1.
    for (int card = fnPileTopCode(gFilaPiles.line(n)); card > 0; card = fnPileTopCode(gFilaPiles.line(n))) {
        // The start point is read while the card is still in the line.
        const int fromX = fnPileCardLeft(fnTableauPile(n).Name(), n, 0, false);
        const int fromY = fnPileCardTop(fnTableauPile(n).Name(), n, 0, false);
        std::string line = gFilaPiles.line(n);
        line.resize(line.size() - 3);
        gFilaPiles.setLine(n, line);
        redrawTableau(n);
        fnAnimateCardMove(card, fromX, fromY, toX, toY, 1, TPileKind::ThirdStock, kThirdStockLine, false,
            false, false, true);
        fnAppendCardToPile(gMazzoPiles, kThirdStockLine, card, "1");
        redrawThirdStock();
    }
    fnRefillTableauPileFromStock(n);
}

void fnRefillTableauPileFromStock(int n)
{
    int source = kWasteLine;
    int card = fnPileTopCode(gMazzoPiles.line(kWasteLine));
    if (card <= 0) {
        source = kStockLine;
        card = fnPileTopCode(gMazzoPiles.line(kStockLine));
    }
    if (card <= 0 || gMainGame == nullptr)
        return;
    // The source line is not shortened here; `source` tells the move which line the card comes
    // from.
    fnMoveCardToPileAnimated(fnTableauPile(n).Name(), TPileKind::Tableau, n, gMainGame->GetStockX(source),
        gMainGame->GetStockY(source), card, source);
}

void fnMoveGridCardDown(int t, int s)
{
    // The whole line is copied before it is cleared and later replaces the line of t, so t must be
    // empty when this is called.
    const std::string moving = gFilaPiles.line(s);
    const int card = fnPileTopCode(moving);
    if (card <= 0)
        return;
    const int fromX = fnTableauX(s);
    const int fromY = fnTableauY(s);
    gFilaPiles.setLine(s, "");
    redrawTableau(s);
    fnAnimateCardMove(card, fromX, fromY, fnTableauX(t), fnTableauY(t), 0, TPileKind::Tableau, t, false,
        false, false, true);
    gFilaPiles.setLine(t, moving);
    redrawTableau(t);
}

void fnCollapseGridColumns()
{
    // A nested call returns at once, because the outer loops are still changing the lines.
    if (gCollapsing)
        return;
    gCollapsing = true;
    // For each row from the bottom up, an empty place pulls its column down by one place.
    for (int row = kCollapseRows - 1; row >= 1; --row) {
        for (int column = 0; column < kCollapseColumns; ++column) {
            const int place = row * kCollapseColumns + column;
            if (holdsCard(place))
                continue;
            // With only place 15 of column 0 empty, 10 moves to 15, 5 to 10 and 0 to 5, then 0 is
            // refilled. With 15 and 10 both empty, the cards from 5 and 0 drop one place each and
            // 15 stays empty.
            for (int below = place; below >= kCollapseColumns; below -= kCollapseColumns) {
                if (holdsCard(below - kCollapseColumns))
                    fnMoveGridCardDown(below, below - kCollapseColumns);
            }
            if (!holdsCard(column))
                fnRefillTableauPileFromStock(column);
        }
    }
    // Catches columns in which only the top place is empty, since the loop above skips them.
    for (int column = 0; column < kCollapseColumns; ++column) {
        if (!holdsCard(column))
            fnRefillTableauPileFromStock(column);
    }
    // Cleared only after the last refill, whose follow-ups could otherwise start a new collapse.
    gCollapsing = false;
}
