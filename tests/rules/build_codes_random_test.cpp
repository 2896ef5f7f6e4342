/*
 * Asks build codes 150 to 281 random questions on random tables and checks that asking leaves the
 * game state as it was. The answers themselves are not compared with anything. One generator is
 * passed by reference through dealing and asking, so each draw shifts all later ones.
 */
#include "rules_fixture.h"

#include "foundation/card_codes.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using BuildCodesRandomTest = RulesTest;

// Deals the two decks and the jokers at random over every pile, gaps among them, and draws the rules
// parameters the codes read.
void dealRandomTable(std::mt19937& random)
{
    // Both ends are included: pick(1, 4) adds a remainder of 0 to 3 to 1. last must not be below
    // first, since last = first - 1 would divide by zero.
    const auto pick = [&random](int first, int last) {
        return first + static_cast<int>(random() % static_cast<unsigned>(last - first + 1));
    };
    std::vector<int> codes(2 * kCardsPerDeck);
    std::iota(codes.begin(), codes.end(), 1);
    codes.push_back(kFirstJokerCode);
    std::shuffle(codes.begin(), codes.end(), random);
    fnClearPileLists();
    // Shared by all the deals below, so no card is dealt twice. Once the pack runs out, later
    // piles stay short or empty, the reserves first of all because they come last.
    std::size_t next = 0;
    const auto deal = [&](TPileList& list, int index, int count) {
        std::string line;
        // A gap is written as 000 and uses up a place in the pile but no card from the pack.
        for (int k = 0; k < count && next < codes.size(); ++k)
            line += pick(0, 9) == 0 ? "000" : fnZeroPad(codes[next++], 3);
        list.setLine(index, line);
    };
    for (int i = 0; i < 3; ++i)
        deal(gMazzoPiles, i, pick(0, 2) == 0 ? 0 : pick(1, 4));
    for (int i = 0; i < kFoundationPileCount; ++i)
        deal(gDestPiles, i, pick(0, 1) == 0 ? 0 : pick(1, 14));
    for (int i = 0; i < kTableauPileCount; ++i)
        deal(gFilaPiles, i, pick(0, 2) == 0 ? 0 : pick(1, 10));
    for (int i = 0; i < kReservePileCount; ++i)
        deal(gAppoggPiles, i, pick(0, 3) == 0 ? pick(1, 2) : 0);

    // Counts are drawn apart from the deal, so cards may lie on piles beyond the count in force.
    gGameRules.Set(Rule::TableauCount, pick(0, 40));
    gGameRules.Set(Rule::FoundationCount, pick(0, 16));
    gGameRules.Set(Rule::ReserveCount, pick(0, 16));
    for (const int parameter : {6, 16, 30, 58})
        gGameRules.Set(parameter, pick(-1, 8));
    for (int i = 0; i < kFoundationPileCount; ++i) {
        gGameRules.Set(Rule::FoundationStartRank + i, pick(-1, 14));
        gGameRules.Set(Rule::FoundationDirection + i, pick(0, 2));
    }
    for (int i = 0; i < kTableauPileCount; ++i) {
        gGameRules.Set(Rule::TableauStartRank + i, pick(-1, 14));
        gGameRules.Set(Rule::TableauDirection + i, pick(0, 2));
        gGameRules.Set(Rule::TableauDealCount + i, pick(0, 6));
    }
    gMainGame->StockPass = static_cast<std::int16_t>(pick(0, 4));
    fnSetSetting(TSettingsStore::GameId, pick(0, 1) == 0 ? "7" : "8003");
}

// Every code of the boards and special games answers on random tables, and asking changes nothing.
TEST_F(BuildCodesRandomTest, QueriesAnswerAndChangeNothing)
{
    std::mt19937 random(1712);
    for (int round = 0; round < 10; ++round) {
        dealRandomTable(random);
        const TRulesStateSnapshot before = TRulesStateSnapshot::take();
        const std::string settingsBefore = fnGetSetting(TSettingsStore::GameId);
        for (int code = 150; code <= 281; ++code) {
            for (int ask = 0; ask < 12; ++ask) {
                const int moving = static_cast<int>(random() % 214) - 1;
                const int top = static_cast<int>(random() % 214) - 1;
                // Runs from -3 to 42, so indexes below the first pile are asked about too.
                const int pile = static_cast<int>(random() % 46) - 3;
                const int startRank = static_cast<int>(random() % 16) - 1;
                const bool isFoundation = random() % 2 == 0;
                fnCanPlaceCard(top, moving, startRank, startRank, static_cast<int>(random() % 3), code,
                    isFoundation, random() % 2 == 0, pile);
                // Comparing after each question lets the message name the very query that changed
                // something.
                ASSERT_TRUE(TRulesStateSnapshot::take() == before)
                    << "round " << round << ", code " << code << ", card " << moving << " on " << top << ", "
                    << (isFoundation ? "foundation " : "tableau pile ") << pile;
            }
        }
        ASSERT_EQ(fnGetSetting(TSettingsStore::GameId), settingsBefore);
    }
    // Keeps the last round's game id from reaching later tests.
    fnSetSetting(TSettingsStore::GameId, "");
}

} // namespace
