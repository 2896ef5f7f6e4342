/*
 * Values five cards as a poker hand by reducing them to sorted ranks and a test for a single suit.
 * One-suit hands are settled first; the others are tried as a straight and then judged by how
 * often their ranks repeat. The order of the cards passed in does not matter, and nothing is kept
 * between calls.
 */
#include "rules/poker_hands.h"

#include "foundation/card_codes.h"

#include <algorithm>

namespace {

using Ranks = std::array<int, 5>;

// Name points to a string literal, so a copy of a Hand stays valid after classify returns.
struct Hand {
    const char* Name;
    int Points;
};

constexpr Hand kRoyalFlush {"Royal Flush", 100};
constexpr Hand kStraightFlush {"Straight Flush", 75};
constexpr Hand kFourOfAKind {"Four of a Kind", 50};
constexpr Hand kFullHouse {"Full House", 25};
constexpr Hand kFlush {"Flush", 20};
constexpr Hand kStraight {"Straight", 15};
constexpr Hand kThreeOfAKind {"Three of a Kind", 10};
constexpr Hand kTwoPair {"Two Pair", 5};
constexpr Hand kOnePair {"One Pair", 2};
constexpr Hand kNothing {"", 0};

// The ace has rank 1 and sorts to the front, so isConsecutive fails on this run and it needs a
// comparison of its own.
constexpr Ranks kAceHigh {1, 10, 11, 12, 13};
// The runs that turn the corner from King to Ace, sorted.
constexpr std::array<Ranks, 3> kCornerRuns {{{1, 2, 11, 12, 13}, {1, 2, 3, 12, 13}, {1, 2, 3, 4, 13}}};

// Needs sorted ranks; a repeated rank fails too, since 4, 4 is not a step of one.
bool isConsecutive(const Ranks& sorted)
{
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] != sorted[i - 1] + 1)
            return false;
    }
    return true;
}

bool isCornerRun(const Ranks& sorted)
{
    return std::find(kCornerRuns.begin(), kCornerRuns.end(), sorted) != kCornerRuns.end();
}

Hand classify(const std::array<int, 5>& cards)
{
    Ranks ranks {};
    std::transform(cards.begin(), cards.end(), ranks.begin(), [](int card) { return fnCardRank(card); });
    std::sort(ranks.begin(), ranks.end());
    const int suit = fnCardSuit(static_cast<std::int16_t>(cards[0]));
    const bool oneSuit = std::all_of(
        cards.begin(), cards.end(), [suit](int card) { return fnCardSuit(static_cast<std::int16_t>(card)) == suit; });

    // Every one-suit hand returns from this block, so repeated ranks are not counted in it: five
    // hearts containing a pair score 20 as a flush.
    if (oneSuit) {
        if (ranks == kAceHigh)
            return kRoyalFlush;
        if (isConsecutive(ranks) || isCornerRun(ranks))
            return kStraightFlush;
        return kFlush;
    }
    if (ranks == kAceHigh || isConsecutive(ranks))
        return kStraight;

    // How often each card's rank occurs in the hand: a pair shows as two 2s, three of a kind as three 3s.
    std::array<long, 5> counts {};
    // Ranks 7 7 7 9 9 give counts 3 3 3 2 2: the highest is 3, and two 2s halved make one pair, so
    // the hand is a full house.
    std::transform(ranks.begin(), ranks.end(), counts.begin(),
        [&ranks](int rank) { return std::count(ranks.begin(), ranks.end(), rank); });
    const long most = *std::max_element(counts.begin(), counts.end());
    const long pairs = std::count(counts.begin(), counts.end(), 2) / 2;
    if (most == 4)
        return kFourOfAKind;
    if (most == 3)
        return pairs == 1 ? kFullHouse : kThreeOfAKind;
    if (pairs == 2)
        return kTwoPair;
    if (pairs == 1)
        return kOnePair;
    return kNothing;
}

} // namespace

int fnScorePokerHand(const std::array<int, 5>& cards, std::string& handName)
{
    const Hand hand = classify(cards);
    handName = hand.Name;
    return hand.Points;
}
