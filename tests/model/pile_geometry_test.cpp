/*
 * Checks where the cards of a pile lie for each fan style, and that the hit test and the card
 * rectangle agree with those positions. The fixture gives every fan step its own size, and the
 * tests lay piles by writing coordinates, a line of three-digit codes and card faces into globals.
 * Positions are then asked for by pile name and distance from the top card, by card code, or by a
 * point on the screen. The last test deals random piles and compares these answers with one
 * another. The bar heights above the table and the extra height of tall cards are checked apart
 * from the piles.
 */
#include "rendering/card_position.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "model/window_metrics.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kW = 71;
constexpr int kH = 96;

// A table with distinct fan steps, so that a step used in the wrong place shows in the result.
class PileGeometryTest : public ::testing::Test {
protected:
    // The game object must exist before its steps are set. The card table is filled anew and the
    // pile lists emptied, because both are globals that other tests may have changed.
    void SetUp() override
    {
        gGameRules.Clear();
        gMainGame = std::make_unique<TMainGame>();
        TMainGame& g = *gMainGame;
        g.FanUpY = 20;
        g.FanDownY = 6;
        g.FanUpX = 15;
        g.FanDownX = 5;
        g.FanHorizUpStep = 17;
        g.FanHorizDownStep = 7;
        g.FoundationFanStep = 9;
        g.WasteFanStep = 3;
        g.HorizCardSpacing = 4;
        g.GridGapX = 2;
        g.GridGapY = 8;
        savedWidth = gCardWidth;
        savedHeight = gCardHeight;
        gCardWidth = kW;
        gCardHeight = kH;
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        gFilaX.fill(0);
        gFilaY.fill(0);
        gFilaAngle.fill(0);
        // The slight random tilt of tableau cards would move every left edge by a pixel or two.
        savedTilt = fnGetSetting(TSettingsStore::PilesTT);
        fnSetSetting(TSettingsStore::PilesTT, "N");
    }

    // The card table is refilled because lineOf turns cards face down in it. The tilt setting
    // outlives the game object, so it is written back separately.
    void TearDown() override
    {
        fnClearPileLists();
        fnFillCardsTable(gCardsTable);
        gGameRules.Clear();
        gMainGame.reset();
        gCardWidth = savedWidth;
        gCardHeight = savedHeight;
        fnSetSetting(TSettingsStore::PilesTT, savedTilt);
    }

    // Makes tableau pile `pile` (0-based) at (x, y) hold `codes`, bottom first; a negative code is laid
    // face down.
    static void lay(int pile, int x, int y, const std::vector<int>& codes)
    {
        // The position arrays hold 16-bit numbers, so coordinates must fit in that range.
        gFilaX[static_cast<std::size_t>(pile)] = static_cast<std::int16_t>(x);
        gFilaY[static_cast<std::size_t>(pile)] = static_cast<std::int16_t>(y);
        gFilaPiles.setLine(pile, lineOf(codes));
    }

    // Joins the codes as three digits each, so {-1, 0, 3} becomes "001000003", where 000 is an
    // empty slot. As a side effect each negative code marks its card face down in gCardsTable, and
    // the mark stays until the table is filled again.
    static std::string lineOf(const std::vector<int>& codes)
    {
        std::string line;
        for (int code : codes) {
            char text[16];
            std::snprintf(text, sizeof text, "%03d", std::abs(code));
            line += text;
            if (code < 0)
                fnSetCardFace(gCardsTable, -code, "0");
        }
        return line;
    }

    int savedWidth = 0;
    int savedHeight = 0;
    std::string savedTilt;
};

TEST_F(PileGeometryTest, DownwardPileCountsFaceDownAndFaceUpSteps)
{
    gGameRules.Set(Rule::TableauFanStyle, 1);
    lay(0, 100, 50, {-1, -2, 3});
    // Two face-down cards at 6 pixels each put the top card at 62. The place beyond it adds one
    // face-up step of 20, giving 82.
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, false), 50 + 2 * 6);
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, true), 50 + 2 * 6 + 20);
    // The third argument counts down from the top card, so 2 is the bottom card of three and lies
    // at the pile's origin.
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 2, false), 50);
    EXPECT_EQ(fnPileBottom("Fila1"), 50 + 2 * 6 + kH);
}

TEST_F(PileGeometryTest, CardPositionsPerFanKind)
{
    // Three face-up cards at (100, 50); the x and y of the top card, of the card below it, and of the
    // place beyond the top card.
    struct Case {
        int kind;
        int topX, topY, belowX, belowY, nextX, nextY;
    };
    // Kinds 1, 12 and 13 go down by 20 a card, 2 goes right and 10 left by 15, and 6 goes right by
    // 17. Kind 4 lays cards side by side at 71 + 3 = 74, so its top card is at 248. Kind 7 shifts
    // the whole pile down by one step of 20, and kind 3 stacks the cards exactly.
    const Case cases[] = {
        {1, 100, 90, 100, 70, 100, 110},
        {12, 100, 90, 100, 70, 100, 110},
        {13, 100, 90, 100, 70, 100, 110},
        {2, 130, 50, 115, 50, 145, 50},
        {10, 70, 50, 85, 50, 55, 50},
        {6, 134, 50, 117, 50, 151, 50},
        {4, 100 + 2 * (kW + 3), 50, 100 + kW + 3, 50, 100 + 3 * (kW + 3), 50},
        {7, 100, 70, 100, 70, 100, 70},
        {3, 100, 50, 100, 50, 100, 50},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::TableauFanStyle, c.kind);
        gGameRules.Set(Rule::TableauDirection + 1, 0);
        lay(0, 100, 50, {1, 2, 3});
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(fnPileCardLeft("Fila1", 0, 0, false), c.topX);
        EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, false), c.topY);
        EXPECT_EQ(fnPileCardLeft("Fila1", 0, 1, false), c.belowX);
        EXPECT_EQ(fnPileCardTop("Fila1", 0, 1, false), c.belowY);
        EXPECT_EQ(fnPileCardLeft("Fila1", 0, 0, true), c.nextX);
        EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, true), c.nextY);
    }
}

// A row of slots keeps its gaps: every card lies at its own slot, and the place beyond the top card is
// the slot after it.
TEST_F(PileGeometryTest, ARowOfSlotsPlacesEachCardAtItsOwnSlot)
{
    gGameRules.Set(Rule::TableauFanStyle, 9);
    gGameRules.Set(Rule::TableauCount, 1);
    lay(0, 100, 50, {1, 0, 3});
    const auto slotX = [](int slot) { return 100 + slot * (kW + 4); };
    EXPECT_EQ(fnPileCardLeft("Fila1", 0, 0, false), slotX(2));
    // Empty slots count in the distance from the top: 2 leads from slot 2 past the empty slot 1 to
    // slot 0. With the last argument true the answer is the slot after that one, even when it lies
    // inside the row.
    EXPECT_EQ(fnPileCardLeft("Fila1", 0, 2, false), slotX(0));
    EXPECT_EQ(fnPileCardLeft("Fila1", 0, 0, true), slotX(3));
    EXPECT_EQ(fnPileCardLeft("Fila1", 0, 2, true), slotX(1));
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, false), fnTableauY(0));
    int x = 0, y = 0, angle = 0, index = 0;
    TPileKind kind = TPileKind::None;
    // The search by card code must give the same place as the lookup by pile name.
    ASSERT_TRUE(fnFindCardPosition(1, x, y, angle, index, kind));
    EXPECT_EQ(x, slotX(0));
    ASSERT_TRUE(fnFindCardPosition(3, x, y, angle, index, kind));
    EXPECT_EQ(x, slotX(2));
}

TEST_F(PileGeometryTest, EmptyPileAndUnknownNames)
{
    gGameRules.Set(Rule::TableauFanStyle, 1);
    lay(0, 100, 50, {});
    EXPECT_EQ(fnPileCardLeft("Fila1", 0, 0, false), 100);
    // With no card to step over, the place beyond the top is the pile's own origin, and the lower
    // edge is that of a single card: 50 + 96.
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, true), 50);
    EXPECT_EQ(fnPileBottom("Fila1"), 50 + kH);
    for (const char* name : {"Waste", "Mazzo_Waste", "Other"}) {
        EXPECT_EQ(fnPileCardLeft(name, 0, 0, false), 0) << name;
        EXPECT_EQ(fnPileCardTop(name, 0, 0, false), 0) << name;
        EXPECT_EQ(fnPileAngleByName(name, 0), 0) << name;
    }
}

TEST_F(PileGeometryTest, FoundationStylesAndKindSeven)
{
    gMainGame->SetFoundationX(0, 300);
    gMainGame->SetFoundationY(0, 10);
    gDestPiles.setLine(0, lineOf({1, 2, 3}));
    gGameRules.Set(Rule::FoundationFanStyle, 2);
    // Two steps of 15 to the right of 300. The step is the face-up FanUpX, not FoundationFanStep,
    // which is 9.
    EXPECT_EQ(fnPileCardLeft("Dest1", 0, 0, false), 330);
    // Style 12 does not move the top card down, but the pile's lower edge still grows by its steps.
    gGameRules.Set(Rule::FoundationFanStyle, 12);
    EXPECT_EQ(fnPileCardTop("Dest1", 0, 0, false), 10);
    EXPECT_EQ(fnPileBottom("Dest1"), 10 + 2 * 20 + kH);

    // From two cards on, every card of kind 7 lies one step of 20 down. A single card stays at 50,
    // but the place for the next one is already at 70.
    gGameRules.Set(Rule::TableauFanStyle, 7);
    lay(0, 100, 50, {1, 2});
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, false), 70);
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 1, false), 70);
    lay(0, 100, 50, {1});
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, false), 50);
    EXPECT_EQ(fnPileCardTop("Fila1", 0, 0, true), 70);
}

TEST_F(PileGeometryTest, MixedTableauOpenRangesTakeNegativeIndexes)
{
    // Variant 8 gives kind 3 to the indexes tried up to 7, even a negative one, and kind 1 to
    // index 8.
    gGameRules.Set(Rule::MixedFanVariant, 8);
    for (int i : {-5, 0, 7})
        EXPECT_EQ(fnMixedTableauPileKind(i), 3) << i;
    EXPECT_EQ(fnMixedTableauPileKind(8), 1);
    gGameRules.Set(Rule::MixedFanVariant, 1);
    // An index that falls in none of the variant's ranges gives -1.
    EXPECT_EQ(fnMixedTableauPileKind(12), -1);
}

TEST_F(PileGeometryTest, LeftFanHitsOnlyTheTopCardOverItsWidth)
{
    gGameRules.Set(Rule::TableauFanStyle, 10);
    gGameRules.Set(Rule::TableauCount, 1);
    lay(0, 200, 50, {1, 2, 3});
    // The fan runs left, so the top card has the smallest x: 200 - 30 = 170.
    const int topX = 200 - 2 * 15;
    int x = 0;
    int y = 0;
    const std::string line = gFilaPiles.line(0);
    for (int px : {topX, topX + 20, topX + kW - 1}) {
        // Watch the order of the arguments: y comes before x, both for the card position handed
        // back and for the point that is probed.
        EXPECT_EQ(fnCardAtPointInPile(TPileKind::Tableau, line, 0, false, y, x, 60, px), 3) << px;
        EXPECT_EQ(x, topX);
        EXPECT_EQ(y, 50);
    }
    // x 241 still lies over card 2, which starts at 185, but the left fan answers for the top card
    // alone, from 170 up to but not including 241.
    EXPECT_EQ(fnCardAtPointInPile(TPileKind::Tableau, line, 0, false, y, x, 60, topX + kW), 0);
    EXPECT_EQ(fnCardAtPointInPile(TPileKind::Tableau, line, 0, false, y, x, 60, topX - 1), 0);
}

TEST_F(PileGeometryTest, BoardGameCardCoversTheEmptySlotsBelowIt)
{
    // In game 114 an empty slot takes no room and the card above it reaches down over it.
    gGameRules.Set(Rule::TableauFanStyle, 12);
    gGameRules.Set(Rule::GameId, 114);
    lay(0, 100, 50, {1, 0, 0, 2});
    const std::string line = gFilaPiles.line(0);
    int x = 0;
    int y = 0;
    // The slots start at 50, 70, 90 and 110. The probe at y 110 still belongs to card 1, and card
    // 2 begins to answer at 111, with 110 handed back as its top.
    EXPECT_EQ(fnCardAtPointInPile(TPileKind::Tableau, line, 0, false, y, x, 50 + 20 + 2 * 20, 110), 1);
    EXPECT_EQ(fnCardAtPointInPile(TPileKind::Tableau, line, 0, false, y, x, 50 + 3 * 20 + 1, 110), 2);
    EXPECT_EQ(y, 50 + 3 * 20);
}

TEST_F(PileGeometryTest, CoveredCardHasNoRectangle)
{
    gGameRules.Set(Rule::TableauFanStyle, 1);
    gGameRules.Set(Rule::TableauCount, 1);
    lay(0, 100, 50, {1, 2, 3});
    int left = 9;
    int top = 9;
    int bottom = 9;
    int right = 9;
    // Card 2 is partly covered by card 3, so it has no rectangle, and all four outputs are set to
    // 0 in place of the nines. The outputs come in the order left, top, bottom, right.
    EXPECT_FALSE(fnFindCardRect(2, left, top, bottom, right));
    EXPECT_EQ(left + top + bottom + right, 0);
    ASSERT_TRUE(fnFindCardRect(3, left, top, bottom, right));
    EXPECT_EQ(left, 100);
    EXPECT_EQ(top, 90);
    EXPECT_EQ(right, 100 + kW);
    EXPECT_EQ(bottom, 90 + kH);
}

TEST_F(PileGeometryTest, FoundationCardRectangleIsWhereTheHitTestFindsIt)
{
    gMainGame->SetFoundationX(0, 300);
    gMainGame->SetFoundationY(0, 10);
    gDestPiles.setLine(0, lineOf({1, 2, 3}));
    struct Case {
        int style;
        bool covered;
        int code;
        bool found;
        int left, top, bottom, right;
    };
    // Style 12 shows its top card at the pile's lower edge (10 + 2 * 20 + kH); style 2 fans it to the
    // right. A tableau card lying over the probe point hides the foundation card.
    const Case cases[] = {
        {12, false, 3, true, 300, 50, 146, 300 + kW},
        {12, false, 2, false, 0, 0, 0, 0},
        {2, false, 3, true, 330, 10, 10 + kH, 330 + kW},
        {1, false, 3, true, 300, 50, 146, 300 + kW},
        {7, false, 3, false, 0, 0, 0, 0},
        {12, true, 3, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::FoundationFanStyle, c.style);
        gGameRules.Set(Rule::TableauFanStyle, 1);
        // Card 40 is laid in every case, but with a tableau count of 0 its pile is not part of the
        // game and cannot hide anything. When it counts, it spans x 290 to 360 from y 100 down and
        // overlaps the foundation card at 300, 50.
        gGameRules.Set(Rule::TableauCount, c.covered ? 1 : 0);
        lay(0, 290, 100, {40});
        int left = 9, top = 9, bottom = 9, right = 9;
        SCOPED_TRACE(
            testing::Message() << "style " << c.style << " covered " << c.covered << " card " << c.code);
        EXPECT_EQ(fnFindCardRect(c.code, left, top, bottom, right), c.found);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(right, c.right);
    }
}

// Uses no fixture, so it saves and restores the window metrics itself. Without a ribbon the dock
// height of 30 counts whatever the two flags say. With one, the 140 of the ribbon counts, and the
// dock is added only if both floating and dockedTop are set. The resolutions tried other than 96
// add a flat 10, so 97 gives 150 and 144 gives 180.
TEST(TableAreaTop, BarsAboveTheTableByWindowMode)
{
    const TWindowMetrics saved = gWindowMetrics;
    struct Case {
        bool ribbon;
        bool floating;
        bool dockedTop;
        int pixelsPerInch;
        int expected;
    };
    // Ribbon 140 high, top dock 30 high.
    const Case cases[] = {
        {false, false, false, 96, 30},
        {false, true, true, 120, 40},
        {true, false, true, 96, 140},
        {true, true, false, 96, 140},
        {true, true, true, 96, 170},
        {true, true, true, 144, 180},
        {true, false, false, 97, 150},
    };
    for (const Case& c : cases) {
        gWindowMetrics = TWindowMetrics {c.ribbon, 140, 30, c.floating, c.dockedTop, c.pixelsPerInch};
        EXPECT_EQ(fnTableAreaTop(), c.expected)
            << c.ribbon << c.floating << c.dockedTop << " " << c.pixelsPerInch;
    }
    gWindowMetrics = saved;
}

TEST_F(PileGeometryTest, TallCardExtraHeight)
{
    gCardHeight = 198;
    EXPECT_EQ(fnTallCardExtraHeight(), 31);
    gCardHeight = 96;
    // Whole-number division rounds down: 96 * 229 / 198 is 111, which leaves 15 extra pixels.
    EXPECT_EQ(fnTallCardExtraHeight(), 96 * 229 / 198 - 96);
}

TEST_F(PileGeometryTest, RandomPilesOfEveryStyleHitTheirCardsWhereTheyLie)
{
    // The fixed seed deals the same piles on every run of a build, so a failure can be repeated.
    std::mt19937 random(20261216);
    const int piles = 4;
    gGameRules.Set(Rule::TableauCount, piles);
    gGameRules.Set(Rule::GridFanColumns, 5);
    for (int kind : {1, 2, 3, 4, 6, 7, 10, 12, 13, 8, 9}) {
        for (int round = 0; round < 20; ++round) {
            // Faces turned down in the round before would change the fan steps of this one, so the
            // table is reset along with the piles.
            fnClearPileLists();
            fnFillCardsTable(gCardsTable);
            gGameRules.Set(Rule::TableauFanStyle, kind);
            std::vector<int> deck(52);
            std::iota(deck.begin(), deck.end(), 1);
            std::shuffle(deck.begin(), deck.end(), random);
            std::size_t next = 0;
            for (int p = 0; p < piles; ++p) {
                std::vector<int> codes;
                // Four piles of at most eight cards use 32 of the 52 cards, so next cannot run
                // past the deck.
                const int length = std::uniform_int_distribution<int>(1, 8)(random);
                for (int k = 0; k < length; ++k) {
                    const int code = deck[next++];
                    // About one card in three is face down, except in the grid and the row, where
                    // all stay face up.
                    const bool faceDown = kind != 8 && kind != 9 && random() % 3 == 0;
                    codes.push_back(faceDown ? -code : code);
                    // The grid keeps every card in the line of pile 1, one card to a cell.
                    if (kind == 8)
                        codes.push_back(0);
                }
                // For the grid, pile 0 has already been laid with its origin, and the later piles
                // only add their codes to its line.
                if (kind == 8 && p > 0) {
                    gFilaPiles.setLine(0, gFilaPiles.line(0) + lineOf(codes));
                    continue;
                }
                lay(p, 20 + p * 400, 30 + p * 10, codes);
            }
            for (int code = 1; code <= 52; ++code) {
                int x = 0, y = 0, angle = 0, index = 0;
                TPileKind pileKind = TPileKind::None;
                // Cards that were not dealt have no position, and covered ones may have no
                // rectangle; both are passed over.
                if (!fnFindCardPosition(code, x, y, angle, index, pileKind))
                    continue;
                int left = 0, top = 0, bottom = 0, right = 0;
                if (!fnFindCardRect(code, left, top, bottom, right))
                    continue;
                SCOPED_TRACE(testing::Message() << "kind " << kind << " card " << code);
                // The left and top edges belong to the rectangle, the right and bottom ones do
                // not.
                EXPECT_TRUE(left <= x && x < right && top <= y && y < bottom);
            }
            // The top card of every pile shows and is hit one pixel inside its top-left corner.
            for (int p = 0; p < (kind == 8 ? 1 : piles); ++p) {
                const std::string line = gFilaPiles.line(p);
                const int count = fnPileSlotCount(line);
                // A grid line ends with the 0 that closes its last cell, so its top card is the
                // last code but one.
                const int topCode = fnPileSlotCode(line, count - (kind == 8 ? 2 : 1));
                int x = 0, y = 0, angle = 0, index = 0;
                TPileKind pileKind = TPileKind::None;
                ASSERT_TRUE(fnFindCardPosition(topCode, x, y, angle, index, pileKind));
                int left = 0, top = 0, bottom = 0, right = 0;
                SCOPED_TRACE(testing::Message() << "kind " << kind << " pile " << p);
                EXPECT_TRUE(fnFindCardRect(topCode, left, top, bottom, right));
                int hitX = 0;
                int hitY = 0;
                // The position, the rectangle and the hit test must agree on the top card. The
                // probe is one pixel inside the corner because a hit test may leave out the edge
                // itself.
                EXPECT_EQ(fnCardAtPointInPile(TPileKind::Tableau, line, p, false, hitY, hitX, y + 1, x + 1),
                    topCode);
            }
        }
    }
}

} // namespace
