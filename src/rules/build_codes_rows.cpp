// Build-rule codes of games laid out in rows, where a card may move only when nothing lies between it
// and the edge of its row: rows of eight fed row by row, rows of ten opened from the middle, reserves in
// rows of five, and tableau piles that block the reserve or the pile behind them.

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/board_tests.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool allReservesEmpty()
{
    for (int r = 0; r < fnReservePilesInPlay(); ++r) {
        if (fnReserveCardCount(r) > 0)
            return false;
    }
    return true;
}

// A reserve card may leave only from the far end of its row of five.
bool reserveCardMayLeave(int card)
{
    const int reserve = fnReserveOf(card);
    return reserve < 0 || fnAreLaterReservesEmpty(reserve);
}

// Down in alternating colours. The step is read from the card codes: the moving card's rank must be that
// of the code just below the top card, which also puts a king on an ace of every suit but the first.
TRuleOutcome rule94(const TPlaceQuery& q)
{
    if (!reserveCardMayLeave(q.MovingCard))
        return fnDecided(false);
    if (q.targetEmpty()) {
        if (fnTableauPileOf(q.MovingCard) >= 0)
            return fnDecided(false);
        return fnDecided(fnLocateCard(q.MovingCard) != kLocationWaste || allReservesEmpty());
    }
    return fnDecided(!fnSameColourGroup(q.TargetTopCard, q.MovingCard)
        && q.movingRank() == fnCardRank(q.TargetTopCard - 1));
}

// Up in the suit from an ace; the step is read from the card codes as for 94, the next code's rank.
TRuleOutcome rule95(const TPlaceQuery& q)
{
    if (!reserveCardMayLeave(q.MovingCard))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == kAce);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && q.movingRank() == fnCardRank(q.TargetTopCard + 1));
}

// The foundations of the rows of eight take cards of the first row only, while the gap rule holds.
TRuleOutcome rule99(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if (source < 0 || source > 7)
        return fnDecided(false);
    const bool fits = q.targetEmpty()
        ? q.movingRank() == kAce
        : fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank());
    return fnDecided(fits && fnTableauGapsRuleOk());
}

// Rows of eight each fed from the row below, the last row from the waste.
TRuleOutcome rule100(const TPlaceQuery& q)
{
    const int row = q.PileIndex / 8;
    if (q.PileIndex < 0 || row > 3)
        return fnDecided(false);
    const int source = fnTableauPileOf(q.MovingCard);
    const bool fed
        = row == 3 ? fnLocateCard(q.MovingCard) == kLocationWaste : source >= 0 && source / 8 == row + 1;
    if (!fed)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(true);
    return fnDecided(!fnSameColourGroup(q.TargetTopCard, q.MovingCard)
        && fnIsOneDown(q.targetRank(), q.movingRank()) && fnTableauGapsRuleOk());
}

// Rows of ten worked from both ends: only free cards move, onto free piles; an empty row half reopens
// from its middle pile.
TRuleOutcome rule101(const TPlaceQuery& q)
{
    if (!fnIsCardFreeToMove(q.MovingCard))
        return fnDecided(false);
    const int p = q.PileIndex;
    if (q.targetEmpty()) {
        const int rowStart = p / 10 * 10;
        if (p - rowStart == 4 || p - rowStart == 5)
            return fnDecided(fnIsPileFreeInRowOfTen(p) && fnTableauCardCount(p) == 0);
        return fnDecided(false);
    }
    return fnDecided(fnIsPileFreeInRowOfTen(p) && fnSameSuit(q.TargetTopCard, q.MovingCard)
        && fnIsOneUpOrDownWithWrap(q.targetRank(), q.movingRank()));
}

// The direction every foundation builds in, read from the last foundation with two cards: 1 up, 0 down,
// -1 either while no foundation holds two cards.
int commonFoundationDirection()
{
    for (int f = fnFoundationPilesInPlay() - 1; f >= 0; --f) {
        const std::string& line = gDestPiles.line(f);
        if (fnPileSlotCount(line) < 2)
            continue;
        const int first = fnCardRank(fnPileSlotCode(line, 0));
        const int second = fnCardRank(fnPileSlotCode(line, 1));
        if (first == kKing && second == kAce)
            return 1;
        if (first == kAce && second == kKing)
            return 0;
        return first < second ? 1 : 0;
    }
    return -1;
}

// Free cards of the rows of ten to foundations that all build one way in their suit, with the wraps.
TRuleOutcome rule102(const TPlaceQuery& q)
{
    if (!fnIsCardFreeToMove(q.MovingCard) || !fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const int t = q.targetRank();
    const int m = q.movingRank();
    const int direction = commonFoundationDirection();
    const bool up = fnIsOneUp(t, m) || fnIsAceOnKing(t, m);
    const bool down = fnIsOneDown(t, m) || fnIsKingOnAce(t, m);
    return fnDecided((direction != 0 && up) || (direction != 1 && down));
}

// A tableau card is free when the reserve of its index or the pile below it is empty (first row), or a
// pile next to it in its column is empty (middle rows); the last row is always free.
bool freeInColumnsOfFour(int card)
{
    const int pile = fnTableauPileOf(card);
    if (pile < 0 || pile >= 32)
        return true;
    const bool belowEmpty = fnTableauCardCount(pile + 8) == 0;
    if (pile < 8)
        return belowEmpty || fnReserveCardCount(pile) == 0;
    return belowEmpty || fnTableauCardCount(pile - 8) == 0;
}

TRuleOutcome rule109(const TPlaceQuery& q)
{
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank())
        && freeInColumnsOfFour(q.MovingCard));
}

constexpr std::array kRows {
    TBuildRuleEntry {94, rule94},
    TBuildRuleEntry {95, rule95},
    TBuildRuleEntry {99, rule99},
    TBuildRuleEntry {100, rule100},
    TBuildRuleEntry {101, rule101},
    TBuildRuleEntry {102, rule102},
    TBuildRuleEntry {109, rule109},
};

} // namespace

std::span<const TBuildRuleEntry> fnRowRules()
{
    return kRows;
}
