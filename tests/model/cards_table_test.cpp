#include "model/cards_table.h"

#include <gtest/gtest.h>

namespace {

class CardsTableTest : public ::testing::Test {
protected:
    void SetUp() override { fnFillCardsTable(gCardsTable); }
};

} // namespace

TEST_F(CardsTableTest, FillsTheLinesInCodeOrder)
{
    ASSERT_EQ(gCardsTable.count(), 212);
    const struct {
        int code;
        const char* line;
    } cases[] = {
        {1, "CUORI_A        10011"},
        {10, "CUORI_10       10101"},
        {14, "QUADR_A        20141"},
        {40, "PICCH_A        40401"},
        {52, "PICCH_K        40521"},
        {53, "CUORI_A        10531"},
        {208, "PICCH_K        42081"},
        {209, "JOKER          42091"},
        {212, "JOKER          42121"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gCardsTable.at(c.code - 1), c.line) << c.code;
    for (const auto& line : gCardsTable)
        EXPECT_EQ(line.size(), 20u) << line;

    // Filling again replaces the table rather than adding to it.
    fnFillCardsTable(gCardsTable);
    EXPECT_EQ(gCardsTable.count(), 212);
}

TEST_F(CardsTableTest, FaceFlagIsTheOnlyCharacterThatChanges)
{
    fnSetCardFace(gCardsTable, 14, "0");
    EXPECT_EQ(gCardsTable.at(13), "QUADR_A        20140");
    EXPECT_TRUE(fnIsCardFaceDown(14));
    fnSetCardFace(gCardsTable, 14, "1");
    EXPECT_FALSE(fnIsCardFaceDown(14));

    // An empty flag would shorten the line, a longer one lengthen it: only the first character counts,
    // and no flag changes nothing.
    fnSetCardFace(gCardsTable, 14, "");
    EXPECT_EQ(gCardsTable.at(13), "QUADR_A        20141");
    fnSetCardFace(gCardsTable, 14, "01");
    EXPECT_EQ(gCardsTable.at(13), "QUADR_A        20140");

    // Codes without a line change nothing and read as the Part says.
    const StringList before = gCardsTable;
    fnSetCardFace(gCardsTable, 0, "0");
    fnSetCardFace(gCardsTable, 213, "0");
    fnSetCardFace(gCardsTable, -4, "0");
    EXPECT_EQ(gCardsTable, before);
    EXPECT_TRUE(fnIsCardFaceDown(0));
    EXPECT_TRUE(fnIsCardFaceDown(-1));
    EXPECT_FALSE(fnIsCardFaceDown(213));
}
