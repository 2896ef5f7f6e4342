/*
 * Checks how a stored card speed becomes a level and how that level scales the waits of the
 * animations. LoadSpeed reads the setting and converts older values; AnimationDuration picks a
 * base wait by kind and passes it through the level's factor.
 */
#include "rendering/animation_speed.h"

#include "foundation/ini_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(AnimationSpeed, MapsOldValues)
{
    // Values of -10 and below, and 0 and 5, pass unchanged; the others shown are translated into
    // levels between -31 and -11.
    const std::pair<int, int> cases[]
        = {{3, -25}, {10, -21}, {25, -17}, {50, -11}, {0, 0}, {5, 5}, {-9, -31}, {-8, -28}, {-6, -23},
            {-4, -19}, {-2, -14}, {-1, -11}, {-10, -10}, {-21, -21}, {-31, -31}, {-40, -40}};
    for (const auto& [stored, level] : cases)
        EXPECT_EQ(C_TCardsSpeed::MapOldSpeedValue(stored), level) << stored;
}

TEST(AnimationSpeed, ScalesByLevelFactor)
{
    // Scaling 10000 makes the factor readable: level -31 gives 0.1, -21 gives 1 and -11 gives 2.4.
    // Levels outside that range leave the duration as it is.
    const std::pair<int, int> factors[]
        = {{-31, 1000}, {-30, 2000}, {-26, 6000}, {-25, 6500}, {-24, 7000}, {-21, 10000}, {-20, 11000},
            {-14, 17000}, {-13, 19000}, {-12, 21000}, {-11, 24000}, {-10, 10000}, {-32, 10000}, {5, 10000}};
    C_TCardsSpeed speed;
    for (const auto& [level, scaled] : factors) {
        speed.Level = level;
        EXPECT_EQ(speed.ScaleDuration(10000), scaled) << level;
    }
    speed.Level = -31;
    EXPECT_EQ(speed.ScaleDuration(4000), 400);
    // 4 * 0.1 rounds to 0 and is raised to 1, so a wait never vanishes.
    EXPECT_EQ(speed.ScaleDuration(4), 1);
    EXPECT_EQ(speed.ScaleDuration(0), 1);
    EXPECT_EQ(speed.ScaleDuration(25), 2); // 2.5 to the even neighbour
    EXPECT_EQ(speed.ScaleDuration(35), 4); // 3.5 to the even neighbour
    speed.Level = -25;
    EXPECT_EQ(speed.ScaleDuration(10), 6); // 6.5 to the even neighbour
}

TEST(AnimationSpeed, BaseWaitsByKind)
{
    C_TCardsSpeed speed;
    const std::pair<int, int> bases[] = {{4, 8000}, {5, 10000}, {6, 9500}, {7, 6000}, {8, 20000}, {9, 8000},
        {10, 9500}, {11, 4000}, {12, 7000}, {13, 10000}, {0, 9500}, {99, 9500}};
    for (const auto& [kind, base] : bases)
        EXPECT_EQ(speed.AnimationDuration(kind), base) << kind;
    // The second argument of 3 doubles kinds 4, 5 and 9 but leaves kind 8 alone.
    EXPECT_EQ(speed.AnimationDuration(4, 3), 16000);
    EXPECT_EQ(speed.AnimationDuration(5, 3), 20000);
    EXPECT_EQ(speed.AnimationDuration(9, 3), 16000);
    EXPECT_EQ(speed.AnimationDuration(8, 3), 20000);
    speed.Level = -31;
    EXPECT_EQ(speed.AnimationDuration(6), 950);
}

TEST(AnimationSpeed, LoadsStoredSpeed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    C_TIni file(dir.path().toStdString() + "/Cnfg.dat");
    C_TCardsSpeed speed;
    // Starting from 0 proves that -21 comes from loading with no setting stored.
    speed.Level = 0;
    speed.LoadSpeed(file);
    EXPECT_EQ(speed.Level, -21);
    ASSERT_TRUE(file.WriteString("Preference", "Speed_Move_Card", "10"));
    speed.LoadSpeed(file);
    EXPECT_EQ(speed.Level, -21);
    EXPECT_EQ(speed.ScaleDuration(9500), 9500);
    // 5 is kept as the level and has no factor, so kind 11 keeps its base wait.
    ASSERT_TRUE(file.WriteString("Preference", "Speed_Move_Card", "5"));
    speed.LoadSpeed(file);
    EXPECT_EQ(speed.AnimationDuration(11), 4000);
    // Text that is no number falls back to -21 instead of keeping the previous 5.
    ASSERT_TRUE(file.WriteString("Preference", "Speed_Move_Card", "fast"));
    speed.LoadSpeed(file);
    EXPECT_EQ(speed.Level, -21);
}
