/*
 * Applies card-size letters to a sample layout input and checks the sizes, gaps and fan steps that
 * result. The size table uses a new input for each row, while the checks after it share one input,
 * so each rule or width they set stays in force for those that follow.
 */
#include "layout_fixture.h"

#include "layouts/card_metrics.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(CardMetrics, SizesAndTheSpacingsThatComeWithThem)
{
    struct Case {
        char Letter;
        int Width;
        int Height;
        int GridGapX;
        int GridGapY;
        int SlotGap;
        int Shadow;
    };
    // Client width 1002: slot gap Trunc(W / 13), 2 at size N.
    const Case cases[] = {
        {'Z', 146, 198, 14, 10, 11, 31},
        {'Y', 122, 165, 14, 10, 9, 25},
        {'X', 102, 138, 12, 8, 7, 21},
        {'S', 85, 115, 12, 8, 6, 18},
        {'B', 71, 96, 12, 8, 5, 15},
        {'M', 59, 80, 8, 6, 4, 12},
        {'N', 49, 66, 5, 4, 2, 10},
        {'L', 25, 32, 4, 3, 1, 5},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, c.Letter)) << c.Letter;
        EXPECT_EQ(in.CardSizeLetter, c.Letter);
        EXPECT_EQ(
            (std::array {in.CardWidth, in.CardHeight, in.GridGapX, in.GridGapY, in.SlotGap, in.ShadowSize}),
            (std::array {c.Width, c.Height, c.GridGapX, c.GridGapY, c.SlotGap, c.Shadow}))
            << c.Letter;
    }
    TLayoutInput in = fnSampleLayoutInput();
    // An unknown letter is refused and leaves the sample's width of 71 in place.
    EXPECT_FALSE(fnApplyCardSizeToLayoutInput(in, 'Q'));
    EXPECT_EQ(in.CardWidth, 71);

    // Fan steps follow the fan styles: a downward tableau fan, doubled for style 13; a rightward one.
    in.Rules.Set(Rule::TableauFanStyle, 13);
    // The fan steps are worked out when a size is applied, so every change of style needs another
    // call. Here 34 is the doubled step, twice 17.
    ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, 'B'));
    EXPECT_EQ((std::array {in.FanStepY, in.FanStepYDown, in.FanStepX}), (std::array {34, 18, 0}));
    in.Rules.Set(Rule::TableauFanStyle, 2);
    ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, 'B'));
    EXPECT_EQ((std::array {in.FanStepY, in.FanStepX}), (std::array {0, 11}));
    // A wide window widens the slot gap; two games double it.
    in.ClientWidth = 1200;
    // At 1200 wide the gap is 7 where 1002 gave 5, and this game doubles it to 14.
    in.Rules.Set(Rule::GameId, 113);
    ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, 'B'));
    EXPECT_EQ(in.SlotGap, 14);
}

} // namespace
