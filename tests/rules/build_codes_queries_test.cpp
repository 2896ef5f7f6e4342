#include "rules_fixture.h"

#include "model/undo_snapshots.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// The build-rule codes of games whose tableau piles are cells, rows or groups, and of foundations with
// sequences of their own: 65 to 149, 178 and 273 that share their rules, and the board tests 274, 275.
std::vector<int> codesUnderTest()
{
    std::vector<int> codes(149 - 65 + 1);
    std::iota(codes.begin(), codes.end(), 65);
    codes.insert(codes.end(), {178, 273, 274, 275});
    return codes;
}

class RandomTablesTest : public RulesTest {
protected:
    std::mt19937 random {20261217};

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    template <typename T> T pickOf(std::initializer_list<T> values)
    {
        return *(values.begin() + pick(0, static_cast<int>(values.size()) - 1));
    }

    // Deals a shuffled two-deck pack with two jokers over random piles of every kind, with a few gaps.
    void dealRandomTable()
    {
        fnClearPileLists();
        std::vector<int> pack(104);
        std::iota(pack.begin(), pack.end(), 1);
        pack.insert(pack.end(), {209, 210});
        std::shuffle(pack.begin(), pack.end(), random);
        std::vector<TPileList*> lists {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
        const int dealt = pick(0, static_cast<int>(pack.size()));
        for (int i = 0; i < dealt; ++i) {
            TPileList& list = *lists[static_cast<std::size_t>(pick(0, 3))];
            const int line = pick(0, list.count() - 1);
            const int code = pick(0, 30) == 0 ? 0 : pack[static_cast<std::size_t>(i)];
            std::string text = list.line(line);
            text += std::string(3 - std::to_string(code).size(), '0') + std::to_string(code);
            list.setLine(line, text);
        }
    }

    void setRandomRules()
    {
        for (const int n : {30, 37, 53, 386, 387, 388, 392}) {
            const int high = n == 386 || n == 388 ? 16 : n == 387 ? 40 : n == 392 ? 30 : 6;
            gGameRules.Set(n, pick(0, high));
        }
        for (int i = 0; i < 16; ++i) {
            gGameRules.Set(Rule::FoundationStartRank + i, pickOf({-2, -1, 0, 1, 5, 13, 81, 92}));
            gGameRules.Set(Rule::FoundationDirection + i, pick(0, 3));
        }
        for (int i = 0; i < 40; ++i) {
            gGameRules.Set(Rule::TableauStartRank + i, pickOf({-1, 0, 1, 4, 9, 13, 86, 96}));
            gGameRules.Set(Rule::TableauDirection + i, pick(0, 3));
            gGameRules.Set(Rule::TableauWrapMode + i, pick(0, 2));
        }
        gMainGame->GameValue1 = static_cast<std::int16_t>(pickOf({-5, 0, 3, 1111, 1221, 2112, 9999, 20000}));
        gMainGame->GameValue2 = static_cast<std::int16_t>(pickOf({-5, 0, 2, 1111, 2222, 9999}));
    }

    // The newest undo step's tableau lines: the present tableau with a few piles emptied, or nothing.
    void setRandomUndoStep()
    {
        gUndoFilaPiles.clear();
        if (pick(0, 2) == 0)
            return;
        for (int pile = 0; pile < kTableauPileCount; ++pile)
            gUndoFilaPiles.append(pick(0, 4) == 0 ? std::string() : fnSnapshotLine(gFilaPiles.line(pile)));
    }

    // A card of the table or off it, or an empty target as either caller passes it.
    int randomCard() { return pickOf({-1, 0, 1, pick(1, 104), pick(1, 104), pick(1, 104), 209, 210, 212}); }
};

// Every code answers on random tables without a fault, and asking it changes nothing.
TEST_F(RandomTablesTest, CodesAnswerAndChangeNothing)
{
    const std::vector<int> codes = codesUnderTest();
    for (int table = 0; table < 300; ++table) {
        dealRandomTable();
        setRandomRules();
        setRandomUndoStep();
        const TRulesStateSnapshot before = TRulesStateSnapshot::take();
        const std::string undoBefore = gUndoFilaPiles.text();
        for (const int code : codes) {
            for (int query = 0; query < 4; ++query) {
                fnCanPlaceCard(randomCard(), randomCard(), gGameRules[Rule::TableauStartRank + pick(0, 39)],
                    pick(-2, 13), pick(-1, 3), code, pick(0, 1) == 1, pick(0, 1) == 1, pick(-2, 41));
            }
        }
        ASSERT_TRUE(TRulesStateSnapshot::take() == before) << "table " << table;
        ASSERT_EQ(gUndoFilaPiles.text(), undoBefore) << "table " << table;
    }
    gUndoFilaPiles.clear();
}

} // namespace
