/*
 * Checks how a game number becomes a deal order and a choice of four piles. The number travels
 * through the settings store and the deck rules through gGameRules, so both must be in place
 * before fnGameNumberCardsArray runs; dealOrder does this in one call and turns the text entries
 * into integers. Both stores are global and outlive a single test, so the helper sets them again
 * for each deal. The expectations mix fixed results, small worked cases and properties checked
 * over many random numbers.
 */
#include "model/deal_order.h"

#include "foundation/card_codes.h"
#include "foundation/settings_store.h"
#include "model/game_rules.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The tests fill this by position: {52, 1, 2} means 52 cards, switch 1 and two jokers. Reordering
// the fields would silently change the meaning of those cases.
struct DeckRules {
    int cardCount = 52;
    int jokerSwitch = 0;
    int jokers = 0;
    int stripMode = 0;
};

void useRules(const DeckRules& rules)
{
    // Clearing first keeps a rule set by an earlier case out of the next deal.
    gGameRules.Clear();
    gGameRules.Set(Rule::CardCount, rules.cardCount);
    gGameRules.Set(Rule::JokersEnabled, rules.jokerSwitch);
    gGameRules.Set(Rule::JokerCount, rules.jokers);
    gGameRules.Set(Rule::StrippedDeckMode, rules.stripMode);
}

// The entries are decimal text with leading zeros. std::stoi reads base ten by default, so "014"
// gives 14, and a place without a card, "000", gives 0.
std::vector<int> codesOf(const TDealOrderList& order)
{
    std::vector<int> codes;
    for (const std::string& entry : order)
        codes.push_back(std::stoi(entry));
    return codes;
}

std::vector<int> dealOrder(const std::string& number, const DeckRules& rules)
{
    useRules(rules);
    fnSetSetting(TSettingsStore::GameNumber, number);
    TDealOrderList order;
    fnGameNumberCardsArray(order);
    return codesOf(order);
}

// Returns the codes 1 to cardCount plus the extra ones, sorted for comparison with sorted():
// deckCodes(52, {209, 210}) holds 54 codes.
std::vector<int> deckCodes(int cardCount, std::vector<int> extra = {})
{
    std::vector<int> deck = extra;
    for (int code = 1; code <= cardCount; ++code)
        deck.push_back(code);
    std::sort(deck.begin(), deck.end());
    return deck;
}

std::vector<int> sorted(std::vector<int> codes)
{
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Builds the number as text, digit by digit, so leading zeros survive and the length stays 13.
std::string randomNumber(std::mt19937_64& generator)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string number;
    for (int i = 0; i < 13; ++i)
        number += static_cast<char>('0' + digit(generator));
    return number;
}

} // namespace

TEST(DealOrder, GoldenPrefixesOfOneNumber)
{
    struct Case {
        int cardCount;
        std::vector<int> prefix;
    };
    const Case cases[] = {
        {52, {5, 14, 28, 37, 35, 6, 2, 43}},
        {104, {5, 3, 101, 43, 73, 53, 81, 34}},
    };
    for (const Case& c : cases) {
        const std::vector<int> order = dealOrder("1234567890123", {c.cardCount});
        // Must stop the test on a wrong size: std::equal below reads eight entries from order
        // without knowing where it ends.
        ASSERT_EQ(order.size(), static_cast<std::size_t>(c.cardCount));
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), order.begin())) << c.cardCount << " cards";
    }
}

TEST(DealOrder, ThirteenZerosSearchForwardFromPlaceZero)
{
    // Worked by hand from the tables: row 0 everywhere, the ace in pass 1 and the 2 in pass 2.
    const std::vector<int> order = dealOrder("0000000000000", {52});
    ASSERT_EQ(order.size(), 52u);
    // Codes run in suits of 13, so 40, 14, 27 and 1 are the four aces, while 41 and 2 are the twos
    // next to aces 40 and 1.
    EXPECT_EQ(order[25], 40);
    EXPECT_EQ(order[43], 14);
    EXPECT_EQ(order[4], 27);
    EXPECT_EQ(order[26], 1);
    EXPECT_EQ(order[51], 41);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(sorted(order), deckCodes(52));
    // A shorter number is filled with leading zeros.
    EXPECT_EQ(dealOrder("0", {52}), order);
}

TEST(DealOrder, JokersTakePlacesOfTheirOwnOrOfTheDeck)
{
    // Switch 1: the jokers get places of their own, and every card still finds one.
    const std::vector<int> own = dealOrder("1234567890123", {52, 1, 2});
    // Two extra places make 54 entries, and comparing the sorted lists shows that no card is
    // missing or repeated.
    EXPECT_EQ(sorted(own), deckCodes(52, {209, 210}));

    // Any other switch: the jokers take places of the 52, and as many cards are left out.
    const std::vector<int> shared = dealOrder("1234567890123", {52, 2, 2});
    ASSERT_EQ(shared.size(), 52u);
    EXPECT_EQ(std::count(shared.begin(), shared.end(), 209), 1);
    EXPECT_EQ(std::count(shared.begin(), shared.end(), 210), 1);
    std::vector<int> cards = sorted(shared);
    // Equal codes are neighbours after sorting, so reaching the end means that no code occurs
    // twice.
    EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());

    // Only four joker codes exist; more jokers than step columns are cut, not read beyond the table.
    const std::vector<int> many = dealOrder("9876543210987", {52, 1, 20});
    // 52 cards and 20 jokers ask for 72 places. Four jokers get a code and the other 16 places
    // stay 0, which leaves exactly 52 for the cards.
    ASSERT_EQ(many.size(), 72u);
    EXPECT_EQ(std::count_if(many.begin(), many.end(), [](int code) { return code >= 209; }), 4);
    EXPECT_EQ(std::count(many.begin(), many.end(), 0), 16);
}

TEST(DealOrder, StrippedDeckLeavesOutRanks)
{
    struct Case {
        int mode;
        std::size_t entries;
        std::vector<int> ranksLeft;
    };
    // The sizes follow from four suits: 8 ranks give 32 entries, 7 give 28, and mode 3 keeps all
    // 13 ranks and so 52.
    const Case cases[] = {
        {1, 32, {1, 7, 8, 9, 10, 11, 12, 13}},
        {2, 28, {1, 7, 8, 9, 10, 11, 12}},
        {3, 52, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        const std::vector<int> order = dealOrder("1234567890123", {52, 0, 0, c.mode});
        EXPECT_EQ(order.size(), c.entries) << "mode " << c.mode;
        EXPECT_EQ(fnStrippedDeckSize(52, c.mode), static_cast<int>(c.entries)) << "mode " << c.mode;
        std::vector<int> ranks;
        for (const int code : order)
            ranks.push_back(fnCardRank(code));
        std::sort(ranks.begin(), ranks.end());
        // std::unique drops only neighbouring repeats, so the ranks have to be sorted first.
        ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
        EXPECT_EQ(ranks, c.ranksLeft) << "mode " << c.mode;
    }
}

TEST(DealOrder, CardCountWithoutSuitSlotsPlacesNoCard)
{
    // Has to exist before the deal, so that the error raised there is recorded for the check
    // below.
    TScopedMessageRecorder messages;
    const std::vector<int> odd = dealOrder("1234567890123", {60});
    // The list keeps its 60 places even though none receives a card.
    EXPECT_EQ(odd, std::vector<int>(60, 0));
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {"Error 01 - fnGameNumberCardsArray"});

    // No place at all: an empty list, without dividing by the number of places.
    EXPECT_TRUE(dealOrder("1234567890123", {0}).empty());

    // Fewer places than cards: the cards that find no place are left out, none twice.
    std::vector<int> small = sorted(dealOrder("1234567890123", {40}));
    EXPECT_EQ(small.size(), 40u);
    EXPECT_EQ(std::adjacent_find(small.begin(), small.end()), small.end());
    // A smallest code of at least 1 rules out empty places; with the two checks above, the 40
    // places hold 40 different cards.
    EXPECT_GE(small.front(), 1);
}

// A free entry is 0, and the start position itself counts. The result is an index, or -1 when the
// list is full. Searching backward from 0 gives 1 and not 3, so the fallback starts at the front
// in both directions.
TEST(DealOrder, FindFreeSlot)
{
    const TDealPlaces order {5, 0, 7, 0, 9};
    const TDealPlaces full {5, 6};
    struct Case {
        const TDealPlaces* list;
        int position;
        bool forward;
        int expected;
    };
    const Case cases[] = {
        {&order, 1, true, 1},
        {&order, 2, true, 3},
        {&order, 4, true, 1}, // none after: the first from the start
        {&order, 4, false, 3},
        {&order, 2, false, 1},
        {&order, 0, false, 1}, // entry 0 taken: the first from the start
        {&order, 99, false, 3},
        {&order, -5, true, 1},
        {&full, 0, true, -1},
        {&full, 1, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnFindFreeSlot(*c.list, c.position, c.forward), c.expected)
            << "position " << c.position << (c.forward ? " forward" : " backward");
}

TEST(DealOrder, EveryNumberGivesAPermutationOfTheDeck)
{
    const int cardCounts[] = {52, 104, 156, 208};
    // The fixed seed repeats the same numbers on each run of a build, so a failure can be
    // reproduced.
    std::mt19937_64 generator(20240607);
    TDealOrderList order;
    std::vector<bool> seen;
    for (int n = 0; n < 10000; ++n) {
        fnSetSetting(TSettingsStore::GameNumber, randomNumber(generator));
        for (const int cardCount : cardCounts) {
            useRules({cardCount});
            fnGameNumberCardsArray(order);
            ASSERT_EQ(order.size(), static_cast<std::size_t>(cardCount));
            // One element more than there are cards lets a code serve directly as the index;
            // element 0 stays unused.
            seen.assign(static_cast<std::size_t>(cardCount) + 1, false);
            for (const std::string& entry : order) {
                const int code = (entry[0] - '0') * 100 + (entry[1] - '0') * 10 + (entry[2] - '0');
                // The range is tested before seen is indexed, and short-circuit evaluation relies
                // on that order. As many distinct codes as places, all within 1 to cardCount, make
                // a permutation.
                ASSERT_TRUE(code >= 1 && code <= cardCount && !seen[static_cast<std::size_t>(code)])
                    << fnGetSetting(TSettingsStore::GameNumber) << " with " << cardCount
                    << " cards: " << entry;
                seen[static_cast<std::size_t>(code)] = true;
            }
        }
    }
}

TEST(DealOrder, SameNumberSameOrder)
{
    EXPECT_EQ(dealOrder("5550001112223", {104}), dealOrder("5550001112223", {104}));
    EXPECT_NE(dealOrder("5550001112223", {104}), dealOrder("5550001112224", {104}));
}

TEST(PickPiles, GoldenNumberAndNoSharedRowOrColumn)
{
    int p = -1;
    int q = -1;
    int r = -1;
    int s = -1;
    fnSetSetting(TSettingsStore::GameNumber, "1234567890123");
    fnPickPilesFromGameNumber(p, q, r, s);
    // Piles are numbered row by row in a 4 by 4 grid, so row is pile / 4 and column is pile % 4.
    // Here 3, 4, 9 and 14 lie in rows 0, 1, 2, 3 and columns 3, 0, 1, 2.
    EXPECT_EQ((std::vector<int> {p, q, r, s}), (std::vector<int> {3, 4, 9, 14}));

    std::mt19937_64 generator(7);
    for (int n = 0; n < 2000; ++n) {
        const std::string number = randomNumber(generator);
        fnSetSetting(TSettingsStore::GameNumber, number);
        fnPickPilesFromGameNumber(p, q, r, s);
        std::vector<int> rows {p / 4, q / 4, r / 4, s / 4};
        std::vector<int> columns {p % 4, q % 4, r % 4, s % 4};
        EXPECT_EQ(sorted(rows), (std::vector<int> {0, 1, 2, 3})) << number;
        EXPECT_EQ(sorted(columns), (std::vector<int> {0, 1, 2, 3})) << number;
    }
    // A short or damaged number still gives four piles.
    fnSetSetting(TSettingsStore::GameNumber, "12");
    fnPickPilesFromGameNumber(p, q, r, s);
    EXPECT_EQ(sorted({p / 4, q / 4, r / 4, s / 4}), (std::vector<int> {0, 1, 2, 3}));
}

TEST(PickPiles, RemoveRowAndColumn)
{
    std::vector<int> candidates {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Pile 6 lies in row 1 and column 2. Removing 4 to 7 and then 2, 10 and 14 leaves nine of the
    // sixteen candidates.
    fnRemovePickRowAndColumn(6, candidates);
    EXPECT_EQ(candidates, (std::vector<int> {0, 1, 3, 8, 9, 11, 12, 13, 15}));
}
