#include "model/preview_data.h"

#include <gtest/gtest.h>

TEST(PreviewData, RecordsAreReadFromTheFifthCharacterAndBadOnesSkipped)
{
    struct Case {
        const char* Line;
        std::vector<TPreviewRecord> Records;
    };
    const Case cases[] = {
        {"", {}},
        {"0007", {}},
        {"0007001002003", {{1, 2, 3}}},
        {"0007001002003099123456", {{1, 2, 3}, {99, 123, 456}}},
        // Piece 0 and piece 100 are no pieces; a field with a blank or a letter is no number.
        {"0007000001001100001001054 01001054001x01055010020", {{55, 10, 20}}},
        // A record cut short at the end of the line is skipped.
        {"000705401002", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnReadPreviewRecords(c.Line), c.Records) << c.Line;
}

// A damaged preview file may hold one huge line; every record of it is read, in one pass.
TEST(PreviewData, AMegabyteLineIsReadWhole)
{
    std::string line = "0007";
    for (int k = 0; k < 1'000'000 / 9; ++k)
        line += "011111111";
    const std::vector<TPreviewRecord> records = fnReadPreviewRecords(line);
    ASSERT_EQ(records.size(), 1'000'000u / 9);
    EXPECT_EQ(records.back(), (TPreviewRecord {11, 111, 111}));
}

TEST(PreviewData, AWrittenLineReadsBackAndLeavesOutWhatCannotBeWritten)
{
    const std::vector<TPreviewRecord> records {{1, 0, 0}, {54, 999, 7}, {55, -1, 3}, {2, 3, 1000}};
    const std::string line = fnWritePreviewLine(12, records);
    EXPECT_EQ(line, "0012001000000054999007");
    EXPECT_EQ(fnReadPreviewRecords(line), (std::vector<TPreviewRecord> {{1, 0, 0}, {54, 999, 7}}));
}

TEST(PreviewData, CardsOfEveryDeckShowTheirFaceOrTheBack)
{
    struct Case {
        int Code;
        bool FaceDown;
        int Piece;
    };
    const Case cases[] = {
        {1, false, 1}, // ace of hearts
        {13, false, 13}, // king of hearts
        {14, false, 14}, // ace of diamonds
        {52, false, 52}, // king of spades
        {53, false, 1}, // the second deck's ace of hearts
        {208, false, 52},
        {209, false, kPreviewPieceJoker},
        {212, false, kPreviewPieceJoker},
        {30, true, kPreviewPieceBack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnPreviewCardPiece(c.Code, c.FaceDown), c.Piece) << c.Code;
}
