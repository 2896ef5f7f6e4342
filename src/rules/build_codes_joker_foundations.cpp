// Build-rule codes of foundations that take jokers: a joker stands for the card its place in the
// sequence asks for. Code 72 keeps jokers off empty foundations, code 75 lets one start a foundation.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>
#include <string>

namespace {

constexpr int kJokerRank = 100;
// A start rank that the first card played to any foundation sets for all of them.
constexpr int kStartRankFromFirstCard = -2;

bool isJoker(int card)
{
    return card > 0 && fnCardRank(card) == kJokerRank;
}

int slotCode(const std::string& line, int slot)
{
    return fnPileSlotCode(line, slot);
}

// The base rank of the foundation: its start rank, or, for a start rank of -2, the rank the first
// foundation holding a card began with (a joker at the bottom standing for one below the card above it;
// a foundation holding only a joker is passed over); -2 while no foundation tells.
int baseRank(int foundation)
{
    const int start = fnFoundationStartRank(foundation);
    if (start != kStartRankFromFirstCard)
        return start;
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const std::string& line = gDestPiles.line(f);
        const int count = fnPileSlotCount(line);
        if (count == 0)
            continue;
        const int bottom = slotCode(line, 0);
        if (!isJoker(bottom))
            return fnCardRank(bottom);
        if (count > 1)
            return fnCardRank(slotCode(line, 1)) - 1;
    }
    return kStartRankFromFirstCard;
}

// The rank the lowest joker of the foundation stands for; 0 when it holds no joker.
int lowestJokerStandsFor(const std::string& line, int base)
{
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        if (isJoker(slotCode(line, slot)))
            return slot == 0 ? base : fnCardRank(slotCode(line, slot - 1)) + 1;
    }
    return 0;
}

bool jokerFoundationFits(const TPlaceQuery& q)
{
    const std::string& line = gDestPiles.line(q.PileIndex);
    const int base = baseRank(q.PileIndex);
    const int m = q.movingRank();
    const bool kingWraps = fnFoundationStartRank(q.PileIndex) != kAce;
    if (q.targetEmpty())
        return base == kStartRankFromFirstCard || m == base;
    if (!isJoker(q.TargetTopCard)) {
        if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
            return false;
        if (fnIsOneUp(q.targetRank(), m) || (kingWraps && fnIsAceOnKing(q.targetRank(), m)))
            return true;
        const int standsFor = lowestJokerStandsFor(line, base);
        return standsFor != 0 && m == standsFor;
    }
    const int count = fnPileSlotCount(line);
    if (count == 1)
        return base == kStartRankFromFirstCard || (base > 0 && (m == base || m == base + 1));
    const int below = slotCode(line, count - 2);
    const int c = fnCardRank(below);
    if (!fnSameSuit(below, q.MovingCard))
        return false;
    return m == c + 1 || m == c + 2 || (kingWraps && c == kKing && (m == 2 || m == kAce));
}

TRuleOutcome jokerFoundation(const TPlaceQuery& q)
{
    if (isJoker(q.MovingCard))
        return fnDecided(!q.targetEmpty() || q.BuildRuleCode == 75);
    const bool fits = jokerFoundationFits(q);
    if (fits && gGameRules[Rule::FoundationCount] == 4)
        return fnDecided(fnFoundationRowSuitsDiffer(0, 1, 2, 3, q.MovingCard, q.PileIndex));
    return fnDecided(fits);
}

constexpr std::array kRows {
    TBuildRuleEntry {72, jokerFoundation},
    TBuildRuleEntry {75, jokerFoundation},
};

} // namespace

std::span<const TBuildRuleEntry> fnJokerFoundationRules()
{
    return kRows;
}
