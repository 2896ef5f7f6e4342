/*
 * Pins down the numbering of cards and the text lists built from it. Codes 1 to 208 are four decks
 * of 52, with 13 ranks to each of four suits, and 209 to 212 are jokers. Lists hold codes as
 * three-digit pieces, either joined in one string or as separate texts, and are tested with
 * damaged and partial pieces too. Reordering is checked against fixed results and, on shuffled
 * decks, for losing or doubling nothing.
 */
#include "foundation/card_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Pads to three digits, the width the list functions read, so 5 becomes "005". The buffer has room
// for seven characters, ample for the codes up to 212 used here.
std::string codeText(int code)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%03d", code);
    return buffer;
}

std::vector<std::string> codeTexts(const std::vector<int>& codes)
{
    std::vector<std::string> texts;
    for (int code : codes) {
        texts.push_back(codeText(code));
    }
    return texts;
}

// Suits 0 and 1 are the red ones, and -1 means no suit. The index counts from 0 to 51 within one
// deck, whichever of the four decks the code belongs to.
struct CodeCase {
    int code;
    int suit;
    int rank;
    int indexInDeck;
    bool red;
    bool face;
};

} // namespace

TEST(CardCodes, SuitRankIndexColourAndFaceOfSingleCodes)
{
    // Code 183 is 3 x 52 + 27, so it matches 27: suit 2, rank 1, index 26. Jokers get rank 100 and
    // index 52, one past the deck; 213 keeps that index but has rank -1. Zero and negative codes
    // are not rejected: they count as suit 0, with the code itself as rank and one less as index.
    const CodeCase cases[] = {
        // code suit rank index red   face
        {1, 0, 1, 0, true, false},
        {10, 0, 10, 9, true, false},
        {11, 0, 11, 10, true, true},
        {13, 0, 13, 12, true, true},
        {14, 1, 1, 13, true, false},
        {26, 1, 13, 25, true, true},
        {27, 2, 1, 26, false, false},
        {52, 3, 13, 51, false, true},
        {53, 0, 1, 0, true, false},
        {78, 1, 13, 25, true, true},
        {79, 2, 1, 26, false, false},
        {105, 0, 1, 0, true, false},
        {157, 0, 1, 0, true, false},
        {182, 1, 13, 25, true, true},
        {183, 2, 1, 26, false, false},
        {208, 3, 13, 51, false, true},
        {209, -1, 100, 52, false, false},
        {210, -1, 100, 52, false, false},
        {212, -1, 100, 52, false, false},
        {213, -1, -1, 52, false, false},
        {0, 0, 0, -1, true, false},
        {-3, 0, -3, -4, true, false},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(fnCardSuit(static_cast<std::int16_t>(c.code)), c.suit);
        EXPECT_EQ(fnCardRank(c.code), c.rank);
        EXPECT_EQ(fnCardIndexInDeck(c.code), c.indexInDeck);
        EXPECT_EQ(fnIsFirstColorCard(c.code), c.red);
        EXPECT_EQ(fnIsFaceCard(c.code), c.face);
        EXPECT_EQ(fnIsJoker(c.code), c.code >= 209 && c.code <= 212);
    }
}

TEST(CardCodes, EveryDeckCodeAgreesAcrossSuitRankAndIndex)
{
    for (int code = 1; code <= 208; ++code) {
        SCOPED_TRACE(code);
        const int suit = fnCardSuit(static_cast<std::int16_t>(code));
        const int rank = fnCardRank(code);
        ASSERT_GE(suit, 0);
        ASSERT_LE(suit, 3);
        ASSERT_GE(rank, 1);
        ASSERT_LE(rank, 13);
        // For code 52 this is 13 x 3 + 13 - 1 = 51, the last place in the deck.
        EXPECT_EQ(fnCardIndexInDeck(code), 13 * suit + rank - 1);
        EXPECT_EQ(fnIsFirstColorCard(code), suit <= 1);
        EXPECT_EQ(fnIsFaceCard(code), rank >= 11);
    }
}

TEST(CardCodes, RanksWrapAndLabel)
{
    EXPECT_EQ(fnPrevRank(1), 13);
    EXPECT_EQ(fnPrevRank(7), 6);
    EXPECT_EQ(fnNextRank(13), 1);
    EXPECT_EQ(fnNextRank(7), 8);

    // Rank 0 has an empty label; other values outside 1 to 13 are simply written as numbers,
    // including the jokers' 100.
    const std::pair<int, const char*> labels[] = {
        {1, "A"},
        {2, "2"},
        {10, "10"},
        {11, "J"},
        {12, "Q"},
        {13, "K"},
        {0, ""},
        {14, "14"},
        {100, "100"},
        {-1, "-1"},
    };
    for (const auto& [rank, label] : labels) {
        EXPECT_EQ(fnRankLabel(static_cast<std::int16_t>(rank)), label) << rank;
    }
}

TEST(CardCodes, CodeListsCountAndSearchByNumericValue)
{
    EXPECT_EQ(fnCodeCount(""), 0);
    // Seven characters hold two whole pieces; the single digit left over is not counted.
    EXPECT_EQ(fnCodeCount("0010140"), 2);
    EXPECT_EQ(fnCodeCount("001014027"), 3);

    const std::string list = "001014027";
    EXPECT_TRUE(fnCodeInList("014", list));
    // Pieces are compared as numbers, so "14" finds "014".
    EXPECT_TRUE(fnCodeInList("14", list));
    EXPECT_TRUE(fnCodeInList("027", list));
    EXPECT_FALSE(fnCodeInList("002", list));
    // Only whole pieces at 1, 4, 7 count: "140" straddles two codes.
    EXPECT_FALSE(fnCodeInList("140", list));
    EXPECT_FALSE(fnCodeInList("14", ""));
    // Text that is not a number matches nothing instead of failing.
    EXPECT_FALSE(fnCodeInList("x", list));
    EXPECT_FALSE(fnCodeInList("", list));
    // The unreadable piece "abc" is passed over and the search goes on to "027".
    EXPECT_TRUE(fnCodeInList("27", "abc027"));
}

TEST(CardCodes, NoRankRepeatedCountsOnlyRealRanks)
{
    // Only ranks 1 to 13 can repeat: two jokers share rank 100 and still pass. Ranks are compared
    // across suits and decks, so 13 and 26 clash as kings, and 1 and 53 as aces.
    const std::pair<const char*, bool> cases[] = {
        {"001014", false}, // two aces
        {"001209210", true}, // an ace and two jokers
        {"001000000", true}, // empty slots are not counted
        {"013026", false}, // two kings of different suits
        {"001002003004005006007008009010011012013", true},
        {"0020011", true}, // the trailing partial piece "1" is not read
        {"001xyz053", false}, // a damaged piece is skipped, the walk goes on
        {"", true},
    };
    for (const auto& [list, expected] : cases) {
        EXPECT_EQ(fnNoRankRepeated(list), expected) << list;
    }
}

TEST(CardCodes, ReorderCardListFollowsTheRankWalk)
{
    std::vector<std::string> single = {"017"};
    fnReorderCardList(single);
    EXPECT_EQ(single, std::vector<std::string> {"017"});

    std::vector<std::string> empty;
    fnReorderCardList(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<std::string> mixed = codeTexts({13, 5, 27, 40, 2, 11});
    fnReorderCardList(mixed);
    // The ranks now run 5, 13, 1, 1, 2, 11, so the result is sorted neither by code nor by rank.
    // Only the first two entries have changed places.
    EXPECT_EQ(mixed, codeTexts({5, 13, 27, 40, 2, 11}));

    std::vector<std::string> deck;
    for (int code = 1; code <= 52; ++code) {
        deck.push_back(codeText(code));
    }
    fnReorderCardList(deck);
    // Only the first twelve places of the full deck are fixed; codes 1, 3 and 4 must end up
    // further back.
    const std::vector<std::string> head(deck.begin(), deck.begin() + 12);
    EXPECT_EQ(head, codeTexts({2, 5, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14}));
}

TEST(CardCodes, ReorderCardListIsADeterministicPermutation)
{
    // The fixed seed repeats the same decks from run to run with one library. std::shuffle may
    // order them differently elsewhere, which is harmless, as no check below expects a particular
    // order.
    std::mt19937 random(20240611u);
    for (int round = 0; round < 200; ++round) {
        const int deckCount = 1 + round % 4;
        std::vector<int> codes;
        for (int code = 1; code <= 52 * deckCount; ++code) {
            codes.push_back(code);
        }
        // One joker per round, going through 209 to 212.
        codes.push_back(209 + round % 4);
        std::shuffle(codes.begin(), codes.end(), random);
        // Keeps at least one code and at most all of them, so short lists and hands with gaps are
        // covered as well.
        codes.resize(1 + random() % codes.size());

        std::vector<std::string> first = codeTexts(codes);
        std::vector<std::string> second = first;
        fnReorderCardList(first);
        fnReorderCardList(second);
        EXPECT_EQ(first, second);

        // Sorting both sides compares the contents regardless of order, so a lost or doubled card
        // shows. It comes after the comparison with the second run, which needs the order intact.
        std::vector<std::string> sortedBefore = codeTexts(codes);
        std::sort(sortedBefore.begin(), sortedBefore.end());
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, sortedBefore);
    }
}

TEST(CardCodes, ReorderCardListSurvivesEntriesThatAreNotCards)
{
    // The middle entry has rank -1, which would address the entry before the first one.
    std::vector<std::string> list = {"005", "213", "abc", "000", "209"};
    // The ranks here are 5, -1, none for "abc", 0 and 100, so only the first entry is a real card.
    // It must stay in front, and no entry may disappear.
    fnReorderCardList(list);
    std::vector<std::string> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string> {"000", "005", "209", "213", "abc"}));
    EXPECT_EQ(list.front(), "005");
}

TEST(CardCodes, SpecialItemCodesAndGameTypeGlyphs)
{
    for (int code : {-1002, -1001, -103}) {
        EXPECT_TRUE(fnIsSpecialItemCode(code)) << code;
    }
    // Includes the direct neighbours -1003 and -104, and the positive 103, so neither a wider
    // range nor a dropped sign would pass.
    for (int code : {-1003, -104, -1, 0, 103}) {
        EXPECT_FALSE(fnIsSpecialItemCode(code)) << code;
    }

    // The values 1, 29 and 799 lie just outside the types that have a glyph and give an empty name
    // instead of an error.
    const std::pair<int, const char*> glyphs[] = {
        {2, "TREE5_CANFIELD_TYPE"},
        {9, "TREE5_1DECK_TYPE"},
        {16, "TREE5_MEMORY_TYPE"},
        {17, "TREE5_BELEAGUEREDCASTLE_TYPE"},
        {28, "TREE5_4DECK_TYPE"},
        {800, "TREE5_CUSTOMIZED_GAMES"},
        {1, ""},
        {29, ""},
        {799, ""},
        {-2, ""},
    };
    for (const auto& [type, name] : glyphs) {
        EXPECT_EQ(fnGameTypeImageName(type), name) << type;
    }
}
