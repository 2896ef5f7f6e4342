#include "play/deal/deal_arrangements.h"
#include "play/deal/deal_types.h"
#include "play/deal/initial_deal.h"
#include "play/deal/special_deal_steps.h"

#include "foundation/card_codes.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_reading.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kNumbers[] = {"1234567890123", "8080123456789"};

std::vector<int> codesOf(std::string_view line)
{
    std::vector<int> codes;
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot)
        codes.push_back(fnPileSlotCode(line, slot));
    return codes;
}

// The face states of a pile bottom first, runs written once with their length: "d4u" is four face-down
// cards under a face-up one, "." an empty slot.
std::string faceRuns(std::string_view line)
{
    std::string states;
    for (const int code : codesOf(line))
        states += code == 0 ? '.' : (fnIsCardFaceDown(code) ? 'd' : 'u');
    std::string runs;
    for (std::size_t i = 0; i < states.size();) {
        std::size_t j = i;
        while (j < states.size() && states[j] == states[i])
            ++j;
        runs += states[i];
        if (j - i > 1)
            runs += std::to_string(j - i);
        i = j;
    }
    return runs;
}

struct NamedList {
    const TPileList* piles;
    std::vector<std::string> names;
};

std::vector<NamedList> namedLists()
{
    auto numbered = [](const std::string& word, int count) {
        std::vector<std::string> names;
        for (int n = 1; n <= count; ++n)
            names.push_back(word + std::to_string(n));
        return names;
    };
    return {{&gMazzoPiles, {"Mazzo", "Mazzo_Vis", "Waste"}},
        {&gDestPiles, numbered("Dest", kFoundationPileCount)},
        {&gFilaPiles, numbered("Fila", kTableauPileCount)},
        {&gAppoggPiles, numbered("Appogg", kReservePileCount)}};
}

// Every pile that holds anything, "Name:faces", separated by blanks.
std::string tableShape()
{
    std::string shape;
    for (const NamedList& list : namedLists()) {
        for (int line = 0; line < list.piles->count(); ++line) {
            if (!list.piles->line(line).empty())
                shape += (shape.empty() ? "" : " ") + list.names[static_cast<std::size_t>(line)] + ":"
                    + faceRuns(list.piles->line(line));
        }
    }
    return shape;
}

// The same shape for `count` numbered piles from `first` on, all alike.
std::string piles(const std::string& word, int first, int count, const std::string& faces)
{
    std::string text;
    for (int n = first; n < first + count; ++n)
        text += (text.empty() ? "" : " ") + word + std::to_string(n) + ":" + faces;
    return text;
}

std::vector<int> cardsOnTable()
{
    std::vector<int> cards;
    for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles}) {
        for (const std::string& line : list->lines()) {
            for (const int code : codesOf(line)) {
                if (code > 0)
                    cards.push_back(code);
            }
        }
    }
    return cards;
}

void setCounts(int cards, int foundations, int tableau, int reserves)
{
    gGameRules.Set(Rule::CardCount, cards);
    gGameRules.Set(Rule::StockGroupCount, 3);
    gGameRules.Set(Rule::FoundationCount, foundations);
    gGameRules.Set(Rule::TableauCount, tableau);
    gGameRules.Set(Rule::ReserveCount, reserves);
}

void setTableau(int piles, int count, int faceMode)
{
    for (int q = 0; q < piles; ++q) {
        gGameRules.Set(Rule::TableauDealCount + q, count);
        gGameRules.Set(Rule::TableauFaceMode + q, faceMode);
    }
}

void setStock(int cards)
{
    gGameRules.Set(Rule::StockInitialCards, cards);
    gGameRules.Set(Rule::StockFaceDown, 1);
}

// A fixture rules row for one deal type: its deck and piles, the cards the deal leaves on the table (-1
// when that depends on the game number), and the shape of the table when it does not depend on the game
// number (empty when it does; the tests below look at those types one by one).
struct DealTypeRow {
    int dealType;
    std::function<void()> rules;
    int cardsOnTable;
    std::string shape;
};

const std::vector<DealTypeRow>& dealTypeRows()
{
    static const std::vector<DealTypeRow> rows {
        {1,
            [] {
                setCounts(52, 4, 7, 0);
                for (int q = 0; q < 7; ++q) {
                    gGameRules.Set(Rule::TableauDealCount + q, q + 1);
                    gGameRules.Set(Rule::TableauFaceMode + q, 1);
                }
                setStock(24);
            },
            52, ""},
        {2, [] { setCounts(52, 0, 8, 0); }, 52, ""},
        {3,
            [] {
                setCounts(52, 0, 4, 0);
                setTableau(4, 4, 4);
                setStock(36);
            },
            52, ""},
        {4, [] { setCounts(52, 0, 8, 0); }, 52, ""},
        {5, [] { setCounts(52, 4, 12, 0); }, 48, piles("Fila", 1, 12, "u4")},
        {6, [] { setCounts(52, 13, 0, 0); }, 52, piles("Dest", 1, 13, "u4")},
        {7,
            [] {
                setCounts(52, 4, 4, 0);
                setTableau(4, 13, 13);
                gGameRules.Set(Rule::FoundationStartRank, 1);
            },
            52, ""},
        {8,
            [] {
                setCounts(52, 4, 4, 0);
                setTableau(4, 13, 13);
            },
            48, ""},
        {9,
            [] {
                setCounts(52, 0, 15, 0);
                setTableau(15, 1, 1);
            },
            14, ""},
        {10,
            [] {
                setCounts(52, 0, 8, 0);
                setTableau(8, 6, 1);
                setStock(4);
            },
            46, ""},
        {11,
            [] {
                setCounts(52, 0, 5, 0);
                setTableau(5, 1, 1);
            },
            5, piles("Fila", 1, 5, "u")},
        {12,
            [] {
                setCounts(104, 0, 3, 0);
                setTableau(3, 4, 1);
            },
            12, piles("Fila", 1, 3, "d3u")},
        {13,
            [] {
                setCounts(52, 4, 4, 0);
                setTableau(4, 5, 1);
            },
            24, piles("Dest", 1, 4, "u") + " " + piles("Fila", 1, 4, "d4u")},
        {14,
            [] {
                setCounts(52, 0, 4, 0);
                setTableau(4, 3, 1);
                gGameRules.Set(Rule::TableauDealCount + 3, 4);
            },
            13, piles("Fila", 1, 3, "d2u") + " Fila4:d3u"},
        {15,
            [] {
                setCounts(52, 0, 4, 0);
                setTableau(4, 4, 4);
                setStock(36);
            },
            -1, ""},
        {16,
            [] {
                setCounts(52, 0, 4, 0);
                setTableau(4, 10, 10);
            },
            40, piles("Fila", 1, 4, "u10")},
        {17, [] { setCounts(52, 0, 12, 1); }, 52, ""},
        {18, [] { setCounts(52, 0, 16, 0); }, 16, piles("Fila", 1, 16, "u")},
        {19, [] { setCounts(52, 0, 10, 0); }, 10, piles("Fila", 1, 10, "u")},
        {20,
            [] {
                setCounts(52, 4, 4, 0);
                setTableau(4, 13, 13);
            },
            52, ""},
        {21,
            [] {
                setCounts(52, 4, 4, 0);
                setTableau(4, 10, 10);
            },
            52, ""},
        {22, [] { setCounts(52, 0, 4, 0); }, 48, piles("Fila", 1, 4, "u6.u6")},
        {23,
            [] {
                setCounts(104, 0, 0, 4);
                setStock(100);
            },
            104, "Mazzo:d100 " + piles("Appogg", 1, 4, "u")},
        {24,
            [] {
                setCounts(104, 0, 4, 0);
                setTableau(4, 5, 1);
                setStock(76);
            },
            104, "Mazzo:d76 Fila1:u4d4u Fila2:u4d4u Fila3:d4u Fila4:d4u"},
        {25,
            [] {
                setCounts(52, 0, 24, 0);
                setStock(28);
            },
            52, "Mazzo:d28 " + piles("Fila", 1, 24, "u")},
        {26,
            [] {
                setCounts(52, 0, 40, 0);
                setStock(12);
            },
            52, ""},
        {27,
            [] {
                setCounts(52, 0, 33, 0);
                setTableau(33, 1, 1);
                setStock(19);
            },
            51, ""},
        {28,
            [] {
                setCounts(52, 0, 4, 0);
                setTableau(4, 9, 1);
            },
            36, piles("Fila", 1, 4, "d8u")},
        {29, [] { setCounts(52, 0, 1, 0); }, 52,
            [] {
                std::string row = "Fila1:u.";
                for (int n = 0; n < 50; ++n)
                    row += "u.";
                return row + "u";
            }()},
        {30,
            [] {
                setCounts(104, 0, 4, 0);
                setTableau(4, 21, 1);
            },
            84, piles("Fila", 1, 4, "d20u")},
        {31,
            [] {
                setCounts(52, 0, 4, 0);
                setStock(40);
            },
            52, "Mazzo:d40 Fila1:u3.u3 Fila2:u3.u3"},
        {33, [] { setCounts(52, 0, 4, 0); }, 52, piles("Fila", 1, 4, "u13")},
        {34, [] { setCounts(104, 8, 40, 0); }, 104,
            "Mazzo:d56 " + piles("Dest", 1, 8, "u") + " " + piles("Fila", 1, 40, "u")},
        {35, [] { setCounts(52, 0, 25, 0); }, 24, ""},
        {36,
            [] {
                setCounts(52, 0, 5, 0);
                setTableau(5, 6, 1);
            },
            30, piles("Fila", 1, 5, "d5u")},
        {37,
            [] {
                setCounts(52, 0, 6, 0);
                setStock(46);
            },
            52, "Mazzo:d46 " + piles("Fila", 1, 6, "u")},
        {38,
            [] {
                setCounts(52, 4, 4, 0);
                setTableau(4, 12, 1);
            },
            52, piles("Dest", 1, 4, "u") + " " + piles("Fila", 1, 4, "d11u")},
        {39,
            [] {
                setCounts(52, 0, 4, 0);
                setTableau(4, 12, 12);
            },
            48, piles("Fila", 1, 4, "u12")},
        {40,
            [] {
                setCounts(52, 0, 16, 0);
                setStock(12);
            },
            16, ""},
        {41,
            [] {
                setCounts(104, 0, 0, 12);
                setStock(96);
            },
            104, "Mazzo:d96 " + piles("Appogg", 5, 8, "u")},
        {42,
            [] {
                setCounts(52, 0, 25, 0);
                setStock(27);
            },
            52, ""},
        {43,
            [] {
                setCounts(52, 16, 16, 0);
                setStock(28);
            },
            52, ""},
        {44,
            [] {
                setCounts(52, 4, 7, 0);
                for (int q = 0; q < 7; ++q)
                    gGameRules.Set(Rule::TableauDealCount + q, q + 1);
                setStock(24);
            },
            52, "Mazzo:d24 Mazzo_Vis:u28"},
        {45,
            [] {
                setCounts(52, 0, 2, 0);
                setStock(50);
            },
            52, "Mazzo:d50 Fila1:u Fila2:u"},
        {46,
            [] {
                setCounts(104, 0, 0, 1);
                setStock(91);
            },
            104, "Mazzo:d91 Appogg1:u13"},
        {47,
            [] {
                setCounts(104, 16, 0, 0);
                setStock(100);
            },
            104, "Mazzo:d100 Dest9:u Dest11:u Dest13:u Dest15:u"},
        {48,
            [] {
                setCounts(52, 0, 1, 0);
                setStock(51);
            },
            52, "Mazzo:d51 Fila1:u"},
        {49,
            [] {
                setCounts(104, 0, 8, 0);
                setStock(56);
            },
            104, "Mazzo:d56 " + piles("Fila", 1, 8, "ud4u")},
        {51,
            [] {
                setCounts(52, 0, 9, 0);
                setStock(40);
            },
            52, "Mazzo:d40 " + piles("Fila", 1, 8, "u") + " Fila9:u4"},
        {52,
            [] {
                setCounts(52, 0, 5, 0);
                setTableau(5, 8, 8);
                setStock(12);
            },
            52, "Mazzo:d12 Fila1:.2u4.u4.2 " + piles("Fila", 2, 3, "u6.u2") + " Fila5:.2u4.u4.2"},
        {53,
            [] {
                setCounts(104, 16, 0, 0);
                setStock(100);
            },
            104, "Mazzo:d100 Dest9:u Dest11:u Dest13:u Dest15:u"},
    };
    return rows;
}

class DealTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        gMainGame = std::make_unique<TMainGame>();
        fnSetSetting(TSettingsStore::ScoringType, "01");
        fnSetSetting(TSettingsStore::Score, "0");
    }

    void TearDown() override
    {
        fnClearPileLists();
        gGameRules.Clear();
        gMainGame.reset();
    }

    // Deals the row with the number, as a new game does: empty piles, every card face up.
    static void deal(const DealTypeRow& row, const std::string& number)
    {
        fnSetSetting(TSettingsStore::GameNumber, number);
        fnClearPileLists();
        fnFillCardsTable(gCardsTable);
        gGameRules.Clear();
        row.rules();
        gGameRules.Set(Rule::DealType, row.dealType);
        // Type 10 draws its free pile: the same seed gives the same table.
        fnRandomize(4711);
        fnDealCards();
    }

    static const DealTypeRow& row(int dealType)
    {
        for (const DealTypeRow& r : dealTypeRows()) {
            if (r.dealType == dealType)
                return r;
        }
        throw std::logic_error("no fixture row for the deal type");
    }
};

} // namespace

TEST_F(DealTypes, EveryTypeDealsEachCardOnceInItsShape)
{
    for (const DealTypeRow& r : dealTypeRows()) {
        for (const char* number : kNumbers) {
            deal(r, number);
            std::string problem;
            const int jokers = 0;
            EXPECT_TRUE(fnCheckDeckInvariant(gGameRules[Rule::CardCount], jokers, &problem))
                << "type " << r.dealType << ", " << number << ": " << problem;
            if (r.cardsOnTable >= 0) {
                EXPECT_EQ(static_cast<int>(cardsOnTable().size()), r.cardsOnTable)
                    << "type " << r.dealType << ", " << number << "\n"
                    << fnDumpTable();
            }
            if (!r.shape.empty()) {
                EXPECT_EQ(tableShape(), r.shape) << "type " << r.dealType << ", " << number;
            }
        }
    }
}

TEST_F(DealTypes, TheSameNumberDealsTheSameTable)
{
    for (const DealTypeRow& r : dealTypeRows()) {
        deal(r, kNumbers[1]);
        const std::string first = fnDumpTable();
        deal(r, kNumbers[1]);
        EXPECT_EQ(fnDumpTable(), first) << "type " << r.dealType;
    }
}

namespace {

std::vector<int> pileCodes(const TPileList& list, int line)
{
    return codesOf(list.line(line));
}

int rankOf(int code)
{
    return fnCardRank(code);
}

bool anyCardOf(const TPileList& list, int first, int count, const std::function<bool(int)>& test)
{
    for (int line = first; line < first + count; ++line) {
        for (const int code : pileCodes(list, line)) {
            if (code > 0 && test(code))
                return true;
        }
    }
    return false;
}

// What a deal of a type whose table depends on the game number must show, as the text of the first
// fault found (empty when there is none).
struct DealTypeProperty {
    int dealType;
    std::function<std::string()> fault;
};

std::string rowsOpenedBy(int rank)
{
    for (int pile = 0; pile < 8; ++pile) {
        const std::vector<int> cards = pileCodes(gFilaPiles, pile);
        if (pile >= 4) {
            if (!cards.empty())
                return "pile " + std::to_string(pile + 1) + " is not empty";
            continue;
        }
        if (cards.empty() || rankOf(cards.front()) != rank)
            return "pile " + std::to_string(pile + 1) + " does not start with the rank";
        if (std::count_if(cards.begin(), cards.end(), [rank](int c) { return rankOf(c) == rank; }) != 1)
            return "pile " + std::to_string(pile + 1) + " holds the rank twice";
        if (anyCardOf(gFilaPiles, pile, 1, fnIsCardFaceDown))
            return "a card is face down";
    }
    return "";
}

const std::vector<DealTypeProperty>& dealTypeProperties()
{
    static const std::vector<DealTypeProperty> properties {
        {1,
            [] {
                for (int pile = 0; pile < 7; ++pile) {
                    if (fnPileSlotCount(gFilaPiles.line(pile)) != pile + 1)
                        return std::string("a pile changed its size");
                    if (rankOf(fnPileBottomCode(gFilaPiles.line(pile))) == kKing)
                        return std::string("a king lies at the bottom");
                }
                return std::string();
            }},
        {2, [] { return rowsOpenedBy(kKing); }},
        {3,
            [] {
                for (int pile = 0; pile < 4; ++pile) {
                    std::set<int> ranks;
                    for (const int code : pileCodes(gFilaPiles, pile)) {
                        if (code > 0 && !ranks.insert(rankOf(code)).second)
                            return std::string("a pile repeats a rank");
                    }
                    if (fnPileSlotCount(gFilaPiles.line(pile)) != 4)
                        return std::string("a pile changed its number of slots");
                }
                return std::string();
            }},
        {4, [] { return rowsOpenedBy(kQueen); }},
        {7,
            [] {
                for (int n = 0; n < 4; ++n) {
                    const std::vector<int> foundation = pileCodes(gDestPiles, n);
                    if (fnPileSlotCount(gFilaPiles.line(n)) + static_cast<int>(foundation.size()) != 13)
                        return std::string("a bottom card went elsewhere than its own foundation");
                    if (!foundation.empty() && (foundation.size() != 1 || rankOf(foundation[0]) != kAce))
                        return std::string("a foundation holds more than an ace");
                }
                return std::string();
            }},
        {8,
            [] {
                if (anyCardOf(gFilaPiles, 0, 4, [](int c) { return rankOf(c) == kAce; }))
                    return std::string("an ace is left");
                for (int pile = 0; pile < 4; ++pile) {
                    if (fnPileSlotCount(gFilaPiles.line(pile)) != 13)
                        return std::string("a pile lost its slot");
                }
                return std::string();
            }},
        {9,
            [] {
                int empty = 0;
                for (int pile = 0; pile < 15; ++pile)
                    empty += gFilaPiles.line(pile).empty() ? 1 : 0;
                if (empty != 1)
                    return std::string("not exactly one pile is free");
                if (anyCardOf(gFilaPiles, 0, 15, [](int c) { return c > 13 && c != 27; }))
                    return std::string("a card outside 1..13, 27 and 28 is dealt, or 28 is left");
                return std::string();
            }},
        {10,
            [] {
                int empty = 0;
                for (int pile = 0; pile < 7; ++pile)
                    empty += gFilaPiles.line(pile).empty() ? 1 : 0;
                if (empty != 1 || fnPileSlotCount(gFilaPiles.line(7)) != 6)
                    return std::string("not exactly one of piles 1-7 is free");
                return std::string();
            }},
        {12,
            [] {
                const std::vector<int> cards = cardsOnTable();
                const std::set<int> expected {1, 53, 15, 67, 29, 81, 43, 95, 5, 57, 19, 71};
                return std::set<int>(cards.begin(), cards.end()) == expected
                    ? std::string()
                    : std::string("other cards dealt");
            }},
        {14,
            [] {
                std::set<int> suits;
                for (const int card : cardsOnTable())
                    suits.insert(fnCardSuit(static_cast<std::int16_t>(card)));
                return suits.size() == 1 ? std::string() : std::string("more than one suit dealt");
            }},
        {15,
            [] {
                for (int pile = 0; pile < 4; ++pile) {
                    const std::vector<int> slots = pileCodes(gFilaPiles, pile);
                    if (slots.size() != 9
                        || std::any_of(slots.begin() + 4, slots.end(), [](int c) { return c != 0; }))
                        return std::string("a pile is not four slots and five empty ones");
                }
                if (anyCardOf(gFilaPiles, 0, 4, [](int c) { return rankOf(c) == kKing; }))
                    return std::string("a king is left");
                return std::string();
            }},
        {17,
            [] {
                if (anyCardOf(gMazzoPiles, kStockLine, 1, [](int c) { return !fnIsCardFaceDown(c); }))
                    return std::string("a stock card is face up");
                for (int hour = 1; hour <= 12; ++hour) {
                    if (anyCardOf(gFilaPiles, hour - 1, 1,
                            [hour](int c) { return rankOf(c) == hour || fnIsCardFaceDown(c); }))
                        return "pile " + std::to_string(hour) + " holds its own rank or a face-down card";
                }
                if (anyCardOf(gAppoggPiles, 0, 1, [](int c) { return rankOf(c) == kKing; }))
                    return std::string("the centre holds a king");
                return std::string();
            }},
        {18,
            [] {
                int sum = 0;
                for (const int card : cardsOnTable()) {
                    if (fnIsFaceCard(card))
                        return std::string("a court card is dealt");
                    sum += rankOf(card);
                }
                const TMainGame& game = *gMainGame;
                return game.GameValue1 + game.GameValue2 + game.GameValue3 + game.GameValue4 == sum
                    ? std::string()
                    : std::string("the sums do not add up to the cards dealt");
            }},
        {19,
            [] {
                return anyCardOf(gFilaPiles, 0, 10, [](int c) { return rankOf(c) > 10; })
                    ? std::string("a card above 10 is dealt")
                    : std::string();
            }},
        {20,
            [] {
                for (int f = 0; f < 4; ++f) {
                    const std::vector<int> foundation = pileCodes(gDestPiles, f);
                    if (foundation.size() != 1 || rankOf(foundation[0]) != kKing)
                        return std::string("a foundation is not one king");
                }
                return std::string();
            }},
        {21,
            [] {
                if (piles("Dest", 1, 4, "u4") != tableShape().substr(0, piles("Dest", 1, 4, "u4").size()))
                    return std::string("the foundations are not four cards each");
                if (anyCardOf(gFilaPiles, 0, 4, [](int c) { return rankOf(c) == kAce || fnIsFaceCard(c); }))
                    return std::string("an ace or a court card is on the tableau");
                return std::string();
            }},
        {35,
            [] {
                for (int pile = 0; pile < 25; ++pile) {
                    const std::vector<int> cards = pileCodes(gFilaPiles, pile);
                    if (cards.size() != (pile == 12 ? 0u : 1u))
                        return "pile " + std::to_string(pile + 1) + " has the wrong size";
                    if (!cards.empty() && fnIsCardFaceDown(cards[0]) == (rankOf(cards[0]) == kKing))
                        return std::string("a king face down or another card face up");
                }
                return std::string();
            }},
        {40,
            [] {
                std::set<int> rows;
                std::set<int> columns;
                std::set<int> cards;
                for (int pile = 0; pile < 16; ++pile) {
                    if (gFilaPiles.line(pile).empty())
                        continue;
                    rows.insert(pile / 4);
                    columns.insert(pile % 4);
                    cards.insert(fnPileBottomCode(gFilaPiles.line(pile)));
                }
                if (rows.size() != 4 || columns.size() != 4)
                    return std::string("two corner cards share a row or a column");
                return cards == std::set<int> {1, 25, 37, 52} ? std::string()
                                                              : std::string("other corner cards");
            }},
        {43,
            [] {
                if (anyCardOf(gDestPiles, 0, 8, [](int c) { return rankOf(c) != kAce; }))
                    return std::string("a foundation of 1-8 holds another card than an ace");
                if (anyCardOf(gDestPiles, 8, 8, [](int c) { return rankOf(c) == kAce; })
                    || anyCardOf(gFilaPiles, 0, 16, [](int c) { return rankOf(c) == kAce; }))
                    return std::string("an ace lies elsewhere");
                return std::string();
            }},
    };
    return properties;
}

} // namespace

TEST_F(DealTypes, TablesThatDependOnTheNumberKeepTheirRules)
{
    for (const DealTypeProperty& p : dealTypeProperties()) {
        for (const char* number : kNumbers) {
            deal(row(p.dealType), number);
            EXPECT_EQ(p.fault(), "") << "type " << p.dealType << ", " << number << "\n" << fnDumpTable();
        }
    }
}

TEST_F(DealTypes, TheGameNumberChoosesThePiles)
{
    struct Case {
        int dealType;
        const char* number;
        int gameId;
        std::string shape;
    };
    auto allBut = [](int total, std::set<int> left, const std::string& faces, const std::string& otherFaces) {
        std::string text;
        for (int n = 1; n <= total; ++n) {
            if (left.contains(n) && otherFaces.empty())
                continue;
            text += (text.empty() ? "" : " ") + std::string("Fila") + std::to_string(n) + ":"
                + (left.contains(n) ? otherFaces : faces);
        }
        return text;
    };
    const Case cases[] = {
        // 123456 mod 39 = 21 and 808012 mod 39 = 10: the card of pile 22 or 11 lies face up.
        {26, "1234567890123", 0, "Mazzo:d12 " + allBut(40, {22}, "d", "u")},
        {26, "8080123456789", 0, "Mazzo:d12 " + allBut(40, {11}, "d", "u")},
        // 123456 mod 33 = 3 and 808012 mod 33 = 7 give the free hole; in the first board of game 102
        // a hole 6 (the centre of its cross) becomes hole 0.
        {27, "1234567890123", 0, "Mazzo:d19 " + allBut(33, {4}, "u", "")},
        {27, "8080123456789", 0, "Mazzo:d19 " + allBut(33, {8}, "u", "")},
        {27, "0000060000000", 0, "Mazzo:d19 " + allBut(33, {7}, "u", "")},
        {27, "0000060000000", 102, "Mazzo:d19 " + allBut(33, {1}, "u", "")},
        // 12, 234, 3456, 45678 and 567890 mod 24 are 12, 18, 0, 6 and 2: piles 13, 19, 1, 7 and 3 go to the
        // stock face up, on top of the counted stock.
        {42, "1234567890123", 0, "Mazzo:u5d27 " + allBut(25, {1, 3, 7, 13, 19}, "u", "")},
    };
    for (const Case& c : cases) {
        const DealTypeRow& r = row(c.dealType);
        DealTypeRow withGame = r;
        withGame.rules = [&r, &c] {
            r.rules();
            gGameRules.Set(Rule::GameId, c.gameId);
        };
        deal(withGame, c.number);
        EXPECT_EQ(tableShape(), c.shape) << "type " << c.dealType << ", " << c.number;
    }
}

namespace {

TDealOrderList orderOf(const std::vector<int>& codes)
{
    TDealOrderList order;
    for (const int code : codes)
        order.push_back(fnZeroPad(code, 3));
    return order;
}

} // namespace

TEST_F(DealTypes, ClockCardsOfTheHourGoToTheStockWithoutMovingTheHand)
{
    gGameRules.Set(Rule::TableauCount, 12);
    fnFillCardsTable(gCardsTable);
    // Two aces at hour 1 both go to the stock; the five opens hour 1, the two meets hour 2.
    TDealOrderList order = orderOf({1, 14, 5, 2, 16, 13});
    fnArrangeClock(order);
    EXPECT_EQ(pileCodes(gMazzoPiles, kStockLine), (std::vector<int> {1, 14, 2}));
    EXPECT_EQ(pileCodes(gFilaPiles, 0), std::vector<int> {5});
    EXPECT_EQ(pileCodes(gFilaPiles, 1), std::vector<int> {16});
    EXPECT_EQ(pileCodes(gFilaPiles, 2), std::vector<int> {13});
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(faceRuns(gMazzoPiles.line(kStockLine)), "d3");
}

TEST_F(DealTypes, RankUniquePilesLeaveASlotEmptyWhenNoCardFits)
{
    gGameRules.Set(Rule::TableauCount, 2);
    fnFillCardsTable(gCardsTable);
    // Three fives for three slots, two of them in one pile: the second slot of pile 1 stays empty and
    // the third five waits under the stock.
    gMazzoPiles.setLine(kStockLine, "007");
    gFilaPiles.setLine(0, "005018");
    gFilaPiles.setLine(1, "031");
    fnArrangeRankUniquePiles();
    EXPECT_EQ(gFilaPiles.line(0), "005000");
    EXPECT_EQ(gFilaPiles.line(1), "018");
    EXPECT_EQ(gMazzoPiles.line(kStockLine), "031007");
    EXPECT_TRUE(fnIsCardFaceDown(31));
    // Where the ranks allow it every slot is filled, from the front of the collected cards.
    gFilaPiles.setLine(0, "005018");
    gFilaPiles.setLine(1, "006");
    fnArrangeRankUniquePiles();
    EXPECT_EQ(gFilaPiles.line(0), "005006");
    EXPECT_EQ(gFilaPiles.line(1), "018");
}

TEST_F(DealTypes, FoundationBaseCardsInPairs)
{
    struct Case {
        int dealType;
        std::vector<int> order;
        std::vector<int> bases; // foundations 9, 11, 13, 15
        std::vector<int> followingRanks; // start ranks of foundations 1, 3, 5, 7
    };
    const Case cases[] = {
        // The second five is passed over: foundation 9 holds that rank already.
        {47, {5, 9, 18, 11, 2}, {5, 9, 11, 2}, {6, 10, 12, 3}},
        // Groups 2 and 4 follow downwards; after an ace comes the king.
        {53, {5, 1, 18, 11}, {5, 1, 11, 0}, {6, 13, 12, 0}},
        {53, {13, 40, 27, 14}, {13, 40, 0, 0}, {1, 13, 0, 0}},
    };
    for (const Case& c : cases) {
        fnClearPileLists();
        gGameRules.Clear();
        gGameRules.Set(Rule::DealType, c.dealType);
        TDealOrderList order = orderOf(c.order);
        for (int group = 1; group <= 4; ++group)
            fnDealFoundationBaseCard(6 + 2 * group, order, group);
        for (int group = 0; group < 4; ++group) {
            const int foundation = 8 + 2 * group;
            EXPECT_EQ(fnPileBottomCode(gDestPiles.line(foundation)), c.bases[static_cast<std::size_t>(group)])
                << c.dealType << " group " << group + 1;
            const int base = fnCardRank(c.bases[static_cast<std::size_t>(group)]);
            if (base <= 0)
                continue;
            EXPECT_EQ(gGameRules[Rule::FoundationStartRank + foundation], base);
            EXPECT_EQ(gGameRules[Rule::FoundationStartRank + foundation + 1], base);
            EXPECT_EQ(gGameRules[Rule::FoundationStartRank + foundation - 8],
                c.followingRanks[static_cast<std::size_t>(group)]);
            EXPECT_EQ(gGameRules[Rule::FoundationStartRank + foundation - 7],
                c.followingRanks[static_cast<std::size_t>(group)]);
        }
    }
}

TEST_F(DealTypes, BaseCardBelowTheEighthFoundationWritesNoOtherParameter)
{
    gGameRules.Set(Rule::DealType, 47);
    const TGameRules before = gGameRules;
    TDealOrderList order = orderOf({5});
    fnDealFoundationBaseCard(2, order, 1);
    TGameRules expected = before;
    expected.Set(Rule::FoundationStartRank + 2, 5);
    expected.Set(Rule::FoundationStartRank + 3, 5);
    EXPECT_EQ(gGameRules.Values, expected.Values);
}

TEST_F(DealTypes, GapsPutIntoAPile)
{
    struct Case {
        std::string line;
        int slot;
        std::string after;
    };
    const Case cases[] = {
        {"001002003", 1, "000001002003"},
        {"001002003", 2, "001000002003"},
        {"001002003", -4, "000001002003"},
        {"001002003", 3, "001002000003"},
        {"001002003", 7, "001002003000"}, // a short pile gets the gap on top
        {"001002003004005006007008009010011", 12, "001002003004005006007008009000010011"},
    };
    for (const Case& c : cases) {
        gFilaPiles.setLine(3, c.line);
        fnInsertGapInPile(3, c.slot);
        EXPECT_EQ(gFilaPiles.line(3), c.after) << c.slot;
    }
}

TEST_F(DealTypes, FirstCardThatIsNotAKing)
{
    fnFillCardsTable(gCardsTable);
    TDealOrderList order = orderOf({13, 26, 7, 8});
    fnDealFirstNonKingToTableau(0, order);
    EXPECT_EQ(gFilaPiles.line(0), "007");
    EXPECT_EQ(order, orderOf({13, 26, 8}));
    TDealOrderList kings = orderOf({13, 26});
    fnDealFirstNonKingToTableau(1, kings);
    EXPECT_EQ(gFilaPiles.line(1), "");
    EXPECT_EQ(kings.size(), 2u);
}
