/*
 * Checks the numbers behind animated card moves, from the step length up to whole paths. A
 * distance and two flags give a step in pixels, and a path is a list of in-between frames plus a
 * separate last position that holds the exact target. The tests work on returned values and share
 * no state, so they can run in any order.
 */
#include "rendering/card_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(CardMoveStep, StepLengthsAndFrameCounts)
{
    struct Case {
        int distance;
        bool deal;
        bool curved;
        int step;
    };
    // Distance 100 shows how the flags combine: 19 plain, 17 for a deal, 9 when curved, and 17
    // again with both set, so there the deal step wins over the curved one.
    const Case cases[] = {{0, false, false, 0}, {1, false, false, 1}, {100, false, false, 19},
        {500, false, false, 48}, {1000, false, false, 60}, {2000, false, false, 68}, {100, true, false, 17},
        {1000, true, false, 54}, {100, false, true, 9}, {1000, false, true, 30}, {100, true, true, 17}};
    for (const Case& c : cases)
        EXPECT_EQ(fnCardMoveStep(c.distance, c.deal, c.curved), c.step)
            << c.distance << (c.deal ? " deal" : "") << (c.curved ? " curved" : "");
}

TEST(CardMovePath, StraightDownInFiveFramesEndingExactlyAtTheTarget)
{
    const TMovePath path = fnCardMovePath(10, 20, 10, 120, false, false, 71, 96);
    EXPECT_EQ(path.step, 19);
    // Steps of 19 from y 20 stop at 96, because the last position covers the remaining 24 pixels
    // instead of adding a short extra frame.
    EXPECT_EQ(path.frames, (std::vector<TMoveFrame> {{10, 39}, {10, 58}, {10, 77}, {10, 96}}));
    EXPECT_EQ(path.last, (TMoveFrame {10, 120}));
}

TEST(CardMovePath, NoFramesWhenStartAndEndAreEqualAndOffTableEndsAreReplaced)
{
    const TMovePath still = fnCardMovePath(50, 60, 50, 60, false, false, 71, 96);
    EXPECT_TRUE(still.frames.empty());
    EXPECT_EQ(still.last, (TMoveFrame {50, 60}));

    const TMovePath away = fnCardMovePath(100, 100, -10000, -12000, false, false, 71, 96);
    // The far-off target is replaced by three card sizes left of and above the origin: -3 x 71 =
    // -213 and -3 x 96 = -288.
    EXPECT_EQ(away.last, (TMoveFrame {-213, -288}));
    EXPECT_LT(away.step, 0);
}

TEST(CardMovePath, RandomMovesStayOnTheSegmentAndCurvedOnesReturnToIt)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-300, 1600);
    for (int n = 0; n < 300; ++n) {
        const int x1 = coordinate(random);
        const int y1 = coordinate(random);
        const int x2 = coordinate(random);
        const int y2 = coordinate(random);
        const TMovePath straight = fnCardMovePath(x1, y1, x2, y2, n % 2 == 0, false, 71, 96);
        EXPECT_EQ(straight.last, (TMoveFrame {x2, y2}));
        for (const TMoveFrame& f : straight.frames) {
            ASSERT_GE(f.x, std::min(x1, x2));
            ASSERT_LE(f.x, std::max(x1, x2));
            ASSERT_GE(f.y, std::min(y1, y2));
            ASSERT_LE(f.y, std::max(y1, y2));
        }
        const TMovePath curved = fnCardMovePath(x1, y1, x2, y2, false, true, 71, 96);
        EXPECT_EQ(curved.last, (TMoveFrame {x2, y2}));
        EXPECT_GE(curved.frames.size(), straight.frames.size() / 2);
    }
}

TEST(CardMovePath, CurvedMovesSwingOutSideways)
{
    const TMovePath path = fnCardMovePath(0, 0, 0, 1000, false, true, 71, 96);
    // Both ends have x 0, so a non-zero x can come only from the curve.
    const auto widest = std::max_element(path.frames.begin(), path.frames.end(),
        [](const TMoveFrame& a, const TMoveFrame& b) { return std::abs(a.x) < std::abs(b.x); });
    ASSERT_NE(widest, path.frames.end());
    EXPECT_GT(widest->x, 0);
    EXPECT_EQ(path.last, (TMoveFrame {0, 1000}));
}

} // namespace
