/*
 * Pins down the arithmetic behind the layout positions: rationals built from decimal text truncate
 * without binary rounding error, quotients drop their fraction toward zero, and stored coordinates
 * wrap to 16 bits.
 */
#include "layouts/exact_arithmetic.h"

#include <gtest/gtest.h>

namespace {

TEST(ExactArithmetic, TruncatesRealConstantsExactly)
{
    struct Case {
        TRational Value;
        int Expected;
    };
    // The first four land one below the integer in binary floating point.
    const Case cases[] = {
        {fnDecimal("2.3") * 100, 230},
        {fnDecimal("0.57") * 100, 57},
        {fnDecimal("1.15") * 100, 115},
        {fnDecimal("0.29") * 100, 29},
        {TRational(4) / fnDecimal("0.8"), 5},
        {fnDecimal("1.5") * 96, 144},
        {fnDecimal("0.85") * 71, 60},
        {TRational(67, 9) + fnDecimal("0.99"), 8},
        {fnDecimal("-0.5") * 7, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnTrunc(c.Value), c.Expected) << c.Value.Num() << "/" << c.Value.Den();
}

TEST(ExactArithmetic, QuotientsTruncateTowardZeroAndGuardZero)
{
    EXPECT_EQ(fnTruncDiv(-7, 2), -3);
    EXPECT_EQ(fnTruncDiv(7, -2), -3);
    EXPECT_EQ(fnTruncDiv(-92, 11), -8);
    EXPECT_EQ(fnTruncDiv(7, 0), 0);
    // A rational over zero truncates to 0, the same answer fnTruncDiv gives for a zero divisor.
    EXPECT_EQ(fnTrunc(TRational(1) / TRational(0)), 0);
}

TEST(ExactArithmetic, StoredCoordinatesWrapAsSixteenBitValues)
{
    EXPECT_EQ(fnWrap16(32767), 32767);
    EXPECT_EQ(fnWrap16(32768), -32768);
    // Values outside the range come back shifted by 65536: 40000 - 65536 = -25536.
    EXPECT_EQ(fnWrap16(40000), -25536);
    EXPECT_EQ(fnWrap16(-32769), 32767);
    EXPECT_EQ(fnWrap16(-10002), -10002);
}

} // namespace
