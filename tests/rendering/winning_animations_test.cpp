/*
 * Tests the winning animations on two levels: patterns that hand out steps, such as draws and
 * pauses, and a player that carries the steps out as the elapsed time reaches them. The pattern
 * tests read steps directly and compare positions with a small model area, while the player tests
 * feed in a made-up clock and count the cards drawn. Where a result depends on chance, fnRandomize
 * comes first. The player runs only while kFlagEndDisplayShowing is up, so its fixture raises that
 * flag.
 */
#include "rendering/winning_animation_player.h"
#include "rendering/winning_animations.h"

#include "foundation/program_state.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// One frame at 60 frames a second, in microseconds: 1000000 / 60 is about 16667.
constexpr std::int64_t kFrame = 16667;

// Bottom lies above Height on purpose of the checks: patterns that turn at 570 can be told from
// those that go on to 600.
TWinArea area800x600()
{
    TWinArea area;
    area.Width = 800;
    area.Height = 600;
    area.Top = 0;
    area.Bottom = 570;
    area.CardWidth = 71;
    area.CardHeight = 96;
    area.FrameMicros = 4000;
    return area;
}

// The first `count` steps of a pattern, or of the named kind only.
std::vector<TWinStep> stepsOf(const std::string& name, const TWinArea& area, std::size_t count,
    std::uint32_t seed, bool drawsOnly = true)
{
    // Seeding comes before the animation is made, so random numbers taken during its construction
    // are repeatable too.
    fnRandomize(seed);
    auto animation = fnMakeWinningAnimation(name, area);
    std::vector<TWinStep> steps;
    std::vector<TWinStep> unit;
    // A pattern hands out its steps in units of varying length, so the list can overshoot count
    // and is cut back afterwards. The loop ends only if the pattern goes on yielding steps of the
    // wanted kind.
    while (steps.size() < count) {
        unit.clear();
        animation->NextSteps(unit);
        for (const TWinStep& step : unit)
            if (!drawsOnly || step.What == TWinStep::Kind::Draw)
                steps.push_back(step);
    }
    steps.resize(count);
    return steps;
}

class WinningAnimationPlayer : public ::testing::Test {
protected:
    // With the flag down, Advance ends at once and draws nothing.
    void SetUp() override { fnSetFlag(kFlagEndDisplayShowing, true); }
    void TearDown() override { fnSetFlag(kFlagEndDisplayShowing, false); }

    // Advances the player frame by frame until it ends; the elapsed time of the frame that ended it.
    static std::int64_t runToEnd(TWinningAnimationPlayer& player, std::int64_t frame)
    {
        // The clock starts at 0 and is not moved on after the last call, so the result is the very
        // time at which Advance returned false.
        std::int64_t elapsed = 0;
        while (player.Advance(elapsed))
            elapsed += frame;
        return elapsed;
    }
};

TEST(WinningAnimationNames, RandomAndUnknownNamesPickEachOfTheSixAndNothingElse)
{
    const auto& names = fnWinningAnimationNames();
    fnRandomize(3);
    std::set<std::string> picked;
    for (int n = 0; n < 300; ++n) {
        // "Spirals" is not one of the names and must be resolved by chance, just like "(Random)".
        for (const std::string name : {"(Random)", "Spirals"}) {
            const std::string resolved = fnResolveWinningAnimationName(name);
            ASSERT_NE(std::find(names.begin(), names.end(), resolved), names.end()) << resolved;
            picked.insert(resolved);
        }
    }
    // Every pick was found among the names, so equal sizes mean that each name came up at least
    // once.
    EXPECT_EQ(picked.size(), names.size());
    for (const std::string& name : names) {
        EXPECT_EQ(fnResolveWinningAnimationName(name), name);
        EXPECT_NE(fnMakeWinningAnimation(name, area800x600()), nullptr) << name;
    }
}

TEST_F(WinningAnimationPlayer, EveryPatternDrawsFacesOfTheFirstDeckUntilItsTimeIsUp)
{
    for (const std::string& name : fnWinningAnimationNames()) {
        SCOPED_TRACE(name);
        fnRandomize(11);
        std::vector<int> cards;
        // The callback writes to cards by reference, so the vector has to outlive the player.
        TWinningAnimationPlayer player(fnMakeWinningAnimation(name, area800x600()), 2000000,
            [&cards](int card, int, int) { cards.push_back(card); });
        const std::int64_t end = runToEnd(player, kFrame);
        // The end comes at the first card due at or after the time; a row's pause may hold it back.
        EXPECT_GE(end, 2000000);
        // The latest end is the time limit plus a row's pause of 700000 plus one frame of
        // rounding: 2716667.
        EXPECT_LE(end, 2000000 + 700000 + kFrame);
        EXPECT_GT(cards.size(), 20u);
        EXPECT_EQ(static_cast<int>(cards.size()), player.CardsDrawn());
        EXPECT_TRUE(std::all_of(cards.begin(), cards.end(), [](int card) { return card >= 1 && card <= 52; }));
        // A finished player stays finished: a later call neither restarts it nor draws another
        // card.
        EXPECT_FALSE(player.Advance(end + kFrame));
        EXPECT_EQ(static_cast<int>(cards.size()), player.CardsDrawn());
    }
}

TEST_F(WinningAnimationPlayer, ThePaceIsTheClocksWhateverTheFrameRate)
{
    // Open order at a 4 ms frame wait: five cards, then a wait of 8 ms since the fifth began.
    for (const std::int64_t frame : {1000, 16667, 30000, 40000}) {
        fnRandomize(5);
        TWinningAnimationPlayer player(
            fnMakeWinningAnimation("Open order", area800x600()), 1000000, [](int, int, int) { });
        runToEnd(player, frame);
        // One second holds 1000000 / 8000 = 125 rounds of five cards. A slow frame has to catch
        // up: at 40 ms each one covers five rounds, or 25 cards.
        EXPECT_EQ(player.CardsDrawn(), 125 * 5) << frame;
    }
}

TEST_F(WinningAnimationPlayer, NoTimeDrawsNothingAndAClearedFlagStopsBeforeTheNextCard)
{
    for (const std::string& name : fnWinningAnimationNames()) {
        SCOPED_TRACE(name);
        // With a limit of 0 the time is already up at the first call, before any card.
        TWinningAnimationPlayer none(fnMakeWinningAnimation(name, area800x600()), 0, [](int, int, int) { });
        EXPECT_FALSE(none.Advance(0));
        EXPECT_EQ(none.CardsDrawn(), 0);

        // The limit of 30 seconds is far beyond the clock used here, so only the flag can end this
        // run.
        TWinningAnimationPlayer stopped(
            fnMakeWinningAnimation(name, area800x600()), 30000000, [](int, int, int) { });
        std::int64_t elapsed = 0;
        for (; elapsed < 1000000; elapsed += kFrame)
            ASSERT_TRUE(stopped.Advance(elapsed));
        const int drawn = stopped.CardsDrawn();
        EXPECT_GT(drawn, 0);
        fnSetFlag(kFlagEndDisplayShowing, false);
        // The loop left elapsed at 1000020, a frame not yet played, so this call is a real next
        // frame and not a repeat.
        EXPECT_FALSE(stopped.Advance(elapsed));
        EXPECT_EQ(stopped.CardsDrawn(), drawn);
        // The next pattern's player needs the flag up again.
        fnSetFlag(kFlagEndDisplayShowing, true);
    }
}

TEST(WinningAnimationPatterns, OverALongRunEveryFaceOfTheFirstDeckIsThrown)
{
    std::set<int> faces;
    for (const TWinStep& step : stepsOf("Open order", area800x600(), 3000, 17))
        faces.insert(step.Card);
    // A set is sorted and holds each value once, so 52 entries from 1 to 52 leave no card out.
    EXPECT_EQ(faces.size(), 52u);
    EXPECT_EQ(*faces.begin(), 1);
    EXPECT_EQ(*faces.rbegin(), 52);
}

TEST(WinningAnimationPatterns, OpenOrderCardsHangOverTheEdgesByAtMostHalfACard)
{
    const TWinArea area = area800x600();
    // The bounds inside the loop are half a card, 71 / 2 = 35 and 96 / 2 = 48. The two extremes
    // collected here show that the cards really come near both side limits and do not just stay in
    // the middle.
    int lowX = 0;
    int highX = 0;
    for (const TWinStep& step : stepsOf("Open order", area, 4000, 23)) {
        ASSERT_GE(step.X, -35);
        ASSERT_LT(step.X, 800);
        ASSERT_GE(step.Y, -48);
        ASSERT_LT(step.Y, 600);
        lowX = std::min(lowX, step.X);
        highX = std::max(highX, step.X);
    }
    EXPECT_LT(lowX, -25);
    EXPECT_GT(highX, 780);
}

TEST(WinningAnimationPatterns, LeftToRightOverlapsByTheCardSetsShareAndStartsANewRowLower)
{
    // The expected step is about a sixth of the 71 pixel card, or about a quarter with large
    // print.
    struct Case {
        bool largePrint;
        int step;
    };
    for (const Case c : {Case {false, 12}, Case {true, 18}}) {
        TWinArea area = area800x600();
        // A narrow area ends the row after some ten cards, so 40 steps reach past the pause into
        // the second row.
        area.Width = 100;
        area.LargePrint = c.largePrint;
        // Pauses are kept in this list, because the pause is what marks the end of the first row.
        const std::vector<TWinStep> steps = stepsOf("Left to right", area, 40, 1, false);
        std::vector<TWinStep> draws;
        std::copy_if(steps.begin(), steps.end(), std::back_inserter(draws),
            [](const TWinStep& step) { return step.What == TWinStep::Kind::Draw; });
        ASSERT_GE(draws.size(), 2u);
        EXPECT_EQ(draws[0].X, -20);
        EXPECT_EQ(draws[1].X - draws[0].X, c.step) << c.largePrint;
        // The first card of the second row, after a pause: a third of a card in, 35 pixels lower.
        const auto pause = std::find_if(steps.begin(), steps.end(),
            [](const TWinStep& step) { return step.What == TWinStep::Kind::Pause; });
        ASSERT_NE(pause, steps.end());
        EXPECT_EQ(pause->Micros, 700000);
        // The search starts at the pause, so it finds the first card of the new row and not of the
        // old one.
        const auto next = std::find_if(pause, steps.end(),
            [](const TWinStep& step) { return step.What == TWinStep::Kind::Draw; });
        ASSERT_NE(next, steps.end());
        EXPECT_EQ(next->X, -23);
        EXPECT_EQ(next->Y, 35);
    }
}

TEST(WinningAnimationPatterns, UpToDownFillsColumnsAndMovesRightByTwoThirdsOfACard)
{
    TWinArea area = area800x600();
    // The low height makes a column short enough for eight cards to reach into the second one.
    area.Height = 100;
    const std::vector<TWinStep> draws = stepsOf("Up to down", area, 8, 1);
    // 96 / 5.3 = 18 pixels down per card; 100 is passed after six cards.
    const std::vector<std::pair<int, int>> expected
        = {{-10, 0}, {-10, 18}, {-10, 36}, {-10, 54}, {-10, 72}, {-10, 90}, {37, -32}, {37, -14}};
    // The second column lies 71 * 2 / 3 = 47 further right, at 37, and starts a third of a card
    // above the area, at -32; the next card is again 18 lower, at -14.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(draws[i].X, expected[i].first) << i;
        EXPECT_EQ(draws[i].Y, expected[i].second) << i;
    }
}

TEST(WinningAnimationPatterns, LinesBounceOffEveryEdgeAndStayInTheArea)
{
    const TWinArea area = area800x600();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::set<int> sidesTouched;
        for (const TWinStep& step : stepsOf("Lines", area, 1500, seed)) {
            // A segment ends with the card on an edge, at most one step (11 pixels) over it.
            ASSERT_GE(step.X, 1 - 11) << seed;
            ASSERT_LT(step.X + area.CardWidth, area.Width + 11) << seed;
            ASSERT_GT(step.Y, area.Top - 11) << seed;
            ASSERT_LT(step.Y + area.CardHeight, area.Bottom + 11) << seed;
            // The numbers stand for left, right, top and bottom. The left edge counts as touched
            // below 1, not below 0, and the bottom is area.Bottom, 570, not the height.
            if (step.X < 1)
                sidesTouched.insert(0);
            if (step.X + area.CardWidth >= area.Width)
                sidesTouched.insert(1);
            if (step.Y <= area.Top)
                sidesTouched.insert(2);
            if (step.Y + area.CardHeight >= area.Bottom)
                sidesTouched.insert(3);
        }
        // Bouncing off only some of the sides would pass the range checks above, so each seed must
        // also reach all four.
        EXPECT_EQ(sidesTouched.size(), 4u) << seed;
    }
}

TEST(WinningAnimationPatterns, FestoonsFallToTheBottomBounceAndLeaveSideways)
{
    const TWinArea area = area800x600();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        fnRandomize(seed);
        auto festoons = fnMakeWinningAnimation("Festoons", area);
        std::vector<TWinStep> unit;
        // A single call yields the whole path of one card, from its start above the area until it
        // leaves at a side.
        festoons->NextSteps(unit);
        std::vector<TWinStep> draws;
        std::copy_if(unit.begin(), unit.end(), std::back_inserter(draws),
            [](const TWinStep& step) { return step.What == TWinStep::Kind::Draw; });
        ASSERT_GE(draws.size(), 3u);
        // The sideways step is read from the first two draws and used again below to predict the
        // position after the last one.
        const int dx = draws[1].X - draws[0].X;
        EXPECT_GE(std::abs(dx), 2);
        EXPECT_LE(std::abs(dx), 6);
        EXPECT_GE(draws[0].Y, area.Top - 50);
        EXPECT_LT(draws[0].Y, area.Top - 10);
        // Rows grow downwards, so the lowest point of the path is the largest Y.
        int lowest = draws[0].Y;
        for (const TWinStep& step : draws) {
            EXPECT_EQ(step.Card, draws[0].Card);
            lowest = std::max(lowest, step.Y);
        }
        // The fall stops at the bottom (at most one step of 19 over it).
        EXPECT_GE(lowest + area.CardHeight, area.Bottom);
        EXPECT_LT(lowest + area.CardHeight, area.Bottom + 19);
        // The last draw may still be partly in view; one more step must put the card wholly
        // outside, past 800 on the right or below -71 on the left.
        const int after = draws.back().X + dx;
        EXPECT_TRUE(after > area.Width || after < -area.CardWidth) << seed << ": " << after;
    }
}

TEST(WinningAnimationPatterns, CirclePointsRunDownTheRightHalfAndUpTheLeftHalf)
{
    std::vector<int> xs;
    std::vector<int> ys;
    fnBuildCirclePoints(150, 300, xs, ys);
    ASSERT_EQ(xs.size(), 300u);
    // Both lists keep their length of 300: the points in use come first and the rest is filled
    // with -10000.
    const auto firstUnused = std::find(xs.begin(), xs.end(), -10000);
    const std::size_t used = static_cast<std::size_t>(firstUnused - xs.begin());
    // Some 600 outline rows, every fourth one kept.
    EXPECT_GT(used, 140u);
    // 600 / 4 gives about 150 points, with ten either way allowed.
    EXPECT_LT(used, 160u);
    EXPECT_TRUE(std::all_of(firstUnused, xs.end(), [](int x) { return x == -10000; }));
    EXPECT_EQ(ys[used], -10000);
    // The turn is the first point that is no longer right of the centre column 150, so it splits
    // the list into the way down and the way up.
    std::size_t turn = 0;
    while (turn < used && xs[turn] > 150)
        ++turn;
    EXPECT_GT(turn, used / 2 - 3);
    EXPECT_LT(turn, used / 2 + 3);
    // The pair at the turn itself is left out, since there the direction changes and neither order
    // has to hold.
    for (std::size_t i = 1; i < used; ++i) {
        if (i < turn) {
            EXPECT_GT(ys[i], ys[i - 1]) << i;
        } else if (i > turn) {
            EXPECT_LT(ys[i], ys[i - 1]) << i;
        }
        EXPECT_GE(xs[i], 0);
        EXPECT_LT(xs[i], 300);
    }
    EXPECT_LE(ys[0], 2);
    // The last point before the turn must lie near the bottom of the circle, as the first one lies
    // near its top.
    EXPECT_GE(ys[turn - 1], 290);
    EXPECT_GE(*std::max_element(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(turn)), 295);
    EXPECT_LE(*std::min_element(xs.begin() + static_cast<std::ptrdiff_t>(turn), firstUnused), 4);
}

TEST(WinningAnimationPatterns, CirclesDrawOnlyWhereACardShows)
{
    TWinArea area = area800x600();
    // Together the four checks mean that at least one pixel of the card lies inside the area,
    // measured against the full height and not against Bottom.
    for (const TWinStep& step : stepsOf("Circles", area, 3000, 29)) {
        ASSERT_GT(step.X + area.CardWidth, 0);
        ASSERT_GT(step.Y + area.CardHeight, 0);
        ASSERT_LT(step.X, area.Width);
        ASSERT_LT(step.Y, area.Height);
    }
}

} // namespace
