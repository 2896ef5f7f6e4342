/*
 * Compares three rectangle helpers with tables of hand-worked cases, and one of them also with a
 * brute-force search for shared points. The overlap measure takes the moving rectangle first and
 * the target second, and its result is no true intersection area: it is a product of distances
 * that depends on which corner or edge is found first. The intersection test counts borders as
 * part of a rectangle and must answer alike in either argument order, while the equality test
 * compares coordinates as they are stored.
 */
#include "foundation/files.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(RectOverlapMeasure, RanksTheCornersInOrderThenTheEdges)
{
    struct Case {
        const char* label;
        // Left, top, right, bottom, the order in which the call below passes them; the target uses
        // the same order.
        std::int16_t moving[4];
        std::int16_t target[4];
        int expected;
    };
    // Expected values stay written as products to show which distances enter. With all corners
    // inside, the result is 90 * 90 = 8100, measured from the moving top-left corner to the
    // target's bottom-right one, although the moving rectangle itself is just 10 by 10.
    const Case cases[] = {
        {"top-left corner inside", {50, 60, 120, 160}, {0, 0, 70, 100}, (70 - 50) * (100 - 60)},
        {"bottom-right corner inside", {0, 0, 70, 100}, {50, 60, 120, 160}, (70 - 50) * (100 - 60)},
        {"top-right corner inside", {0, 60, 70, 160}, {50, 0, 120, 100}, (70 - 50) * (100 - 60)},
        {"bottom-left corner inside", {50, 0, 120, 100}, {0, 60, 70, 160}, (70 - 50) * (100 - 60)},
        // The first corner that holds decides, even when a later one would give more.
        {"all corners inside", {10, 10, 20, 20}, {0, 0, 100, 100}, (100 - 10) * (100 - 10)},
        {"left edge crosses", {10, -100, 300, 300}, {0, 0, 100, 100}, (100 - 10) * (300 + 100)},
        {"right edge crosses", {-50, -100, 60, 300}, {0, 0, 100, 100}, (60 - 0) * (300 + 100)},
        // The edge is sampled every 50 pixels: a thin target between two samples is missed.
        {"edge samples miss a thin target", {10, 0, 300, 200}, {0, 60, 100, 80}, 0},
        {"edge sample hits", {10, 0, 300, 200}, {0, 50, 100, 60}, (100 - 10) * 200},
        {"target wholly inside", {0, 0, 300, 300}, {50, 50, 100, 100}, 0},
        {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, 0},
        {"corner on the target's edge", {100, 100, 150, 150}, {0, 0, 100, 100}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fnRectOverlapMeasure(c.moving[0], c.moving[1], c.moving[2], c.moving[3], c.target[0],
                      c.target[1], c.target[2], c.target[3]),
            c.expected)
            << c.label;
    }
}

TEST(RectOverlapMeasure, TheEdgeWalkEndsAtTheTopOfTheSixteenBitRange)
{
    // Counting y in 16 bits would wrap from 32750 + 50 to a negative value and never end.
    EXPECT_EQ(fnRectOverlapMeasure(10, 32700, 300, 32767, 0, 0, 100, 100), 0);
    // The walk samples y = 32700 and y = 32750, and the second lies within 32740..32760. The
    // result is 90 * 67 = 6030, where 67 is the moving height 32767 - 32700.
    EXPECT_EQ(fnRectOverlapMeasure(10, 32700, 300, 32767, 0, 32740, 100, 32760), (100 - 10) * 67);
}

TEST(RectsIntersect, SharedPointsCountEdgesIncluded)
{
    struct Case {
        TRect a;
        TRect b;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, true}, // touching along an edge
        {{0, 0, 10, 10}, {10, 10, 20, 20}, true}, // touching at a corner
        {{0, 0, 10, 10}, {11, 0, 20, 10}, false},
        {{10, 10, 0, 0}, {5, 5, 6, 6}, true}, // reversed corners are normalized
        {{0, 0, 100, 100}, {40, 40, 60, 60}, true},
        {{0, 40, 100, 60}, {40, 0, 60, 100}, true}, // a cross: no corner inside the other
        {{0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {{-5, -5, -1, -1}, {0, 0, 5, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fnRectsIntersect(c.a, c.b), c.expected)
            << c.a.Left << "," << c.a.Top << "," << c.a.Right << "," << c.a.Bottom << " / " << c.b.Left << ","
            << c.b.Top << "," << c.b.Right << "," << c.b.Bottom;
        EXPECT_EQ(fnRectsIntersect(c.b, c.a), c.expected);
    }
}

TEST(RectsIntersect, AgreesWithCountingCommonPoints)
{
    // A fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(20100501);
    std::uniform_int_distribution<int> coordinate(-6, 6);
    for (int round = 0; round < 2000; ++round) {
        const TRect a {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
        const TRect b {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
        bool shared = false;
        // All coordinates lie in -6..6, so this grid contains every whole point two rectangles can
        // share. The min and max calls in the lambda let reversed corners describe the same area
        // as ordered ones.
        for (int x = -6; x <= 6 && !shared; ++x) {
            for (int y = -6; y <= 6 && !shared; ++y) {
                const auto within = [x, y](const TRect& r) {
                    return std::min(r.Left, r.Right) <= x && x <= std::max(r.Left, r.Right)
                        && std::min(r.Top, r.Bottom) <= y && y <= std::max(r.Top, r.Bottom);
                };
                shared = within(a) && within(b);
            }
        }
        ASSERT_EQ(fnRectsIntersect(a, b), shared) << "round " << round;
    }
}

TEST(SameRect, ComparesAllFourCoordinates)
{
    EXPECT_TRUE(fnSameRect({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(fnSameRect({1, 2, 3, 4}, {1, 2, 3, 5}));
    // Swapped corners cover the same area but still differ here, unlike in fnRectsIntersect, which
    // normalizes them.
    EXPECT_FALSE(fnSameRect({1, 2, 3, 4}, {3, 4, 1, 2}));
}

} // namespace
