/*
 * Checks which card lies under a point and whether two areas overlap, for upright and for rotated
 * piles. The fixture gives the global piles, positions, card size and fan steps known values; a
 * test then places the piles it needs and asks fnCardAtPoint, which returns a card code and fills
 * in the pile's name and a rectangle. Rotated cards need a fixed order: fnAPRM renders an angle
 * into the cache, and only then can fnDRB draw it and the overlap test follow its shape. Random
 * cases are checked against the position functions or a plain pixel loop.
 */
#include "rendering/card_position.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "platform/message_box.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"
#include "rendering/rotated_piles.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a pile in its stored form, three digits per card from the bottom up: {5, 17} becomes
// "005017". The min keeps the unsigned subtraction from wrapping round for a longer code; such a
// code would be written whole and shift the slots after it, so codes must stay below 1000.
std::string pileLine(const std::vector<int>& codes)
{
    std::string line;
    for (int code : codes) {
        const std::string digits = std::to_string(code);
        line += std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
    }
    return line;
}

// A table with no pile in sight. The code under test works on globals, so SetUp brings them to a
// known state and TearDown gives back the card size and drops what points into the fixture or a
// test.
class HitTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        gMainGame = std::make_unique<TMainGame>();
        fnFillCardsTable(gCardsTable);
        gGameRules.Clear();
        gMazzoPiles.clear();
        gDestPiles.clear();
        gFilaPiles.clear();
        gAppoggPiles.clear();
        gFilaX.fill(0);
        gFilaY.fill(static_cast<std::int16_t>(-20000));
        gFilaAngle.fill(0);
        savedWidth = gCardWidth;
        savedHeight = gCardHeight;
        gCardWidth = 40;
        gCardHeight = 56;
        TMainGame& game = *gMainGame;
        // The eight steps all differ, so a pile laid out with the wrong one gives a wrong corner
        // or rectangle.
        game.FanUpY = 18;
        game.FanDownY = 7;
        game.FanUpX = 14;
        game.FanDownX = 5;
        game.FanHorizUpStep = 12;
        game.FanHorizDownStep = 6;
        game.WasteFanStep = 4;
        game.FoundationFanStep = 3;
        // Piles a test does not place lie far above the table.
        for (int i = 0; i < kStockPileCount; ++i)
            game.SetStockY(i, -20000);
        for (int i = 0; i < kFoundationPileCount; ++i)
            game.SetFoundationY(i, -20000);
        for (int i = 0; i < kReservePileCount; ++i)
            game.SetReserveY(i, -20000);
        // Cached pictures belong to the card size they were rendered at, and the size has just
        // been changed.
        fnClearRotationCache();
        // Messages are collected for comparison instead of being shown. The callback keeps a
        // pointer to this fixture, so it must be removed before the fixture goes away.
        setMessagePresenter([this](const TMessageRequest& request) {
            messages.push_back(request.Text);
            return TMessageResult::Ok;
        });
    }

    void TearDown() override
    {
        setMessagePresenter({});
        // The table images are local variables of the test that set them and are gone by now, so
        // the pointers must not stay behind.
        fnSetTableImages(nullptr, nullptr);
        fnClearRotationCache();
        gGameRules.Clear();
        gMazzoPiles.clear();
        gDestPiles.clear();
        gFilaPiles.clear();
        gFilaY.fill(0);
        gCardWidth = savedWidth;
        gCardHeight = savedHeight;
        gMainGame.reset();
    }

    std::vector<std::string> messages;
    int savedWidth = 0;
    int savedHeight = 0;
};

TEST_F(HitTests, TopCardOfRandomPilesOfEveryFanStyleIsHitAtItsCorner)
{
    // The fixed seed repeats the same piles on each run, so a failing round can be reproduced.
    std::mt19937 random(9119);
    for (int style : {1, 2, 3, 4, 6, 7, 10, 12, 13}) {
        for (int round = 0; round < 20; ++round) {
            gFilaPiles.clear();
            const int piles = std::uniform_int_distribution(1, 6)(random);
            gGameRules.Set(Rule::TableauFanStyle, style);
            gGameRules.Set(Rule::TableauCount, piles);
            // Codes run on from pile to pile, so a card lies on the table once and its code alone
            // tells which pile was hit. Six piles of nine cards use at most 54 codes.
            int nextCode = 1;
            for (int i = 0; i < piles; ++i) {
                // Left fans grow towards smaller x, so every pile starts well inside the table.
                gFilaX[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(200 + i * 700);
                gFilaY[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(60);
                std::vector<int> codes;
                const int cards = std::uniform_int_distribution(1, 9)(random);
                for (int c = 0; c < cards; ++c) {
                    fnSetCardFace(
                        gCardsTable, nextCode, std::uniform_int_distribution(0, 1)(random) ? "1" : "0");
                    codes.push_back(nextCode++);
                }
                gFilaPiles.setLine(i, pileLine(codes));
            }
            for (int i = 0; i < piles; ++i) {
                const std::string name = "Fila" + std::to_string(i + 1);
                // The expected corner comes from the position functions, where 0 asks for the top
                // card, so this checks that hit testing and layout agree. The point is taken one
                // pixel inside the corner; nothing covers the top card, so its rectangle is a full
                // card.
                const int left = fnPileCardLeft(name, i, 0, false);
                const int top = fnPileCardTop(name, i, 0, false);
                const std::string& line = gFilaPiles.line(i);
                const int topCard = fnPileSlotCode(line, fnPileSlotCount(line) - 1);
                std::string hitName;
                TRect rect;
                EXPECT_EQ(fnCardAtPoint(left + 1, top + 1, false, hitName, rect), topCard)
                    << "style " << style << " pile " << name << " line " << line;
                EXPECT_EQ(hitName, name) << "style " << style;
                EXPECT_EQ(rect, (TRect {left, top, left + gCardWidth, top + gCardHeight}))
                    << "style " << style;
            }
        }
    }
}

TEST_F(HitTests, StockPointAndEmptyTable)
{
    gMainGame->SetStockX(0, 10);
    gMainGame->SetStockY(0, 10);
    // The name and rectangle start with other values, so an output that is not written would show.
    std::string name = "x";
    TRect rect {1, 2, 3, 4};
    // An empty stock gives code 0 but still its name and its place, 10 + 40 = 50 by 10 + 56 = 66.
    // Code 0 alone therefore does not mean bare table; there the name is empty and the rectangle
    // zero, as the last call shows.
    EXPECT_EQ(fnCardAtPoint(20, 20, false, name, rect), 0);
    EXPECT_EQ(name, "Mazzo");
    EXPECT_EQ(rect, (TRect {10, 10, 50, 66}));

    gMazzoPiles.setLine(kStockLine, pileLine({5, 17}));
    EXPECT_EQ(fnCardAtPoint(20, 20, false, name, rect), 17);

    EXPECT_EQ(fnCardAtPoint(500, 500, true, name, rect), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(rect, TRect {});
}

TEST_F(HitTests, OverlappingRowsAnswerTheLaterPile)
{
    gGameRules.Set(Rule::TableauFanStyle, 4);
    gGameRules.Set(Rule::TableauCount, 2);
    gFilaX[0] = 100;
    gFilaX[1] = 150;
    gFilaY[0] = 50;
    gFilaY[1] = 50;
    gFilaPiles.setLine(0, pileLine({1, 2, 3}));
    gFilaPiles.setLine(1, pileLine({4}));
    std::string name;
    TRect rect;
    // Fila2's card covers 150 to 190, so this point must go to it even where Fila1's row reaches
    // that far. The point at 105 is left of Fila2 and still on the strip of Fila1's first card.
    EXPECT_EQ(fnCardAtPoint(160, 60, false, name, rect), 4);
    EXPECT_EQ(name, "Fila2");
    EXPECT_EQ(fnCardAtPoint(105, 60, false, name, rect), 1);
    EXPECT_EQ(name, "Fila1");
}

TEST_F(HitTests, ReserveCardRectangleByReserveRule)
{
    gGameRules.Set(Rule::ReserveFanStyle, 1);
    gGameRules.Set(Rule::ReserveCount, 1);
    gMainGame->SetReserveX(0, 100);
    gMainGame->SetReserveY(0, 50);
    // Face-up cards take the step of 18, so the tops lie at 50, 68 and 86. A point at 75 is thus
    // on card 2 and one at 100 on card 3.
    for (int code : {1, 2, 3})
        fnSetCardFace(gCardsTable, code, "1");
    gAppoggPiles.setLine(0, pileLine({1, 2, 3}));
    // The pile's lower edge is 50 + 2 * 18 + 56 = 142; a covered card is taken with the cards above it.
    struct Case {
        int rule;
        int pointY;
        int code;
        TRect rect;
    };
    // With rule 0 the rectangle runs from the card that was hit to the pile's lower edge, 50 to
    // 142 for card 1. With rule -11 it is one card high, 50 + 56 = 106.
    const Case cases[] = {
        {0, 60, 1, {100, 50, 140, 142}},
        {0, 100, 3, {100, 86, 140, 142}},
        {-11, 60, 1, {100, 50, 140, 106}},
        {-11, 75, 2, {100, 68, 140, 124}},
        {-11, 100, 3, {100, 86, 140, 142}},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::ReserveTakeRule, c.rule);
        std::string name;
        TRect rect;
        EXPECT_EQ(fnCardAtPoint(110, c.pointY, false, name, rect), c.code) << c.rule << " " << c.pointY;
        EXPECT_EQ(name, "Appogg1");
        EXPECT_EQ(rect, c.rect) << c.rule << " " << c.pointY;
    }
}

TEST_F(HitTests, UprightOverlapAgreesWithPixelByPixelTest)
{
    std::mt19937 random(2117);
    std::uniform_int_distribution place(0, 160);
    std::uniform_int_distribution extra(0, 90);
    for (int round = 0; round < 3000; ++round) {
        // A dragged run is one card wide or one card high; a pile area is at least one card.
        const bool column = round % 2 == 0;
        const int dl = place(random);
        const int dt = place(random);
        // Right and bottom are the last pixels inside, hence the - 1: a card at 10 covers 10 to
        // 49. The pixel loop below counts both ends in the same way.
        const int dr = dl + gCardWidth - 1 + (column ? 0 : extra(random));
        const int db = dt + gCardHeight - 1 + (column ? extra(random) : 0);
        const int pl = place(random);
        const int pt = place(random);
        const int pr = pl + gCardWidth - 1 + extra(random);
        const int pb = pt + gCardHeight - 1 + extra(random);
        // The reference answer: walk over the run's pixels until one lies in the pile area too.
        bool shared = false;
        for (int y = dt; y <= db && !shared; ++y)
            for (int x = dl; x <= dr && !shared; ++x)
                shared = x >= pl && x <= pr && y >= pt && y <= pb;
        EXPECT_EQ(fnCardRectsOverlap(dl, dt, dr, db, pl, pt, pr, pb, 0.0f), shared)
            << dl << "," << dt << "," << dr << "," << db << " / " << pl << "," << pt << "," << pr << ","
            << pb;
    }
}

// These pile areas include some smaller than a card, which the random test leaves out. The run
// from 0 to 200 has its centre at (100, 100), inside the third case's area; the fourth area holds
// neither the centre nor an edge of the run, so the answer is false although it lies within.
TEST_F(HitTests, OverlapEdgeCases)
{
    struct Case {
        TRect Drag;
        TRect Pile;
        bool Expected;
    };
    const Case cases[] = {
        {{0, 0, 40, 56}, {40, 10, 80, 66}, true}, // touches along the pile's left edge
        {{0, 0, 39, 56}, {40, 10, 80, 66}, false},
        {{0, 0, 200, 200}, {90, 90, 110, 110}, true}, // a small area under the run's centre
        {{0, 0, 200, 200}, {10, 120, 30, 140}, false}, // inside the run, off centre, edges clear
        {{50, 0, 90, 300}, {40, 100, 100, 160}, true}, // a tall run crossing the pile
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnCardRectsOverlap(c.Drag.Left, c.Drag.Top, c.Drag.Right, c.Drag.Bottom, c.Pile.Left,
                      c.Pile.Top, c.Pile.Right, c.Pile.Bottom, 0.0f),
            c.Expected)
            << c.Drag.Left << "," << c.Drag.Top << " " << c.Pile.Left << "," << c.Pile.Top;
}

// The angles 10 to 140 fill the slots 0 to 13 in the order of the calls.
TEST_F(HitTests, RotationCacheKeepsFourteenAnglesUntilCleared)
{
    TRect first;
    for (int i = 1; i <= 14; ++i) {
        TRect rect;
        EXPECT_TRUE(fnAPRM(gCardWidth, gCardHeight, rect, static_cast<float>(i * 10))) << i;
        EXPECT_EQ(fnRotationCacheIndex(static_cast<float>(i * 10)), i - 1);
        if (i == 1)
            first = rect;
    }
    TRect again;
    // False here means only that nothing new was rendered: the rectangle is still filled in from
    // the cache and no message appears.
    EXPECT_FALSE(fnAPRM(gCardWidth, gCardHeight, again, 10.0f));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(messages.empty());

    TRect unused;
    // The fifteenth angle finds the cache full. The answer is false as for a cached angle, so the
    // message and the missing index are what tell the two apart; slot 14 stays unused.
    EXPECT_FALSE(fnAPRM(gCardWidth, gCardHeight, unused, 155.0f));
    EXPECT_EQ(messages, std::vector<std::string> {"fnAPRM Error 01"});
    EXPECT_EQ(gRotationCacheAngles[14], 0.0f);
    EXPECT_EQ(fnRotationCacheIndex(155.0f), -1);

    // A new card size renders every angle afresh.
    fnClearRotationCache();
    EXPECT_EQ(fnRotationCacheIndex(10.0f), -1);
    gCardWidth = 25;
    gCardHeight = 32;
    TRect smaller;
    EXPECT_TRUE(fnAPRM(gCardWidth, gCardHeight, smaller, 10.0f));
    // Right holds the width of the bounding rectangle, so a 25 x 32 card must give less than a 40
    // x 56 one at the same angle.
    EXPECT_LT(smaller.Right, first.Right);
}

// Neither function renders a missing angle itself: the corner test answers false, the drawing
// leaves the target as it was, and both report a message. Callers must run fnAPRM for the angle
// first.
TEST_F(HitTests, UncachedAngleIsReportedByCornerTestAndDraw)
{
    EXPECT_FALSE(fnRBIC(gCardWidth, gCardHeight, 0, 5, 5, 5, 5, 0, 33.0f));
    QImage card(gCardWidth, gCardHeight, QImage::Format_RGB32);
    card.fill(Qt::red);
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(Qt::white);
    const QImage before = target;
    fnDRB(card, target, 0, 0, 33.0f);
    EXPECT_EQ(target, before);
    EXPECT_EQ(messages, (std::vector<std::string> {"Error fnRBIC 01", "Error fnDRB 01"}));
}

TEST_F(HitTests, RotatedPilesAreHitWhereTheyAreDrawn)
{
    QImage background(400, 300, QImage::Format_RGB32);
    background.fill(Qt::white);
    QImage card(gCardWidth, gCardHeight, QImage::Format_RGB32);
    card.fill(Qt::red);
    fnSetTableImages(nullptr, &background);
    for (int angle : {15, 45, 90, 137, 300}) {
        QImage table = background;
        // The table is a new variable in each round, so its address has to be passed on again
        // before anything is drawn or hit.
        fnSetTableImages(&table, &background);
        TRect box;
        fnAPRM(gCardWidth, gCardHeight, box, static_cast<float>(angle));
        // A foundation drawn rotated at (120, 90): the card lands in its frame at the bounding
        // rectangle, kept as offsets from the foundation's position and a width and height.
        const int px = 120;
        const int py = 90;
        fnDRB(card, table, px, py, static_cast<float>(angle));
        const int bx = px + box.Left;
        const int by = py + box.Top;
        gMainGame->SetFoundationX(0, px);
        gMainGame->SetFoundationY(0, py);
        gMainGame->SetFoundationAngle(0, angle);
        gMainGame->SetFoundationRect(0, box);
        gDestPiles.setLine(0, pileLine({7}));

        // Counts the pixels the card changed. An upright 40 x 56 card stands for 39 * 55 = 2145 of
        // them, and the check after the loops allows 96 more or fewer at any angle.
        int drawn = 0;
        // The scan goes three pixels beyond the bounding rectangle on each side, so misses around
        // the card are checked as well as hits on it.
        for (int y = by - 3; y < by + box.Bottom + 3; ++y) {
            for (int x = bx - 3; x < bx + box.Right + 3; ++x) {
                const bool shows = table.pixel(x, y) != background.pixel(x, y);
                drawn += shows ? 1 : 0;
                // A single point is passed as an area whose corners coincide. The box holds a
                // width and height, so its last pixel is one less than the sum.
                EXPECT_EQ(fnCardRectsOverlap(x, y, x, y, bx, by, bx + box.Right - 1, by + box.Bottom - 1,
                              static_cast<float>(angle)),
                    shows)
                    << angle << " at " << x << "," << y;
                std::string name;
                TRect rect;
                const int code = fnCardAtPoint(x, y, false, name, rect);
                EXPECT_EQ(code, shows ? 7 : 0) << angle << " at " << x << "," << y;
                if (shows) {
                    // The rectangle given back has the width of the upright card, not that of the
                    // wider box around the rotated one.
                    EXPECT_EQ(rect.Right - rect.Left, gCardWidth);
                }
            }
        }
        // The drawn card covers about as many pixels as the upright card less half its soft one-pixel
        // edge.
        EXPECT_NEAR(drawn, (gCardWidth - 1) * (gCardHeight - 1), gCardWidth + gCardHeight) << angle;
    }
    // Five angles fit into the cache's fourteen places, so no message is expected.
    EXPECT_TRUE(messages.empty());
}

TEST(CursorOverTable, WindowEdgesAndTableTop)
{
    // A window at (100, 50), 800 x 600 outside, 570 high inside, with 40 pixels of bars: the table
    // starts below y = 50 + 600 - 570 + 40 = 120.
    struct Case {
        int X;
        int Y;
        bool Expected;
    };
    // The edges themselves do not count: x must lie between 100 and 100 + 800 = 900, and y between
    // 120 and 50 + 600 = 650. So (101, 121) and (899, 649) are the outermost corners that still
    // pass.
    const Case cases[] = {{101, 121, true}, {100, 300, false}, {900, 300, false}, {899, 649, true},
        {500, 120, false}, {500, 650, false}};
    for (const Case& c : cases)
        EXPECT_EQ(fnIsCursorOverTable(c.X, c.Y, 100, 50, 800, 600, 570, 40), c.Expected) << c.X << "," << c.Y;
}

} // namespace
