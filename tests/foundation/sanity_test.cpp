/*
 * Shows that the test program builds, links and runs.
 */
#include <gtest/gtest.h>
TEST(Sanity, Runs) { EXPECT_TRUE(true); }
