#include "model/foundation_base_tests.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

int foundationsInPlay()
{
    return fnFoundationPilesInPlay();
}

int baseOf(int i)
{
    return fnPileBottomCode(gDestPiles.line(i));
}

int topOf(int i)
{
    return fnPileTopCode(gDestPiles.line(i));
}

// The suit 0..3 of a card; -1 for a joker, an empty place or anything that is not a card.
int suitOf(int code)
{
    if (code < 1 || code > 212)
        return -1;
    return fnCardSuit(static_cast<std::int16_t>(code));
}

// Counts suits and colours of the cards put into it and tells whether a suit or a colour went over a
// limit. Cards without a suit count in no suit; every card counts in a colour (a joker as black, like the
// colour routine says).
class TSuitTally {
public:
    void add(int code)
    {
        const int suit = suitOf(code);
        if (suit >= 0)
            ++mSuits[static_cast<std::size_t>(suit)];
        if (fnIsFirstColorCard(code))
            ++mRed;
        else
            ++mBlack;
    }

    bool anySuitTwice() const
    {
        return std::any_of(mSuits.begin(), mSuits.end(), [](int n) { return n > 1; });
    }

    int distinctSuits() const
    {
        return static_cast<int>(std::count_if(mSuits.begin(), mSuits.end(), [](int n) { return n > 0; }));
    }

    int red() const { return mRed; }
    int black() const { return mBlack; }

private:
    std::array<int, kSuitsPerDeck> mSuits {};
    int mRed = 0;
    int mBlack = 0;
};

// The rank an empty foundation of that start code demands; 0 for none.
int demandedRank(int startCode)
{
    switch (startCode) {
    case 80:
    case 81:
    case 85:
        return 1;
    case 84:
        return 13;
    case 90:
        return 2;
    default:
        return 0;
    }
}

bool suitsMustDiffer(int startCode)
{
    return startCode == 79 || startCode == 84 || startCode == 85 || startCode == 90;
}

} // namespace

bool fnFoundationSuitRuleOk(int startCode, int card)
{
    const int rank = demandedRank(startCode);
    if (rank != 0 && fnCardRank(card) != rank)
        return false;

    // Empty foundations of the code count in the number of places but bring no card. A card without a
    // suit (a joker) is simply counted under no suit: a rule query shows nothing to the player.
    TSuitTally tally;
    tally.add(card);
    int places = 0;
    for (int i = 0; i < foundationsInPlay(); ++i) {
        if (gGameRules[Rule::FoundationStartRank + i] != startCode)
            continue;
        ++places;
        if (const int base = baseOf(i); base > 0)
            tally.add(base);
    }
    const int half = places / 2;
    if (tally.red() > half || tally.black() > half)
        return false;
    return !(suitsMustDiffer(startCode) && tally.anySuitTwice());
}

bool fnFoundationRowSuitsDiffer(int a, int b, int c, int d, int card, int position)
{
    const std::array<int, 4> row {a, b, c, d};
    TSuitTally tally;
    for (int p = 0; p < 4; ++p) {
        if (p == position)
            continue;
        if (const int top = topOf(row[static_cast<std::size_t>(p)]); top > 0)
            tally.add(top);
    }
    tally.add(card);
    return !tally.anySuitTwice();
}

bool fnFoundationRowColoursBalanced(int a, int b, int c, int d, int card, int, int)
{
    TSuitTally tally;
    tally.add(card);
    for (const int f : {a, b, c, d}) {
        if (const int top = topOf(f); top > 0)
            tally.add(top);
    }
    return tally.red() <= 2 && tally.black() <= 2;
}

bool fnPileSuitsDiffer(std::string_view pileLine, int card)
{
    TSuitTally tally;
    tally.add(card);
    const int slotTotal = std::min(fnPileSlotCount(pileLine), 4);
    for (int k = 0; k < slotTotal; ++k) {
        if (const int code = fnPileSlotCode(pileLine, k); code > 0)
            tally.add(code);
    }
    return !tally.anySuitTwice();
}

bool fnSuitOnFewerThanTwoFoundations(int card, int)
{
    const int suit = suitOf(card);
    int holders = 0;
    for (int i = 0; i < foundationsInPlay(); ++i) {
        const int base = baseOf(i);
        if (base > 0 && suitOf(base) == suit)
            ++holders;
    }
    return holders < 2;
}

bool fnFoundationSuitsWithinLimit(int card, int limit)
{
    TSuitTally tally;
    tally.add(card);
    for (int i = 0; i < foundationsInPlay(); ++i) {
        if (const int base = baseOf(i); base > 0)
            tally.add(base);
    }
    return tally.distinctSuits() <= limit;
}

bool fnFoundationColoursAlternate(int card, int foundation)
{
    // One entry per foundation: 'R' or 'B' for a based foundation, blank for an empty one.
    const int count = foundationsInPlay();
    std::vector<char> colours(static_cast<std::size_t>(count), ' ');
    int first = -1;
    for (int i = 0; i < count; ++i) {
        const int base = baseOf(i);
        if (base <= 0)
            continue;
        colours[static_cast<std::size_t>(i)] = fnIsFirstColorCard(base) ? 'R' : 'B';
        if (first < 0)
            first = i;
    }
    if (first < 0)
        return true;
    if (foundation < 0 || foundation >= count)
        return false;

    auto opposite = [](char c) { return c == 'R' ? 'B' : 'R'; };
    for (int i = first + 1; i < count; ++i) {
        if (colours[static_cast<std::size_t>(i)] == ' ')
            colours[static_cast<std::size_t>(i)] = opposite(colours[static_cast<std::size_t>(i - 1)]);
    }
    for (int i = first - 1; i >= 0; --i) {
        if (colours[static_cast<std::size_t>(i)] == ' ')
            colours[static_cast<std::size_t>(i)] = opposite(colours[static_cast<std::size_t>(i + 1)]);
    }
    const char wanted = fnIsFirstColorCard(card) ? 'R' : 'B';
    return colours[static_cast<std::size_t>(foundation)] == wanted;
}
