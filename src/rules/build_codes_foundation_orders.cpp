// Build-rule codes of foundations (and a few tableau piles) that follow unusual sequences: fixed orders
// that swing between the ends of the ranks, steps by position or by twos, foundations that open one
// after another, and foundations whose pairs must stay in step.

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/catalogue.h"
#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_code_tests.h"
#include "rules/build_rule.h"
#include "rules/query_steps.h"
#include "rules/rule_predicates.h"

#include <algorithm>
#include <array>

namespace {

bool foundationEmpty(int foundation)
{
    return fnFoundationCardCount(foundation) == 0;
}

// Foundations 0-3 or 4-7, the row of `foundation`, start with four different suits.
bool rowSuitsDiffer(int foundation, int card)
{
    const int first = foundation <= 3 ? 0 : 4;
    return fnFoundationRowSuitsDiffer(first, first + 1, first + 2, first + 3, card, -1);
}

// The rank a pile of `count` cards takes next in a fixed order whose first card is the pile's first.
template <std::size_t N> bool nextInOrder(const std::array<int, N>& order, int count, int rank)
{
    return count >= 1 && count <= static_cast<int>(N) && order[static_cast<std::size_t>(count - 1)] == rank;
}

// Codes whose own test ends in the generic rule: a game of the catalogue then builds up in suit, a
// customized game by the pile's own code and direction.
TRuleOutcome genericByGameKind(const TPlaceQuery& q)
{
    int id = 0;
    if (!fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id))
        id = 0;
    if (id < kFirstCustomGameId)
        return {false, false, 0, 1};
    return fnThenGeneric(q);
}

TRuleOutcome rule153(const TPlaceQuery& q)
{
    if (fnLocateCard(q.MovingCard) == kLocationThirdStock && fnGetFlag(kFlagGameInProgress))
        return fnDecided(false);
    return genericByGameKind(q);
}

// Tableau piles in two groups of four, each group started in four suits, that swing between the ends
// of the ranks: A K 2 Q 3 J ... from an Ace, K A Q 2 J 3 ... from a King.
TRuleOutcome rule155(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int start = fnTableauStartRank(pile);
    if (q.TargetTopCard < 0) {
        if (q.movingRank() != start)
            return fnDecided(false);
        std::string bottoms;
        const int first = pile / 4 * 4;
        for (int i = first; i < first + 4; ++i)
            bottoms += gFilaPiles.line(i).substr(0, 3);
        return fnDecided(fnPileSuitsDiffer(bottoms, q.MovingCard));
    }
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    constexpr std::array kFromAce {13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7};
    constexpr std::array kFromKing {1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7};
    const int count = fnTableauCardCount(pile);
    if (start == kAce)
        return fnDecided(nextInOrder(kFromAce, count, q.movingRank()));
    if (start == kKing)
        return fnDecided(nextInOrder(kFromKing, count, q.movingRank()));
    return fnDecided(false);
}

// Foundations in pairs: both members of a pair collect one suit, which no other foundation starts.
TRuleOutcome rule156(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int partner = pile % 2 == 0 ? pile + 1 : pile - 1;
    bool allowed = true;
    if (!foundationEmpty(partner))
        allowed = fnSameSuit(q.MovingCard, fnFoundationBottomCard(partner));
    if (allowed && foundationEmpty(pile)) {
        for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
            if (f != partner && !foundationEmpty(f) && fnSameSuit(fnFoundationBottomCard(f), q.MovingCard))
                allowed = false;
        }
    }
    if (!allowed)
        return fnDecided(false);
    return genericByGameKind(q);
}

// From the start rank in suit: K A J 2 10 3 9 4 8 5 7 6 Q.
TRuleOutcome rule162(const TPlaceQuery& q)
{
    if (q.TargetTopCard < 0)
        return fnDecided(q.movingRank() == fnFoundationStartRank(q.PileIndex));
    constexpr std::array kOrder {1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12};
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard)
        && nextInOrder(kOrder, fnFoundationCardCount(q.PileIndex), q.movingRank()));
}

// The piles of a row open one after another: each once the foundation before it holds 13 cards.
bool previousFoundationFull(int pile)
{
    return pile == 0 || fnFoundationCardCount(pile - 1) == 13;
}

TRuleOutcome rule164(const TPlaceQuery& q)
{
    const bool fits
        = foundationEmpty(q.PileIndex) ? q.movingRank() == kAce : fnIsOneUp(q.targetRank(), q.movingRank());
    return fnDecided(fits && previousFoundationFull(q.PileIndex));
}

TRuleOutcome rule165(const TPlaceQuery& q)
{
    if (!previousFoundationFull(q.PileIndex))
        return fnDecided(false);
    return fnDecided(fnTableauCardCount(q.PileIndex) == 0 || fnIsOneDown(q.targetRank(), q.movingRank()));
}

// Foundation 0 collects four cards of each rank in turn, the Ace after the four Kings.
TRuleOutcome rule173(const TPlaceQuery& q)
{
    int rank = fnCardRank(fnFoundationTopCard(0));
    if (fnFoundationCardCount(0) % 4 == 0) {
        ++rank;
        if (rank > kKing)
            rank %= kKing;
    }
    return fnDecided(q.movingRank() == rank);
}

TRuleOutcome rule176(const TPlaceQuery& q)
{
    const int start = fnFoundationStartRank(q.PileIndex);
    if (foundationEmpty(q.PileIndex))
        return fnDecided(q.movingRank() == start);
    return fnDecided(start == kKing ? fnIsOneDown(q.targetRank(), q.movingRank())
                                    : fnIsOneUp(q.targetRank(), q.movingRank()));
}

// An empty pile takes twice the rank of its reference card (less 13 above the King): the bottom card
// of foundation P for the first thirteen piles, of the tableau pile thirteen places back for the rest.
TRuleOutcome rule185(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (fnTableauCardCount(pile) > 0)
        return fnDecided(false);
    int reference = 0;
    if (pile <= 12) {
        reference = fnCardRank(fnFoundationBottomCard(pile));
    } else {
        if (fnTableauCardCount(pile - 13) == 0)
            return fnDecided(false);
        reference = fnCardRank(fnTableauBottomCard(pile - 13));
    }
    int doubled = 2 * reference;
    if (doubled > kKing)
        doubled -= kKing;
    return fnDecided(q.movingRank() == doubled);
}

// Up from the Aces (0-3) and down from the Kings (4-7) in colour, each row started two red, two black.
TRuleOutcome rule186(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (pile > 7)
        return fnDecided(false);
    const bool rising = pile <= 3;
    const bool sameColour = fnSameColourGroup(q.TargetTopCard, q.MovingCard);
    if (!foundationEmpty(pile)) {
        return fnDecided(sameColour
            && (rising ? fnIsOneUp(q.targetRank(), q.movingRank())
                       : fnIsOneDown(q.targetRank(), q.movingRank())));
    }
    if (q.movingRank() != (rising ? kAce : kKing))
        return fnDecided(false);
    const int first = rising ? 0 : 4;
    return fnDecided(fnFoundationRowColoursBalanced(first, first + 1, first + 2, first + 3, q.MovingCard));
}

// Each pile steps by its own count, 1 to 3, with the ranks running on past the King; in alternating
// colours.
TRuleOutcome rule188(const TPlaceQuery& q)
{
    if (q.TargetTopCard < 0)
        return fnDecided(false);
    constexpr std::array kSteps {1, 2, 2, 3, 3, 3, 1, 2, 2, 3, 3, 3, 1, 2, 2, 3, 3, 3};
    const int pile = q.PileIndex;
    const int step
        = pile >= 0 && pile < static_cast<int>(kSteps.size()) ? kSteps[static_cast<std::size_t>(pile)] : 0;
    return fnDecided(fnIsStepWithWrap(q.targetRank(), q.movingRank(), step)
        && !fnSameColourGroup(q.TargetTopCard, q.MovingCard));
}

// Up from the Aces to the 7 (0-3), down from the Kings to the 8 (4-7), in suit.
TRuleOutcome rule189(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (pile > 7)
        return fnDecided(false);
    const bool rising = pile <= 3;
    if (foundationEmpty(pile))
        return fnDecided(q.movingRank() == (rising ? kAce : kKing));
    if (q.targetRank() == (rising ? 7 : 8))
        return fnDecided(false);
    return fnDecided(rising ? fnUpInSuit(q) : fnDownInSuit(q));
}

// Up from the Aces (0-3) and down from the Kings (4-7) in suit, each row started in four suits; while
// the stock holds cards, most tableau piles feed one foundation each.
TRuleOutcome rule190(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (pile > 7)
        return fnDecided(false);
    const bool rising = pile <= 3;
    if (foundationEmpty(pile)) {
        return fnDecided(q.movingRank() == (rising ? kAce : kKing) && rowSuitsDiffer(pile, q.MovingCard));
    }
    if (!(rising ? fnUpInSuit(q) : fnDownInSuit(q)))
        return fnDecided(false);
    const int loc = fnLocateCard(q.MovingCard);
    if (fnStockCardCount() == 0 || !fnIsTableauLocation(loc))
        return fnDecided(true);
    // The foundation each tableau location feeds; -1 feeds any foundation, -2 none.
    constexpr std::array kFeeds {-1, 0, 1, 2, 3, -1, -1, 4, 5, 6, 7, -1};
    if (loc > static_cast<int>(kFeeds.size()))
        return fnDecided(false);
    const int feeds = kFeeds[static_cast<std::size_t>(loc - 1)];
    return fnDecided(feeds == -1 || feeds == pile);
}

// Rank sums of 7, 14 or 21; an empty pile P takes the rank P + 1.
TRuleOutcome rule199(const TPlaceQuery& q)
{
    if (q.TargetTopCard <= 0)
        return fnDecided(q.movingRank() == q.PileIndex + 1);
    const int sum = q.targetRank() + q.movingRank();
    return fnDecided(sum == 7 || sum == 14 || sum == 21);
}

// Down from the 6 (0-3) and up from the 7 (4-7), the two foundations of a column in one suit.
TRuleOutcome rule202(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    if (t == kAce || t == kQueen)
        return fnDecided(false);
    const int pile = q.PileIndex;
    const int column = pile <= 3 ? pile : pile - 4;
    if (!foundationEmpty(column) && !fnSameSuit(q.MovingCard, fnFoundationBottomCard(column)))
        return fnDecided(false);
    const int m = q.movingRank();
    if (pile <= 3)
        return fnDecided(q.TargetTopCard <= 0 ? m == 6 : fnIsOneDown(t, m));
    return fnDecided(q.TargetTopCard <= 0 ? m == 7 : fnIsOneUp(t, m));
}

// Down in suit from the start rank to the 2.
TRuleOutcome rule211(const TPlaceQuery& q)
{
    if (foundationEmpty(q.PileIndex))
        return fnDecided(q.movingRank() == fnFoundationStartRank(q.PileIndex));
    return fnDecided(q.targetRank() != 2 && fnDownInSuit(q));
}

// Aces only, in alternating colours.
TRuleOutcome rule212(const TPlaceQuery& q)
{
    if (q.movingRank() != kAce)
        return fnDecided(false);
    return fnDecided(foundationEmpty(q.PileIndex) || !fnSameColourGroup(q.TargetTopCard, q.MovingCard));
}

// Up in suit through the Queen to the Ace (the King left out), foundation P stopping at the rank P and
// foundation 0 at the Queen.
TRuleOutcome rule215(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    const bool next = t == kQueen ? m == kAce : fnIsOneUp(t, m);
    if (!next || !fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    return fnDecided(t != (q.PileIndex == 0 ? kQueen : q.PileIndex));
}

// Kings only, in suit; the four foundations from 12 start in four suits.
TRuleOutcome rule216(const TPlaceQuery& q)
{
    if (q.movingRank() != kKing)
        return fnDecided(false);
    if (!foundationEmpty(q.PileIndex))
        return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard));
    return fnDecided(fnFoundationRowSuitsDiffer(12, 13, 14, 15, q.MovingCard, -1));
}

// Cards of one rank in alternating colours, each foundation started in a suit foundation 12 began.
TRuleOutcome rule219(const TPlaceQuery& q)
{
    if (foundationEmpty(q.PileIndex)) {
        return fnDecided(q.movingRank() == fnFoundationStartRank(q.PileIndex) && !foundationEmpty(12)
            && fnSameSuit(fnFoundationBottomCard(12), q.MovingCard));
    }
    return fnDecided(q.movingRank() == q.targetRank() && !fnSameColourGroup(q.TargetTopCard, q.MovingCard));
}

// Steps of two with the ranks running on past the King; an empty pile takes an Ace.
TRuleOutcome rule242(const TPlaceQuery& q)
{
    if (q.targetRank() <= 0 && q.movingRank() == kAce)
        return fnDecided(true);
    return fnDecided(fnIsStepWithWrap(q.targetRank(), q.movingRank(), 2));
}

// Pile 0 as code 242; every other pile steps down by two, a King on a 2 and a Queen on an Ace.
TRuleOutcome rule243(const TPlaceQuery& q)
{
    if (q.PileIndex == 0)
        return rule242(q);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(m == t - 2 || (t == 2 && m == kKing) || (t == kAce && m == kQueen));
}

TRuleOutcome rule251(const TPlaceQuery& q)
{
    if (fnWasteCardCount() > 0)
        return fnDecided(false);
    return fnDecided(foundationEmpty(q.PileIndex) ? q.movingRank() == kAce : fnUpInSuit(q));
}

// Up from the Aces, in any suit in the first pass through the stock, in colour in the second and in
// suit from the third on.
TRuleOutcome rule254(const TPlaceQuery& q)
{
    if (foundationEmpty(q.PileIndex))
        return fnDecided(q.movingRank() == kAce);
    if (!fnIsOneUp(q.targetRank(), q.movingRank()))
        return fnDecided(false);
    const int pass = fnCurrentStockPass();
    if (pass <= 1)
        return fnDecided(true);
    if (pass == 2)
        return fnDecided(fnSameColourGroup(q.TargetTopCard, q.MovingCard));
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard));
}

// Hearts of a short deck (no 2 to 6), started from the lowest heart on top of a tableau pile.
TRuleOutcome rule262(const TPlaceQuery& q)
{
    constexpr int kHearts = 0;
    if (fnCardSuit(static_cast<std::int16_t>(q.MovingCard)) != kHearts)
        return fnDecided(false);
    const int m = q.movingRank();
    if (foundationEmpty(q.PileIndex)) {
        int lowest = 0;
        for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
            const int top = fnTableauTopCard(pile);
            if (top > 0 && fnCardSuit(static_cast<std::int16_t>(top)) == kHearts
                && (lowest == 0 || fnCardRank(top) < lowest))
                lowest = fnCardRank(top);
        }
        return fnDecided(lowest != 0 && m == lowest);
    }
    const int t = q.targetRank();
    return fnDecided(fnIsUpOrAceOnKing(t, m) || (t == kAce && m == 7));
}

TRuleOutcome rule268(const TPlaceQuery& q)
{
    constexpr int kClubs = 2;
    if (fnCardSuit(static_cast<std::int16_t>(q.MovingCard)) != kClubs)
        return fnDecided(false);
    return fnDecided(
        foundationEmpty(q.PileIndex) ? q.movingRank() == kAce : fnIsOneUp(q.targetRank(), q.movingRank()));
}

// A free card of a row of slots in a tableau pile: the slot next to it toward the middle is a gap or
// lies beyond the row. Foundations take any card first, then up with the Ace after the King.
TRuleOutcome rule280(const TPlaceQuery& q)
{
    const int loc = fnLocateCard(q.MovingCard);
    if (!fnIsTableauLocation(loc))
        return fnDecided(false);
    const std::string& row = gFilaPiles.line(loc - 1);
    bool isFree = false;
    for (int slot = 0; slot < fnPileSlotCount(row); ++slot) {
        if (fnPileSlotCode(row, slot) != q.MovingCard)
            continue;
        // Slots counted from 1: up to 7 the next slot lies toward the middle, from 8 the previous one.
        const int inward = slot + 1 <= 7 ? slot + 1 : slot - 1;
        isFree = inward >= fnPileSlotCount(row)
            || row.compare(static_cast<std::size_t>(inward) * 3, 3, "000") == 0;
        break;
    }
    if (!isFree)
        return fnDecided(false);
    const int count = fnFoundationCardCount(q.PileIndex);
    if (count == 0)
        return fnDecided(true);
    if (count > 13)
        return fnDecided(false);
    return fnDecided(fnIsUpOrAceOnKing(q.targetRank(), q.movingRank()));
}

constexpr std::array kRows {
    TBuildRuleEntry {153, rule153},
    TBuildRuleEntry {155, rule155},
    TBuildRuleEntry {156, rule156},
    TBuildRuleEntry {162, rule162},
    TBuildRuleEntry {164, rule164},
    TBuildRuleEntry {165, rule165},
    TBuildRuleEntry {173, rule173},
    TBuildRuleEntry {176, rule176},
    TBuildRuleEntry {185, rule185},
    TBuildRuleEntry {186, rule186},
    TBuildRuleEntry {188, rule188},
    TBuildRuleEntry {189, rule189},
    TBuildRuleEntry {190, rule190},
    TBuildRuleEntry {199, rule199},
    TBuildRuleEntry {202, rule202},
    TBuildRuleEntry {211, rule211},
    TBuildRuleEntry {212, rule212},
    TBuildRuleEntry {215, rule215},
    TBuildRuleEntry {216, rule216},
    TBuildRuleEntry {219, rule219},
    TBuildRuleEntry {242, rule242},
    TBuildRuleEntry {243, rule243},
    TBuildRuleEntry {251, rule251},
    TBuildRuleEntry {254, rule254},
    TBuildRuleEntry {262, rule262},
    TBuildRuleEntry {268, rule268},
    TBuildRuleEntry {280, rule280},
};

} // namespace

std::span<const TBuildRuleEntry> fnFoundationOrderRules()
{
    return kRows;
}
