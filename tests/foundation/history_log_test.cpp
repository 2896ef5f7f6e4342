#include "foundation/history_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HistoryLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        fnHistoryClear(1);
        fnHistoryClear(2);
    }
    void TearDown() override { SetUp(); }
};

} // namespace

TEST_F(HistoryLog, DropAndLastGroupCases)
{
    struct Case {
        const char* log;
        const char* lastGroup;
        const char* afterDropLast;
        const char* afterDropSecondLast;
    };
    const Case cases[] = {
        {"", "", "", ","},
        {",", "", "", ","},
        {"002,", "002", "", "002,"},
        {"002,,", "", "002,", ","},
        {"002,004,", "004", "002,", "004,"},
        {",002,004,", "004", ",002,", ",004,"},
        {"002,004", "00", "002,", "00,"}, // a log without its final ","
        {"002", "002", "", "002,"},
    };
    for (const auto& c : cases) {
        fnHistorySet(1, c.log);
        EXPECT_EQ(fnHistoryLastGroup(1), c.lastGroup) << c.log;
        fnHistoryDropLast(1);
        EXPECT_EQ(fnHistoryGet(1), c.afterDropLast) << c.log;
        fnHistorySet(1, c.log);
        fnHistoryDropSecondLast(1);
        EXPECT_EQ(fnHistoryGet(1), c.afterDropSecondLast) << c.log;
    }
}

TEST_F(HistoryLog, ReplaceLastWritesTheUndoLogOnly)
{
    fnHistoryReplaceLast(2);
    EXPECT_EQ(fnHistoryGet(1), "002,");
    fnHistorySet(1, "002,,");
    fnHistoryReplaceLast(2);
    EXPECT_EQ(fnHistoryGet(1), "002,002,");
    fnHistoryReplaceLast(kHistoryRedeal);
    EXPECT_EQ(fnHistoryGet(1), "002,003,");
    EXPECT_EQ(fnHistoryGet(2), "");
}

TEST_F(HistoryLog, AppendAndTheTwoLists)
{
    fnHistoryAppend(1, "");
    fnHistoryAppend(1, "004");
    fnHistoryAppend(2, "001");
    fnHistoryAppend(7, "003"); // any other number is the redo log
    EXPECT_EQ(fnHistoryGet(1), ",004,");
    EXPECT_EQ(fnHistoryGet(2), "001,003,");
    EXPECT_EQ(gHistoryList2, "001,003,");
    EXPECT_EQ(fnHistoryLength(1), 5);
    fnHistoryClear(2);
    EXPECT_EQ(fnHistoryLength(2), 0);
}

TEST_F(HistoryLog, CountsAndTestsCodes)
{
    fnHistorySet(1, "002,,002,003,");
    EXPECT_EQ(fnHistoryCountCode(1, 2), 2);
    EXPECT_EQ(fnHistoryCountCode(1, 3), 1);
    EXPECT_EQ(fnHistoryCountCode(1, 4), 0);
    EXPECT_TRUE(fnHistoryLastHasCode(1, 3));
    EXPECT_FALSE(fnHistoryLastHasCode(1, 2));

    fnHistorySet(1, "002004,005006,");
    EXPECT_EQ(fnHistoryCountCode(1, 4), 1);
    EXPECT_TRUE(fnHistoryLastHasCode(1, 6));
    EXPECT_TRUE(fnHistoryLastHasCode(1, 5));

    fnHistorySet(1, "");
    EXPECT_EQ(fnHistoryCountCode(1, 0), 0);
    EXPECT_FALSE(fnHistoryLastHasCode(1, 0));
    fnHistorySet(1, "002,,");
    EXPECT_FALSE(fnHistoryLastHasCode(1, 0)); // an empty group holds no code
}

TEST_F(HistoryLog, DamagedLogIsReadWithoutFailing)
{
    // A slot that is not a number is not a code.
    fnHistorySet(1, "0x2,abc,002,");
    EXPECT_EQ(fnHistoryCountCode(1, 2), 1);
    fnHistorySet(1, "002,ab");
    EXPECT_FALSE(fnHistoryLastHasCode(1, 2));
    // A short slot at the end of a group: the count only reads slots that start before the group's
    // last character, the test of the last group also one that starts on it.
    fnHistorySet(1, "0027,0027");
    EXPECT_EQ(fnHistoryCountCode(1, 7), 0);
    EXPECT_EQ(fnHistoryLastGroup(1), "002");
    fnHistorySet(1, "0027,");
    EXPECT_TRUE(fnHistoryLastHasCode(1, 7));
}
