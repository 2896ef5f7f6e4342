/*
 * Empties and refills a fifteen-place triangle in one go, through the shared move routines. Two
 * checks decide whether clearing may start; then the places are discarded in a fixed order, the
 * fill rule runs, and a reserve card may close the last base gap before the score is updated. A
 * flag keeps the sequence from nesting.
 */
#include "play/special/addition_triangle.h"

#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/special_discards.h"
#include "play/moves/tableau_fill.h"
#include "rules/score.h"

#include <array>

namespace {

constexpr int kPlaces = 15;
constexpr int kFeedingReserves = 3;
constexpr int kLastBasePlace = 4;
constexpr int kBaseFeedingReserve = 2;
// The places in the order they are cleared: the apex row first, then down to the base row.
constexpr std::array<int, kPlaces> kClearingOrder {14, 12, 13, 9, 10, 11, 5, 6, 7, 8, 0, 1, 2, 3, 4};

// A nested call could otherwise find stock, waste and reserves empty and start a second clearing
// inside the first.
bool gClearing = false;

bool anyPlaceEmpty()
{
    for (int place = 0; place < kPlaces; ++place) {
        if (gFilaPiles.line(place).empty())
            return true;
    }
    return false;
}

bool cardsLeftToFill()
{
    if (!gMazzoPiles.line(kStockLine).empty() || !gMazzoPiles.line(kWasteLine).empty())
        return true;
    for (int r = 0; r < kFeedingReserves; ++r) {
        if (!gAppoggPiles.line(r).empty())
            return true;
    }
    return false;
}

} // namespace

void fnClearFullTriangle()
{
    // Fourteen places held and one waste card left returns here; fourteen held with nothing left
    // goes on.
    if (gClearing || (anyPlaceEmpty() && cardsLeftToFill()))
        return;
    gClearing = true;
    fnAutomaticPause(100);
    for (const int place : kClearingOrder)
        fnDiscardFirstCardOfPile(place);
    fnFillEmptyTableaus();
    // Tested after the fill, which may already have put a card here.
    if (gFilaPiles.line(kLastBasePlace).empty())
        fnMoveReserveCardToTableau(kBaseFeedingReserve, kLastBasePlace);
    fnUpdateScore();
    gClearing = false;
}

void fnDiscardFirstCardOfPile(int n)
{
    const int card = fnPileBottomCode(gFilaPiles.line(n));
    if (card > 0)
        fnDiscardPileCardFaceDown(card, n, TPileKind::Tableau);
}

void fnMoveReserveCardToTableau(int r, int n)
{
    const int card = fnPileBottomCode(gAppoggPiles.line(r));
    if (card <= 0 || gMainGame == nullptr)
        return;
    fnMoveCardToPileAnimated(fnTableauPile(n).PaddedName(), TPileKind::Tableau, n, gMainGame->GetReserveX(r),
        gMainGame->GetReserveY(r), card, -1);
}
