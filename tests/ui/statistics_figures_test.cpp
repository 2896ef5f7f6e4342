/*
 * Checks the number formatting and the list filters of the statistics as plain functions on fixed
 * values, with a table of cases for each.
 */
#include "ui/statistics_figures.h"

#include <gtest/gtest.h>

namespace {

TEST(StatisticsFigures, PercentagesShowOneDecimalAtMost)
{
    // Whole numbers lose their decimal, and 0.05 rounds up to 0.1.
    const struct {
        float Percent;
        const char* Text;
    } cases[]
        = {{33.3f, "33.3"}, {66.7f, "66.7"}, {50.0f, "50"}, {0.0f, "0"}, {100.0f, "100"}, {0.05f, "0.1"}};
    for (const auto& c : cases)
        EXPECT_EQ(fnPercentText(c.Percent), QString::fromLatin1(c.Text)) << c.Percent;
    // With true, the lost share is what is missing to 100, so 0 won means 100 lost. With false,
    // both shares are 0, as for a player without games.
    EXPECT_FLOAT_EQ(fnLostPercent(33.3f, true), 66.7f);
    EXPECT_FLOAT_EQ(fnLostPercent(0.0f, true), 100.0f);
    EXPECT_FLOAT_EQ(fnLostPercent(0.0f, false), 0.0f);
}

TEST(StatisticsFigures, ListFiltersAtTheirBoundaries)
{
    using F = TGameListFilter;
    // A row holds name, won, lost, percent won and chance. A percentage equal to the chance counts
    // as over the average, so the unplayed row with 0 and 0 is over and the one with 0 against
    // 12.5 is under. Unplayed rows are neither won nor not won.
    const struct {
        const char* Name;
        TGameListRow Row;
        bool All, Won, NotWon, Over, Under, NotPlayed;
    } cases[] = {
        {"won some", {"A", 2, 1, 66.7f, 20.0f}, true, true, false, true, false, false},
        {"lost only", {"B", 0, 3, 0.0f, 20.0f}, true, false, true, false, true, false},
        {"equal to its chance", {"C", 1, 1, 50.0f, 50.0f}, true, true, false, true, false, false},
        {"unplayed with a chance", {"D", 0, 0, 0.0f, 12.5f}, true, false, false, false, true, true},
        {"unplayed without a chance", {"E", 0, 0, 0.0f, 0.0f}, true, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(fnPassesGameListFilter(c.Row, F::All), c.All);
        EXPECT_EQ(fnPassesGameListFilter(c.Row, F::Won), c.Won);
        EXPECT_EQ(fnPassesGameListFilter(c.Row, F::NotWon), c.NotWon);
        EXPECT_EQ(fnPassesGameListFilter(c.Row, F::OverAverage), c.Over);
        EXPECT_EQ(fnPassesGameListFilter(c.Row, F::UnderAverage), c.Under);
        EXPECT_EQ(fnPassesGameListFilter(c.Row, F::NotPlayed), c.NotPlayed);
    }
}

} // namespace
