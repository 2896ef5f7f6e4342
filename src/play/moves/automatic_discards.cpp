/*
 * Moves finished groups of cards from the tableau to the third stock pile. Both entry points check
 * the whole group before the first card leaves, so a group that falls short stays untouched. The
 * cards then go one by one through discard, and the piles are read afresh for each card because
 * every discard changes them.
 */
#include "play/moves/automatic_discards.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/own_moves.h"
#include "play/moves/tableau_fill.h"
#include "rendering/status_bar.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFourOfAKind = 4;
constexpr int kSequenceBuildCode = 69;
constexpr int kSequencePiles = 10;
// A joker on the first pile takes its rank from the first of the next four piles without one.
constexpr int kJokerLookAhead = 4;
// The piles after the sequence that are cleared near the end, and how many of them may still hold cards.
constexpr int kLatePilesFirst = 10;
constexpr int kLatePilesLast = 24;
constexpr int kLatePilesLimit = 8;

void discard(int card, bool counted)
{
    const std::string target = kThirdStockPile.Name();
    int x = 0;
    int y = 0;
    fnLandingPlace(target, x, y);
    fnMoveCardOnItsOwn(card, target, x, y, counted);
}

int firstCard(int index)
{
    return fnPileBottomCode(gFilaPiles.line(index));
}

// The rank the first pile stands for, or 0 when no card tells it.
int sequenceStartRank()
{
    const int first = firstCard(0);
    if (!fnIsJoker(first))
        return fnCardRank(first);
    for (int pile = 1; pile <= kJokerLookAhead; ++pile) {
        const int card = firstCard(pile);
        if (card <= 0 || fnIsJoker(card))
            continue;
        // Counts back one rank for each pile passed: with jokers on piles 0 and 1 and a five on
        // pile 2, two steps down give 3 as the start.
        int rank = fnCardRank(card);
        for (int step = 0; step < pile; ++step)
            rank = fnPrevRank(rank);
        return rank;
    }
    return 0;
}

bool sequenceComplete()
{
    int rank = sequenceStartRank();
    // No start rank means that neither the first pile nor the look-ahead gave one, and such a row
    // does not count as complete.
    if (rank == 0)
        return false;
    for (int pile = 1; pile < kSequencePiles; ++pile) {
        // The expected rank advances under a joker too, so the card after it must be two ranks
        // above the card before it.
        rank = fnNextRank(rank);
        const int card = firstCard(pile);
        if (!fnIsJoker(card) && fnCardRank(card) != rank)
            return false;
    }
    return true;
}

} // namespace

void fnDiscardTopFourOfAKind(int index)
{
    if (index < 0 || index >= fnTableauPilesInPlay())
        return;
    const std::string line = gFilaPiles.line(index);
    const int slots = fnPileSlotCount(line);
    if (slots < kFourOfAKind)
        return;
    const int rank = fnCardRank(fnPileSlotCode(line, slots - 1));
    for (int k = 1; k < kFourOfAKind; ++k) {
        if (fnCardRank(fnPileSlotCode(line, slots - 1 - k)) != rank)
            return;
    }
    // The top is read again each time round; the copy in `line` still shows the pile as it was
    // before the first discard.
    for (int k = 0; k < kFourOfAKind; ++k)
        discard(fnPileTopCode(gFilaPiles.line(index)), false);
    // The four discards are passed as uncounted, and this adds the single move for all of them.
    fnIncMoves();
}

void fnDiscardTenCardSequence()
{
    if (gGameRules[Rule::TableauBuildCode] != kSequenceBuildCode || fnTableauPilesInPlay() < kSequencePiles)
        return;
    for (int pile = 0; pile < kSequencePiles; ++pile) {
        if (fnPileSlotCount(gFilaPiles.line(pile)) != 1)
            return;
    }
    // The fill comes before the rank test, so both that test and the later count of occupied piles
    // see the tableau as the fill leaves it.
    fnFillEmptyTableaus();
    if (!sequenceComplete())
        return;
    for (int pile = 0; pile < kSequencePiles; ++pile)
        discard(firstCard(pile), false);

    // With exactly ten piles in play `last` is 9: both loops over the late piles are skipped, the
    // count stays 0 and the reserves are still cleared.
    const int last = std::min(kLatePilesLast, fnTableauPilesInPlay() - 1);
    int holding = 0;
    // Counting stops at the ninth occupied pile, which already settles the answer.
    for (int pile = kLatePilesFirst; pile <= last && holding <= kLatePilesLimit; ++pile)
        holding += gFilaPiles.line(pile).empty() ? 0 : 1;
    if (holding > kLatePilesLimit)
        return;
    for (int pile = kLatePilesFirst; pile <= last; ++pile) {
        if (!gFilaPiles.line(pile).empty())
            discard(firstCard(pile), true);
    }
    for (int reserve = 0; reserve < fnReservePilesInPlay(); ++reserve) {
        if (!gAppoggPiles.line(reserve).empty())
            discard(fnPileBottomCode(gAppoggPiles.line(reserve)), true);
    }
}
