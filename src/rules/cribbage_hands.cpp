/*
 * Scores four cards and a starter by trying combinations of them. Fifteens and runs walk bit masks
 * in which each set bit picks one card, while pairs compare positions in the sorted list of ranks.
 * The fifteens and pairs functions return counts, which fnScoreCribbageHand turns into points; the
 * other parts are points already. Missing cards are left out of the rank list, and elsewhere they
 * are rejected by isMissing.
 */
#include "rules/cribbage_hands.h"

#include "foundation/card_codes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kFaceValue = 10;
constexpr int kFifteen = 15;

// Code 0 counts as missing too, not just the negative codes.
bool isMissing(int card)
{
    return card <= 0;
}

int suitOf(int card)
{
    return fnCardSuit(static_cast<std::int16_t>(card));
}

// The starter comes last; the flush test relies on the first four entries being the hand's own
// cards.
std::array<int, 5> allFive(const TCribbageCards& cards)
{
    return {cards.Cards[0], cards.Cards[1], cards.Cards[2], cards.Cards[3], cards.Starter};
}

// The ranks of the cards present, sorted ascending.
std::vector<int> presentRanks(const TCribbageCards& cards)
{
    std::vector<int> ranks;
    for (const int card : allFive(cards)) {
        if (!isMissing(card))
            ranks.push_back(fnCardRank(card));
    }
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// True when the ranks at the chosen positions (a bit mask over `ranks`) rise by one each.
bool isRun(const std::vector<int>& ranks, unsigned mask)
{
    int last = -1;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if ((mask & (1u << i)) == 0)
            continue;
        if (last >= 0 && ranks[i] != last + 1)
            return false;
        last = ranks[i];
    }
    return true;
}

// Each pass clears the lowest set bit, so the loop runs once per chosen card.
int bitCount(unsigned mask)
{
    int n = 0;
    for (; mask != 0; mask &= mask - 1)
        ++n;
    return n;
}

} // namespace

int fnCribbageFifteens(const TCribbageCards& cards)
{
    const std::array<int, 5> five = allFive(cards);
    int count = 0;
    // Masks 1 to 31 cover each non-empty choice of five cards. For 5, 5, 5, Jack and a starter 5,
    // the Jack pairs with each 5 (4 ways) and three 5s add up in 4 ways, making 8.
    for (unsigned mask = 1; mask < (1u << five.size()); ++mask) {
        if (bitCount(mask) < 2)
            continue;
        int sum = 0;
        bool complete = true;
        for (std::size_t i = 0; i < five.size(); ++i) {
            if ((mask & (1u << i)) == 0)
                continue;
            // A missing card disqualifies the whole combination, whatever the other cards add up
            // to.
            complete = complete && !isMissing(five[i]);
            sum += std::min(fnCardRank(five[i]), kFaceValue);
        }
        if (complete && sum == kFifteen)
            ++count;
    }
    return count;
}

int fnCribbagePairs(const TCribbageCards& cards)
{
    const std::vector<int> ranks = presentRanks(cards);
    int count = 0;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        for (std::size_t j = i + 1; j < ranks.size(); ++j)
            count += ranks[i] == ranks[j] ? 1 : 0;
    }
    return count;
}

int fnCribbageRuns(const TCribbageCards& cards)
{
    const std::vector<int> ranks = presentRanks(cards);
    // With no cards present this is 0, so neither mask loop runs and the result is 0.
    const unsigned all = (1u << ranks.size()) - 1;
    if (ranks.size() == 5 && isRun(ranks, all))
        return 5;
    // Four-card runs first; a three-card run inside a counted four-card run adds nothing.
    std::vector<unsigned> fours;
    for (unsigned mask = 1; mask <= all; ++mask) {
        if (bitCount(mask) == 4 && isRun(ranks, mask))
            fours.push_back(mask);
    }
    // Ranks 3, 4, 5, 5, 6 hold two four-card runs and score 8, as their three-card runs lie inside
    // them. Ranks 3, 3, 4, 4, 5 hold no four-card run but four three-card runs, and score 12.
    int points = 4 * static_cast<int>(fours.size());
    for (unsigned mask = 1; mask <= all; ++mask) {
        if (bitCount(mask) != 3 || !isRun(ranks, mask))
            continue;
        const bool inFour
            = std::any_of(fours.begin(), fours.end(), [mask](unsigned four) { return (four & mask) == mask; });
        points += inFour ? 0 : 3;
    }
    return points;
}

int fnCribbageFlush(bool handRules, const TCribbageCards& cards)
{
    const std::array<int, 5> five = allFive(cards);
    const int suit = suitOf(five[0]);
    // Rejecting missing cards here also covers a missing first card, whose suit would otherwise be
    // the yardstick.
    const auto sameSuit = [suit](int card) { return !isMissing(card) && suitOf(card) == suit; };
    if (!std::all_of(five.begin(), five.begin() + 4, sameSuit))
        return 0;
    if (sameSuit(cards.Starter))
        return 5;
    return handRules ? 4 : 0;
}

int fnCribbageNobs(const TCribbageCards& cards)
{
    if (isMissing(cards.Starter))
        return 0;
    const int suit = suitOf(cards.Starter);
    const bool nobs = std::any_of(cards.Cards.begin(), cards.Cards.end(),
        [suit](int card) { return !isMissing(card) && fnCardRank(card) == kJack && suitOf(card) == suit; });
    return nobs ? 1 : 0;
}

int fnCribbageHisHeels(int starter)
{
    return !isMissing(starter) && fnCardRank(starter) == kJack ? 2 : 0;
}

TCribbageScore fnScoreCribbageHand(bool handRules, const TCribbageCards& cards)
{
    TCribbageScore score;
    score.Fifteens = 2 * fnCribbageFifteens(cards);
    score.Pairs = 2 * fnCribbagePairs(cards);
    score.Runs = fnCribbageRuns(cards);
    score.Flush = fnCribbageFlush(handRules, cards);
    // Both can apply to one hand, because nobs looks at the four cards and his heels at the
    // starter.
    score.Nobs = fnCribbageNobs(cards) + (handRules ? fnCribbageHisHeels(cards.Starter) : 0);
    return score;
}
