/*
 * Deals tables from known game numbers and compares the piles with the deal order that those
 * numbers give. A typical test writes rule values and a game number, reads the order with
 * orderCodes, runs fnDealCards and then checks slices of that order against the piles. The order
 * depends on both the number and the rules, so both have to be in place before it is read. Piles,
 * rules, card faces and settings are globals; the fixture resets them between tests, but a test
 * that deals several times has to clear the piles itself. The later tests skip the deal and run
 * single helpers on small hand-made piles.
 */
#include "play/deal/initial_deal.h"

#include "foundation/card_codes.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/score_caption.h"
#include "play/deal/kings_to_bottom.h"
#include "play/moves/move_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads a line slot by slot, bottom card first. An empty slot stays in the result as code 0, so
// the vector's size is the number of slots, not of cards, and a gap shows up in a comparison.
std::vector<int> codesOf(std::string_view line)
{
    std::vector<int> codes;
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot)
        codes.push_back(fnPileSlotCode(line, slot));
    return codes;
}

std::vector<int> pile(const TPileList& piles, int line)
{
    return codesOf(piles.line(line));
}

// The face flags of a pile bottom first: 'u' up, 'd' down, '.' an empty slot.
std::string faces(const TPileList& piles, int line)
{
    std::string text;
    // Code 0 is sorted out before the face is asked for, because a gap has no card whose face
    // could be looked up.
    for (const int code : pile(piles, line))
        text += code == 0 ? '.' : (fnIsCardFaceDown(code) ? 'd' : 'u');
    return text;
}

// Works out the order that the stored game number gives under the rules now set, as numbers
// instead of text entries. Tests call it before fnDealCards and after their last change to the
// rules, since the deal must start from the same inputs for the two to match.
std::vector<int> orderCodes()
{
    TDealOrderList order;
    fnGameNumberCardsArray(order);
    std::vector<int> codes;
    for (const std::string& entry : order)
        codes.push_back(std::stoi(entry));
    return codes;
}

// Takes up to count codes starting at from. Both values are cut to what the vector holds, so a
// request past the end gives a shorter or empty result instead of an invalid iterator: with 52
// codes, from 50 and count 5 gives the last two.
std::vector<int> slice(const std::vector<int>& codes, std::size_t from, std::size_t count)
{
    from = std::min(from, codes.size());
    count = std::min(count, codes.size() - from);
    return {codes.begin() + static_cast<std::ptrdiff_t>(from),
        codes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// The result 0 means that no card has the rank; it cannot be mistaken for a card because 0 is the
// empty code.
int firstOfRank(const std::vector<int>& codes, int rank)
{
    const auto found
        = std::find_if(codes.begin(), codes.end(), [rank](int c) { return fnCardRank(c) == rank; });
    return found == codes.end() ? 0 : *found;
}

void setNumber(const std::string& number)
{
    fnSetSetting(TSettingsStore::GameNumber, number);
}

// The first of a fixed run of game numbers whose deal order (for the current rules) satisfies `wanted`.
std::string numberWhere(const std::function<bool(const std::vector<int>&)>& wanted)
{
    // The numbers tried are 1000003, 1007922, 1015841 and so on, so a search gives the same answer
    // on each run. The number that fits is left in the settings, which lets a caller deal at once
    // without storing it again. If none of the 100000 fits, the test is marked as failed but
    // carries on with "0".
    for (std::int64_t k = 0; k < 100000; ++k) {
        const std::string number = fnZeroPad(1000003 + k * 7919, 13);
        setNumber(number);
        if (wanted(orderCodes()))
            return number;
    }
    ADD_FAILURE() << "no game number found";
    return "0";
}

// The stock group is fixed at three lines here: stock, waste and the third stock pile.
void setCounts(int foundations, int tableau, int reserves)
{
    gGameRules.Set(Rule::StockGroupCount, 3);
    gGameRules.Set(Rule::FoundationCount, foundations);
    gGameRules.Set(Rule::TableauCount, tableau);
    gGameRules.Set(Rule::ReserveCount, reserves);
}

// Writes deal counts and face modes for the first piles. The last face mode is repeated for the
// remaining piles, so {1} serves a whole tableau; faceModes must therefore hold at least one
// value. Piles beyond the given counts keep what the rules held before, which matters where a test
// does not clear them.
void setTableau(const std::vector<int>& counts, const std::vector<int>& faceModes)
{
    for (std::size_t q = 0; q < counts.size(); ++q) {
        gGameRules.Set(Rule::TableauDealCount + static_cast<int>(q), counts[q]);
        gGameRules.Set(
            Rule::TableauFaceMode + static_cast<int>(q), faceModes[std::min(q, faceModes.size() - 1)]);
    }
}

// Fixture rules records: plain games of several shapes. Each names its deck and whether its counts deal
// every card.
struct RulesRecord {
    // The jokers come on top of cardCount, so a full table holds cardCount + jokers cards. The
    // fill function runs on cleared rules with the card count already set, and so needs to write
    // only what differs from zero.
    const char* name;
    int cardCount;
    int jokers;
    bool dealsAll;
    std::function<void()> fill;
};

// Tests pick records by position: the seven-pile test takes the first one and the game 22 test the
// last. A new record belongs between them, or those tests would deal another game. With dealsAll
// set, the counts of a record have to add up to its deck.
const std::vector<RulesRecord>& rulesRecords()
{
    static const std::vector<RulesRecord> records {
        {"seven piles and a stock", 52, 0, true,
            [] {
                // The piles take 1 + 2 + ... + 7 = 28 cards, which with 24 in the stock makes 52.
                setCounts(4, 7, 0);
                setTableau({1, 2, 3, 4, 5, 6, 7}, {1});
                gGameRules.Set(Rule::StockInitialCards, 24);
                gGameRules.Set(Rule::StockFaceDown, 1);
            }},
        {"eight open piles and free cells", 52, 0, true,
            [] {
                // There is no stock: 4 x 7 + 4 x 6 = 52 puts the whole deck on the tableau and
                // leaves the four reserves empty.
                setCounts(4, 8, 4);
                setTableau({7, 7, 7, 7, 6, 6, 6, 6}, {7});
            }},
        {"two decks in ten piles", 104, 0, true,
            [] {
                setCounts(8, 10, 0);
                setTableau({6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {1});
                gGameRules.Set(Rule::StockInitialCards, 50);
                gGameRules.Set(Rule::StockFaceDown, 1);
            }},
        {"cards named pile by pile", 52, 1, true,
            [] {
                gGameRules.Set(Rule::JokersEnabled, 1);
                gGameRules.Set(Rule::JokerCount, 1);
                setCounts(4, 6, 2);
                // The first three counts are codes that name one card: the first ace left, the
                // card with code 13, and the first joker. With 2 + 3 + 4 counted cards the tableau
                // holds 12.
                setTableau({1001, 1113, 1501, 2, 3, 4}, {1});
                // 152 names card 52 for the third stock pile. The total is 12 on the tableau, 1
                // here, 32 + 1 + 2 in the stock group and 3 + 2 on the reserves, which is 53: the
                // deck of 52 and its joker.
                gGameRules.Set(Rule::ThirdPileStartCard, 152);
                gGameRules.Set(Rule::StockInitialCards, 32);
                gGameRules.Set(Rule::WasteInitialCards, 1);
                gGameRules.Set(Rule::ThirdPileInitialCards, 2);
                gGameRules.Set(Rule::ReserveDealCount, 3);
                gGameRules.Set(Rule::ReserveDealCount + 1, 2);
                gGameRules.Set(Rule::ReserveFaceMode, -1);
                gGameRules.Set(Rule::ReserveFaceMode + 1, 1);
            }},
        {"face-down patterns", 52, 0, true,
            [] {
                setCounts(4, 5, 0);
                setTableau({10, 10, 10, 10, 10}, {-1, -2, -3, -4, 0});
                gGameRules.Set(Rule::StockInitialCards, 2);
            }},
        {"aces as base cards, tableau swept", 52, 0, true,
            [] {
                setCounts(4, 7, 0);
                for (int q = 0; q < 4; ++q)
                    gGameRules.Set(Rule::FoundationBaseCard + q, 93);
                setTableau({1, 2, 3, 4, 5, 6, 7}, {1});
                // A count of 1000 is larger than any deck used here and so means whatever is left;
                // the record comes out at 52 without its counts having to add up.
                gGameRules.Set(Rule::StockInitialCards, 1000);
            }},
        {"tableau aces offered to the foundations", 104, 0, true,
            [] {
                setCounts(8, 10, 0);
                // The 40 tableau cards and the 64 of the stock already make 104. An ace that
                // reaches a foundation must therefore leave the pile it was dealt to, or the total
                // would be too high.
                gGameRules.Set(Rule::FoundationBaseCard, 96);
                setTableau({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {1});
                gGameRules.Set(Rule::StockInitialCards, 64);
            }},
        {"kings to the bottom", 52, 0, true,
            [] {
                setCounts(4, 8, 0);
                setTableau({6, 6, 6, 6, 6, 6, 6, 6}, {6});
                gGameRules.Set(Rule::KingsToBottom, 1);
                gGameRules.Set(Rule::StockInitialCards, 4);
            }},
        {"one rank on every foundation", 104, 0, true,
            [] {
                setCounts(8, 10, 0);
                gGameRules.Set(Rule::FoundationDealMode, 5);
                setTableau({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {1});
                gGameRules.Set(Rule::StockInitialCards, 1000);
            }},
        {"game 11: aces from the reserve", 52, 0, true,
            [] {
                gGameRules.Set(Rule::GameId, 11);
                setCounts(4, 4, 1);
                // 10 on the waste, 13 on the reserve, 16 on the tableau and 13 in the stock make
                // 52. The aces and their replacements move between these piles afterwards, so the
                // total must not change.
                gGameRules.Set(Rule::WasteInitialCards, 10);
                gGameRules.Set(Rule::ReserveDealCount, 13);
                gGameRules.Set(Rule::ReserveFaceMode, 1);
                setTableau({4, 4, 4, 4}, {1});
                gGameRules.Set(Rule::StockInitialCards, 13);
            }},
        {"game 22: a king under the stock", 52, 0, true,
            [] {
                gGameRules.Set(Rule::GameId, 22);
                setCounts(4, 7, 0);
                setTableau({1, 2, 3, 4, 5, 6, 7}, {1});
                gGameRules.Set(Rule::StockInitialCards, 24);
            }},
    };
    return records;
}

// Counts occupied slots over the four pile lists. A card lying on two piles is counted twice, so
// this number alone does not prove a correct deal; the deck check beside it has to look for
// duplicates.
int cardsOnTable()
{
    int count = 0;
    for (const TPileList* piles : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles}) {
        for (const std::string& line : piles->lines()) {
            for (const int code : codesOf(line))
                count += code > 0 ? 1 : 0;
        }
    }
    return count;
}

// Gives each test a fresh card table, empty piles, a 52-card deck and a fixed game number. Scoring
// type "01" and score "0" are the starting point for the tests that read the score.
class InitialDeal : public ::testing::Test {
protected:
    void SetUp() override
    {
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        gGameRules.Clear();
        gGameRules.Set(Rule::CardCount, 52);
        fnSetSetting(TSettingsStore::ScoringType, "01");
        fnSetSetting(TSettingsStore::Score, "0");
        setNumber("1234567890123");
    }

    void TearDown() override
    {
        fnClearPileLists();
        gGameRules.Clear();
        // The mode 7 test creates the main game object; it is dropped here so that later tests
        // start without one.
        gMainGame.reset();
    }

    // A new deal of the same rules record: the previous table cleared, as the game start does.
    static void useRecord(const RulesRecord& record)
    {
        fnClearPileLists();
        // This also wipes the start ranks that an earlier deal wrote into the rules. A test that
        // changes single values of a record must do so after this call. The game number is a
        // setting and survives it.
        gGameRules.Clear();
        gGameRules.Set(Rule::CardCount, record.cardCount);
        record.fill();
    }
};

} // namespace

// Runs 150 numbers through each of the eleven records. The check for lost or doubled cards applies
// to them all, and the count of cards catches a deal that leaves some of the order undealt.
TEST_F(InitialDeal, EveryCardOnExactlyOnePile)
{
    // The seed is fixed so that runs repeat, but the standard leaves the distribution's method to
    // the library, so another toolchain may draw other numbers. That is why a failure prints the
    // number it happened with.
    std::mt19937_64 generator(31337);
    std::uniform_int_distribution<std::int64_t> numbers(0, 9999999999999);
    for (const RulesRecord& record : rulesRecords()) {
        const int deckSize = record.cardCount + record.jokers;
        for (int n = 0; n < 150; ++n) {
            const std::string number = fnZeroPad(numbers(generator), 13);
            setNumber(number);
            useRecord(record);
            fnDealCards();
            std::string problem;
            ASSERT_TRUE(fnCheckDeckInvariant(record.cardCount, record.jokers, &problem))
                << record.name << ", " << number << ": " << problem << "\n"
                << fnDumpTable();
            if (record.dealsAll) {
                ASSERT_EQ(cardsOnTable(), deckSize) << record.name << ", " << number << "\n" << fnDumpTable();
            }
        }
    }
}

TEST_F(InitialDeal, SameNumberDealsTheSameTable)
{
    for (const RulesRecord& record : rulesRecords()) {
        setNumber("8080123456789");
        useRecord(record);
        fnDealCards();
        const std::string first = fnDumpTable();
        // The deal writes start ranks into the rules, here parameters 59 to 74. They are copied
        // because useRecord clears them, so the second comparison shows that they are worked out
        // again from the number and not just left over.
        const std::vector<std::int16_t> startRanks(
            gGameRules.Values.begin() + 59, gGameRules.Values.begin() + 75);
        useRecord(record);
        fnDealCards();
        EXPECT_EQ(fnDumpTable(), first) << record.name;
        EXPECT_TRUE(std::equal(startRanks.begin(), startRanks.end(), gGameRules.Values.begin() + 59))
            << record.name;
    }
}

// The stock takes the front of the order, then come the waste and the tableau from left to right.
// Both cases put 24 cards in the first two, so the tableau always starts at the same place.
TEST_F(InitialDeal, SevenPilesTakeTheOrderFromTheFront)
{
    struct Case {
        int stockFaceDown;
        int stock;
        int waste;
        char stockFace;
    };
    const Case cases[] = {{1, 24, 0, 'd'}, {0, 23, 1, 'u'}};
    for (const Case& c : cases) {
        useRecord(rulesRecords()[0]);
        gGameRules.Set(Rule::StockFaceDown, c.stockFaceDown);
        gGameRules.Set(Rule::StockInitialCards, c.stock);
        gGameRules.Set(Rule::WasteInitialCards, c.waste);
        const std::vector<int> order = orderCodes();
        fnDealCards();
        const auto stock = static_cast<std::size_t>(c.stock);
        const auto waste = static_cast<std::size_t>(c.waste);
        EXPECT_EQ(pile(gMazzoPiles, kStockLine), slice(order, 0, stock));
        EXPECT_EQ(faces(gMazzoPiles, kStockLine), std::string(stock, c.stockFace));
        EXPECT_EQ(pile(gMazzoPiles, kWasteLine), slice(order, stock, waste));
        EXPECT_EQ(faces(gMazzoPiles, kWasteLine), std::string(waste, 'u'));
        // Position 24 is where pile 1 begins; pile 2 has 25 and 26, and pile 7 ends with 45 to 51,
        // the last card of the deck.
        std::size_t next = stock + waste;
        for (int q = 0; q < 7; ++q) {
            const auto count = static_cast<std::size_t>(q + 1);
            EXPECT_EQ(pile(gFilaPiles, q), slice(order, next, count)) << "pile " << q + 1;
            // Face mode 1 leaves just the top card of a pile face up, so pile 3 reads "ddu".
            EXPECT_EQ(faces(gFilaPiles, q), std::string(count - 1, 'd') + "u") << "pile " << q + 1;
            next += count;
        }
    }
}

// Pile 5 names its card with 1001, while the stock and pile 1 have plain counts. If the stock were
// dealt first, it could take the ace that the name asks for.
TEST_F(InitialDeal, NamedCountsAreDealtBeforeTheStock)
{
    setCounts(4, 5, 0);
    setTableau({1, 0, 0, 0, 1001}, {1});
    gGameRules.Set(Rule::StockInitialCards, 10);
    std::vector<int> order = orderCodes();
    const int ace = firstOfRank(order, 1);
    fnDealCards();
    EXPECT_EQ(pile(gFilaPiles, 4), std::vector<int> {ace});
    // The named ace has left the order by the time the counts are dealt, so the expected slices
    // are taken from the order without it: the stock has positions 0 to 9 and pile 1 has position
    // 10.
    order.erase(std::find(order.begin(), order.end(), ace));
    EXPECT_EQ(pile(gMazzoPiles, kStockLine), slice(order, 0, 10));
    EXPECT_EQ(pile(gFilaPiles, 0), slice(order, 10, 1));
}

// Feeds single deal counts to fnDealFromOrderList with an order of five entries. Small counts take
// entries from the front, an empty entry using up one of the count. From 1000 upwards the value
// names a card: 1001 a rank, 1127 the code 27, 1501 the joker 209. A name that finds nothing
// leaves both pile and order as they were.
TEST_F(InitialDeal, DealCountCodes)
{
    struct Case {
        int count;
        std::vector<int> dealt;
        std::string faces;
        std::size_t left;
    };
    const Case cases[] = {
        {2, {5, 0}, "d.", 3},
        {10, {5, 0, 14, 209, 27}, "d.ddd", 0}, // more than the order holds: what is left, face down
        {1001, {14}, "d", 4}, // the first ace
        {1127, {27}, "d", 4}, // a code the order holds
        {1140, {}, "", 5}, // a code it does not hold
        {1501, {209}, "u", 4},
        {1502, {210}, "u", 5}, // a joker that is not in the order is still dealt
        {1505, {}, "", 5},
        {1100, {}, "", 5},
        {0, {}, "", 5},
        {-4, {}, "", 5},
    };
    for (const Case& c : cases) {
        fnClearPileLists();
        // Faces belong to the card, not to its place on a pile, so clearing the piles does not
        // undo what the previous case did to them.
        fnFillCardsTable(gCardsTable);
        // The joker starts face up, so the "d" it shows in the case with count 10 must come from
        // the deal itself.
        fnSetCardFace(gCardsTable, 209, "1");
        // The order is built anew for each case because dealing removes the entries it uses; its
        // final size is part of what is checked.
        TDealOrderList order {"005", "000", "014", "209", "027"};
        fnDealFromOrderList(c.count, order, gFilaPiles, 3);
        EXPECT_EQ(pile(gFilaPiles, 3), c.dealt) << c.count;
        EXPECT_EQ(faces(gFilaPiles, 3), c.faces) << c.count;
        EXPECT_EQ(order.size(), c.left) << c.count;
    }
    // A joker already on the table is not dealt a second time.
    fnClearPileLists();
    // The joker lies on a reserve, not on the target pile, so the refusal has to come from a look
    // at the whole table.
    fnAppendCardToPile(gAppoggPiles, 0, 209, "1");
    TDealOrderList order {"005"};
    fnDealFromOrderList(1501, order, gFilaPiles, 0);
    EXPECT_TRUE(pile(gFilaPiles, 0).empty());
    // A line outside the list takes no card out of the order.
    fnDealFromOrderList(2, order, gFilaPiles, 40);
    EXPECT_EQ(order.size(), 1u);
}

// Deals the same first card, of rank 2, under five foundation modes and compares the start ranks
// each one writes. Nine values are read for eight foundations, so the test also pins what happens
// to the value after the last one: mode 4 leaves it at 0, while the others fill it.
TEST_F(InitialDeal, FoundationModesSetStartRanks)
{
    struct Case {
        int mode;
        int foundation; // where the card of rank 2 goes
        std::vector<int> startRanks; // rules parameters 59..67
    };
    const Case cases[] = {
        {1, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {2, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {4, 0, {0, 2, 2, 2, 3, 3, 3, 3, 0}},
        {6, 0, {2, 1, 13, 12, 11, 10, 9, 8, 7}},
        {8, 4, {3, 3, 3, 3, 2, 1, 1, 1, 1}},
    };
    // The foundations are set before the search, because numberWhere judges the order under the
    // rules in force at that moment.
    setCounts(8, 0, 0);
    const std::string number
        = numberWhere([](const std::vector<int>& order) { return fnCardRank(order[0]) == 2; });
    for (const Case& c : cases) {
        fnClearPileLists();
        gGameRules.Clear();
        gGameRules.Set(Rule::CardCount, 52);
        setCounts(8, 0, 0);
        gGameRules.Set(Rule::FoundationDealMode, c.mode);
        setNumber(number);
        const std::vector<int> order = orderCodes();
        fnDealCards();
        std::vector<int> ranks;
        for (int p = 59; p <= 67; ++p)
            ranks.push_back(gGameRules[p]);
        EXPECT_EQ(ranks, c.startRanks) << "mode " << c.mode;
        EXPECT_EQ(pile(gDestPiles, c.foundation), std::vector<int> {order[0]}) << "mode " << c.mode;
        EXPECT_EQ(faces(gDestPiles, c.foundation), "u");
        // Mode 2 deals a card to each foundation, the first eight of the order, although the start
        // rank stays that of the first card.
        if (c.mode == 2) {
            for (int q = 1; q < 8; ++q)
                EXPECT_EQ(pile(gDestPiles, q), std::vector<int> {order[static_cast<std::size_t>(q)]});
        }
    }
}

TEST_F(InitialDeal, FoundationModesFromReservesAndFirstCard)
{
    // Mode 3: each start rank is one above the bottom card of the reserve of the same number.
    setCounts(4, 0, 4);
    for (int r = 0; r < 4; ++r)
        gGameRules.Set(Rule::ReserveDealCount + r, 2);
    gGameRules.Set(Rule::FoundationDealMode, 3);
    fnDealCards();
    for (int q = 0; q < 4; ++q) {
        const int rank = fnCardRank(fnPileSlotCode(gAppoggPiles.line(q), 0));
        // Above a king the rank wraps to the ace, so 13 gives 1 and not 14.
        EXPECT_EQ(gGameRules[Rule::FoundationStartRank + q], rank == 13 ? 1 : rank + 1) << q;
    }

    // Mode 5: the first card and every card of its rank, one per foundation; the others stay dealt.
    fnClearPileLists();
    gGameRules.Clear();
    gGameRules.Set(Rule::CardCount, 104);
    setCounts(8, 1, 0);
    gGameRules.Set(Rule::FoundationDealMode, 5);
    // The count 1000 sends the rest of the deck to one pile, so the cards that the foundations did
    // not take can be counted there.
    setTableau({1000}, {0});
    std::vector<int> order = orderCodes();
    fnDealCards();
    const int rank = fnCardRank(order[0]);
    for (int q = 0; q < 8; ++q) {
        ASSERT_EQ(pile(gDestPiles, q).size(), 1u) << q;
        EXPECT_EQ(fnCardRank(pile(gDestPiles, q)[0]), rank);
        EXPECT_EQ(gGameRules[Rule::FoundationStartRank + q], rank);
    }
    // Two decks hold eight cards of a rank, one for each foundation, which leaves 104 - 8 = 96.
    EXPECT_EQ(pile(gFilaPiles, 0).size(), 96u);

    // Mode 7: the first card's suit is kept, and the card goes to the place its rank names.
    fnClearPileLists();
    gGameRules.Clear();
    gGameRules.Set(Rule::CardCount, 52);
    setCounts(12, 1, 0);
    gGameRules.Set(Rule::FoundationDealMode, 7);
    // Mode 7 stores the suit in the main game object, so that object has to exist before the deal.
    gMainGame = std::make_unique<TMainGame>();
    order = orderCodes();
    fnDealCards();
    const int first = order[0];
    EXPECT_EQ(gMainGame->GameValue1, fnCardSuit(static_cast<std::int16_t>(first)));
    const int r = fnCardRank(first);
    const std::vector<int> expected {first};
    // Ranks 1 to 10 go to the foundations with index 0 to 9, the queen to 10 and the king to 11.
    // The jack has no foundation and goes to the first tableau pile, which is otherwise empty
    // because its deal count is 0. One deal tries just the branch that its first card selects.
    const std::vector<int> placed
        = r == 11 ? pile(gFilaPiles, 0) : pile(gDestPiles, r == 12 ? 10 : (r == 13 ? 11 : r - 1));
    EXPECT_EQ(placed, expected);
}

TEST_F(InitialDeal, FoundationBaseCodes)
{
    setCounts(8, 0, 0);
    // Code 91 wraps into the deck: the first card 50 on foundation 1 gives 63 - 52 = 11; on foundation
    // 5 the first card 39 gives 104, which is the deck's last card, never the empty code 0.
    struct WrapCase {
        int firstCard;
        int foundation;
        int expected;
    };
    // The expected values fit a step of 13 for each foundation number: 50 + 13 x 1 = 63 and 39 +
    // 13 x 5 = 104. The second case guards the edge, since a plain remainder by 52 would turn 104
    // into 0.
    for (const WrapCase& c : {WrapCase {50, 0, 11}, WrapCase {39, 4, 52}}) {
        fnClearPileLists();
        // The rules are not cleared between the cases, so all eight base codes are written again;
        // otherwise the 91 of the first case would still act in the second.
        for (int q = 0; q < 8; ++q)
            gGameRules.Set(Rule::FoundationBaseCard + q, q == c.foundation ? 91 : 0);
        setNumber(numberWhere([&c](const std::vector<int>& order) { return order[0] == c.firstCard; }));
        fnDealCards();
        EXPECT_EQ(pile(gDestPiles, c.foundation), std::vector<int> {c.expected});
        EXPECT_EQ(gGameRules[Rule::FoundationStartRank + c.foundation], fnCardRank(c.expected));
    }

    // Code 92 copies foundation 1's start rank and deals no card; a card named twice goes once.
    fnClearPileLists();
    for (int q = 0; q < 8; ++q)
        gGameRules.Set(Rule::FoundationBaseCard + q, 0);
    // A base code above 100 names a card by its code plus 100, so 105 is card 5. Foundation 3 asks
    // for it again and must stay empty, because the card has already left the order.
    gGameRules.Set(Rule::FoundationBaseCard, 105);
    gGameRules.Set(Rule::FoundationBaseCard + 1, 92);
    gGameRules.Set(Rule::FoundationBaseCard + 2, 105);
    fnDealCards();
    EXPECT_EQ(pile(gDestPiles, 0), std::vector<int> {5});
    EXPECT_EQ(faces(gDestPiles, 0), "u");
    EXPECT_TRUE(pile(gDestPiles, 1).empty());
    EXPECT_TRUE(pile(gDestPiles, 2).empty());
    EXPECT_EQ(gGameRules[Rule::FoundationStartRank + 1], 5);

    // Codes that search the order: different suits (21), different ranks and no king (22), a rank (51..63).
    fnClearPileLists();
    for (int q = 0; q < 4; ++q)
        gGameRules.Set(Rule::FoundationBaseCard + q, 21);
    for (int q = 4; q < 8; ++q)
        gGameRules.Set(Rule::FoundationBaseCard + q, 22);
    // Foundation 2 gets a rank code instead of the suit search: 63 - 50 = 13, a king. It is left
    // out of the suit comparison below for that reason.
    gGameRules.Set(Rule::FoundationBaseCard + 1, 63);
    fnDealCards();
    std::vector<int> suits;
    for (const int q : {0, 2, 3})
        suits.push_back(fnCardSuit(static_cast<std::int16_t>(pile(gDestPiles, q)[0])));
    // Sorting puts equal suits next to each other, so adjacent_find reaches the end exactly when
    // no suit occurs twice. The ranks below are tested in the same way.
    std::sort(suits.begin(), suits.end());
    EXPECT_EQ(std::adjacent_find(suits.begin(), suits.end()), suits.end());
    EXPECT_EQ(fnCardRank(pile(gDestPiles, 1)[0]), 13);
    std::vector<int> ranks;
    for (int q = 4; q < 8; ++q)
        ranks.push_back(fnCardRank(pile(gDestPiles, q)[0]));
    EXPECT_EQ(std::count(ranks.begin(), ranks.end(), 13), 0);
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(std::adjacent_find(ranks.begin(), ranks.end()), ranks.end());

    // Code 97 on foundation 1: ranks 2..9 on foundations 1..8.
    fnClearPileLists();
    // The other base codes are 0, so the eight cards checked below come from the single code on
    // foundation 1.
    for (int q = 0; q < 8; ++q)
        gGameRules.Set(Rule::FoundationBaseCard + q, q == 0 ? 97 : 0);
    fnDealCards();
    for (int q = 0; q < 8; ++q) {
        ASSERT_EQ(pile(gDestPiles, q).size(), 1u);
        EXPECT_EQ(fnCardRank(pile(gDestPiles, q)[0]), q + 2);
        EXPECT_EQ(gGameRules[Rule::FoundationStartRank + q], q + 2);
    }
}

TEST_F(InitialDeal, StepsAroundTheCountedDeal)
{
    // Rules parameter 371 names the card for the third stock pile (above 100: the code plus 100); rules
    // parameter 13 adds the first card left to foundation 1; tableau start rank 91 means the rank below
    // foundation 1's start rank.
    setCounts(4, 2, 0);
    setTableau({1000, 0}, {0});
    gGameRules.Set(Rule::ThirdPileStartCard, 152);
    gGameRules.Set(Rule::DealExtraFoundationCard, 1);
    gGameRules.Set(Rule::FoundationStartRank, 1);
    gGameRules.Set(Rule::TableauStartRank, 91);
    gGameRules.Set(Rule::TableauStartRank + 1, 5);
    fnDealCards();
    EXPECT_EQ(pile(gMazzoPiles, kThirdStockLine), std::vector<int> {52});
    EXPECT_EQ(faces(gMazzoPiles, kThirdStockLine), "u");
    // Pile 1 asks for everything, but card 52 was set aside for the third stock pile first, so 51
    // remain.
    EXPECT_EQ(pile(gFilaPiles, 0).size(), 51u);
    EXPECT_TRUE(pile(gDestPiles, 0).empty()); // the tableau took every card before
    // The rank below the ace is the king. The 5 of the second pile stays because it is an ordinary
    // rank and not the code 91.
    EXPECT_EQ(gGameRules[Rule::TableauStartRank], 13);
    EXPECT_EQ(gGameRules[Rule::TableauStartRank + 1], 5);

    fnClearPileLists();
    // The rules carry over from the deal above, so the extra foundation card is still switched on.
    // With only ten cards on the tableau there is now one left for it.
    setTableau({10, 0}, {0});
    gGameRules.Set(Rule::ThirdPileStartCard, 7);
    std::vector<int> order = orderCodes();
    // Card 7 leaves the order before the counting starts. Pile 1 then takes positions 0 to 9, and
    // position 10 is the first card left for the foundation.
    order.erase(std::find(order.begin(), order.end(), 7));
    fnDealCards();
    EXPECT_EQ(pile(gMazzoPiles, kThirdStockLine), std::vector<int> {7});
    EXPECT_EQ(pile(gDestPiles, 0), std::vector<int> {order[10]});
    EXPECT_EQ(faces(gDestPiles, 0), "u");

    // Tableau fan style 8: an empty slot between every two cards of pile 1.
    fnClearPileLists();
    gGameRules.Set(Rule::DealExtraFoundationCard, 0);
    gGameRules.Set(Rule::ThirdPileStartCard, 0);
    gGameRules.Set(Rule::TableauFanStyle, 8);
    setTableau({4, 3}, {4});
    order = orderCodes();
    fnDealCards();
    // The count of 4 means cards, not slots: the pile has seven slots, three of them empty, and
    // pile 2 goes on with the fifth card of the order.
    EXPECT_EQ(pile(gFilaPiles, 0), (std::vector<int> {order[0], 0, order[1], 0, order[2], 0, order[3]}));
    EXPECT_EQ(pile(gFilaPiles, 1), slice(order, 4, 3));
}

TEST_F(InitialDeal, GameStartRanksAndBuildCodesAfterTheDeal)
{
    // Game 50 doubles the first half's start ranks into the second half.
    gGameRules.Set(Rule::GameId, 50);
    setCounts(8, 0, 0);
    // Doubling wraps at the king: 7 gives 14, which is 1; 1 gives 2; 13 gives 26, which is 13. The
    // unset rank 0 comes out as 13 too.
    const int first[] = {7, 1, 13, 0};
    for (int q = 0; q < 4; ++q)
        gGameRules.Set(Rule::FoundationStartRank + q, first[q]);
    fnDealCards();
    EXPECT_EQ((std::vector<int> {gGameRules[Rule::FoundationStartRank + 4],
                  gGameRules[Rule::FoundationStartRank + 5], gGameRules[Rule::FoundationStartRank + 6],
                  gGameRules[Rule::FoundationStartRank + 7]}),
        (std::vector<int> {1, 2, 13, 13}));

    // Reserve aces (base code 98): every foundation keeps its own build-rule code afterwards.
    fnClearPileLists();
    gGameRules.Set(Rule::GameId, 0);
    gGameRules.Set(Rule::FoundationBaseCard, 98);
    setCounts(4, 0, 4);
    // Four reserves of 13 take the whole deck, so whatever the number, the aces lie on the
    // reserves when the foundations look for them.
    for (int r = 0; r < 4; ++r)
        gGameRules.Set(Rule::ReserveDealCount + r, 13);
    // The four codes differ, so a deal that left one foundation's code on its neighbours would be
    // noticed.
    const int codes[] = {3, 5, 7, 9};
    for (int q = 0; q < 4; ++q)
        gGameRules.Set(Rule::FoundationBuildCode + q, codes[q]);
    fnDealCards();
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(gGameRules[Rule::FoundationBuildCode + q], codes[q]);
}

// Covers both ways game 11 starts its foundations. Aces on the reserve all go up, and waste cards
// take their places; if the reserve has none, a single ace comes from the waste and the reserve
// stays as dealt.
TEST_F(InitialDeal, Game11SendsReserveAcesToTheFoundations)
{
    // Waste: the first 10 cards; reserve 1: the next 20.
    gGameRules.Set(Rule::GameId, 11);
    setCounts(4, 0, 1);
    gGameRules.Set(Rule::WasteInitialCards, 10);
    gGameRules.Set(Rule::ReserveDealCount, 20);
    auto aces = [](const std::vector<int>& cards) {
        std::vector<int> found;
        std::copy_if(
            cards.begin(), cards.end(), std::back_inserter(found), [](int c) { return fnCardRank(c) == 1; });
        return found;
    };
    for (const bool reserveHasAces : {true, false}) {
        fnClearPileLists();
        // The search also demands an ace on the waste in both rounds. The second round needs it,
        // because it reads the first ace found there and would otherwise index an empty vector.
        setNumber(numberWhere([&](const std::vector<int>& order) {
            return !aces(slice(order, 10, 20)).empty() == reserveHasAces
                && !aces(slice(order, 0, 10)).empty();
        }));
        const std::vector<int> order = orderCodes();
        std::vector<int> waste = slice(order, 0, 10);
        const std::vector<int> reserve = slice(order, 10, 20);
        fnDealCards();
        const std::vector<int> moved = aces(reserve);
        if (reserveHasAces) {
            for (std::size_t q = 0; q < moved.size(); ++q)
                EXPECT_EQ(pile(gDestPiles, static_cast<int>(q)), std::vector<int> {moved[q]});
            std::vector<int> expected;
            std::copy_if(reserve.begin(), reserve.end(), std::back_inserter(expected),
                [](int c) { return fnCardRank(c) != 1; });
            // The index moves on while the waste shrinks, so the replacements are every second
            // card of the waste as dealt: the first one taken is at 0, and after its removal index
            // 1 is the card that was at 2. They are added on top of the reserve, and an ace among
            // them stays there.
            for (std::size_t taken = 0; taken < moved.size(); ++taken) {
                expected.push_back(waste[taken]);
                waste.erase(waste.begin() + static_cast<std::ptrdiff_t>(taken));
            }
            EXPECT_EQ(pile(gAppoggPiles, 0), expected);
            EXPECT_EQ(faces(gAppoggPiles, 0), std::string(expected.size(), 'u'));
            EXPECT_EQ(pile(gMazzoPiles, kWasteLine), waste);
        } else {
            // The waste is read from the bottom, so with several aces the lowest one is expected
            // to move.
            const int ace = aces(waste)[0];
            EXPECT_EQ(pile(gDestPiles, 0), std::vector<int> {ace});
            EXPECT_EQ(pile(gAppoggPiles, 0), reserve);
            waste.erase(std::find(waste.begin(), waste.end(), ace));
            EXPECT_EQ(pile(gMazzoPiles, kWasteLine), waste);
        }
    }
}

// Looks for two fixed cards, king 13 at the bottom of the stock and queen 12 on top of pile 1,
// whatever the number dealt. The final count shows that the cards they displaced are still on the
// table.
TEST_F(InitialDeal, Game22PutsTheKingUnderTheStockAndTheQueenOnPileOne)
{
    const RulesRecord& record = rulesRecords().back();
    useRecord(record);
    fnDealCards();
    EXPECT_EQ(pile(gMazzoPiles, kStockLine).front(), 13);
    EXPECT_EQ(pile(gFilaPiles, 0).back(), 12);
    EXPECT_FALSE(fnIsCardFaceDown(12));
    EXPECT_EQ(cardsOnTable(), 52);
}

// Tries targets that must be refused and checks that a refusal has no side effects: the ace stays
// on its pile and no points are added.
TEST_F(InitialDeal, RefusedFoundationMovesLeaveTheCardInPlace)
{
    setCounts(4, 1, 0);
    fnAppendCardToPile(gFilaPiles, 0, 1, "1");
    EXPECT_FALSE(fnDealCardToFoundation(1, -1));
    EXPECT_FALSE(fnDealCardToFoundation(1, 2));
    EXPECT_FALSE(fnDealCardToFoundation(1, 16));
    EXPECT_FALSE(fnDealCardToFoundationGroup(1, 7));
    EXPECT_EQ(pile(gFilaPiles, 0), std::vector<int> {1});
    EXPECT_EQ(fnGetSetting(TSettingsStore::Score), "0");
}

// A move earns 5 points a card: 10 becomes 15 with one card, and -20 becomes -5 with three.
// Scoring type "02" and games 9 and 77 add nothing and leave even the text "x" alone, whereas a
// scored game reads "x" as 0 and arrives at 10.
TEST_F(InitialDeal, ScoreAfterMove)
{
    struct Case {
        int gameId;
        const char* scoringType;
        const char* before;
        int count;
        const char* after;
    };
    const Case cases[] = {
        {0, "01", "10", 1, "15"},
        {0, "01", "-20", 3, "-5"},
        {0, "02", "10", 1, "10"},
        {9, "01", "10", 1, "10"},
        {77, "01", "x", 1, "x"},
        {0, "01", "x", 2, "10"},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::GameId, c.gameId);
        fnSetSetting(TSettingsStore::ScoringType, c.scoringType);
        fnSetSetting(TSettingsStore::Score, c.before);
        fnScoreAfterMove(c.count);
        EXPECT_EQ(fnGetSetting(TSettingsStore::Score), c.after) << c.gameId << " " << c.scoringType;
        if (c.gameId == 0) {
            // The caption blank-fills the score to four characters.
            std::string shown = c.after;
            // The size never goes below the text's own length, so a longer score would not be cut;
            // "15" is followed by two blanks.
            shown.resize(std::max<std::size_t>(shown.size(), 4), ' ');
            EXPECT_EQ(gScoreCaption, "Score:  " + shown);
        }
    }
}

// The kings are taken from the bottom up and each is put under the whole pile. From 5, 13, 7, 26
// the first step gives 13, 5, 7, 26 and the second 26, 13, 5, 7, while the other cards keep their
// order.
TEST_F(InitialDeal, KingsMoveToTheBottomOfTheirPiles)
{
    struct Case {
        std::vector<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{5, 13, 7, 26}, {26, 13, 5, 7}}, // the king found last lies lowest
        {{13, 5, 39}, {39, 13, 5}},
        {{13, 5}, {13, 5}},
        {{0, 65, 209}, {65, 0, 209}}, // a gap and a joker are not kings
        {{}, {}},
    };
    // Only piles 1 and 2 belong to the game. The third gets the same cards and must come out
    // unchanged.
    gGameRules.Set(Rule::TableauCount, 2);
    for (const Case& c : cases) {
        fnClearPileLists();
        for (const int code : c.before) {
            fnAppendCardToPile(gFilaPiles, 0, code, "1");
            fnAppendCardToPile(gFilaPiles, 2, code, "1");
        }
        fnMoveKingsToPileBottom();
        EXPECT_EQ(pile(gFilaPiles, 0), c.after);
        EXPECT_EQ(pile(gFilaPiles, 2), c.before); // beyond the game's tableau count
    }
}

TEST_F(InitialDeal, PlaceRankUniqueInPile)
{
    // A line has three digits a slot, so this one holds card 5, a gap, card 18 and a gap. Card 31
    // is refused as 31 - 26 = 5, while 7 and then 9 fill the gaps from the bottom.
    gFilaPiles.setLine(0, "005000018000");
    EXPECT_FALSE(fnPlaceRankUniqueInPile(gFilaPiles, 0, 31)); // rank 5 is there
    EXPECT_TRUE(fnPlaceRankUniqueInPile(gFilaPiles, 0, 7));
    EXPECT_EQ(gFilaPiles.line(0), "005007018000");
    EXPECT_TRUE(fnPlaceRankUniqueInPile(gFilaPiles, 0, 9));
    // Rank 10 does not occur in the pile, so this refusal can come only from the lack of a gap.
    EXPECT_FALSE(fnPlaceRankUniqueInPile(gFilaPiles, 0, 10)); // no empty slot left
    EXPECT_EQ(gFilaPiles.line(0), "005007018009");
}

TEST_F(InitialDeal, SwapBottomKingsWithStock)
{
    // The stock offers one card that is not a king. Pile 1 gets that 2 for its king, so nothing is
    // left to exchange when the king 39 of pile 2 follows. Pile 3 has no king at its bottom and is
    // not touched.
    gMazzoPiles.setLine(kStockLine, "002026");
    gFilaPiles.setLine(0, "013");
    gFilaPiles.setLine(1, "039004");
    gFilaPiles.setLine(2, "006");
    fnSwapBottomKingsWithStock(gFilaPiles);
    EXPECT_EQ(pile(gFilaPiles, 0), std::vector<int> {2});
    // No card but kings is left in the stock: the king still goes, and the card above it stays.
    EXPECT_EQ(pile(gFilaPiles, 1), std::vector<int> {4});
    EXPECT_EQ(pile(gFilaPiles, 2), std::vector<int> {6});
    // The exchanged kings lie at the bottom of the stock, the later one lowest, with the king that
    // was there already on top.
    EXPECT_EQ(pile(gMazzoPiles, kStockLine), (std::vector<int> {39, 13, 26}));
    EXPECT_FALSE(fnIsCardFaceDown(2));
    EXPECT_TRUE(fnIsCardFaceDown(26));
}
