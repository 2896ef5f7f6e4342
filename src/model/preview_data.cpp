/*
 * Reads and writes a game's preview line: a four-digit game number, then nine-digit records of
 * piece, X and Y. fnLoadPreviewLine fetches the line from the program file, and
 * fnReadPreviewRecords splits it into records.
 */
#include "model/preview_data.h"

#include "foundation/card_codes.h"
#include "foundation/catalogue_check.h"
#include "foundation/file_size_caps.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "platform/one_based.h"
#include "platform/string_list.h"

namespace {

constexpr int kRecordLength = 9;
constexpr int kFirstRecord = 5;
constexpr int kFieldLimit = 999;

// The 3-digit field at the 1-based position `start`. Only the field is copied, so that a long damaged
// line costs no more per field than a good one.
bool readField(std::string_view line, int start, int& value)
{
    const std::string field = Copy(line, start, 3);
    // A field cut off by the end of the line comes back short, so an incomplete last record is
    // dropped.
    if (field.size() != 3)
        return false;
    value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

std::vector<TPreviewRecord> fnReadPreviewRecords(std::string_view line)
{
    std::vector<TPreviewRecord> records;
    const int length = static_cast<int>(line.size());
    // Positions count from 1. In "0007004120085" the record at 5 gives piece 4, X 120 and Y 85. A
    // bad record is skipped whole, so the next one still starts at its proper place.
    for (int p = kFirstRecord; p <= length; p += kRecordLength) {
        TPreviewRecord record;
        if (!readField(line, p, record.Piece) || !readField(line, p + 3, record.X)
            || !readField(line, p + 6, record.Y))
            continue;
        if (record.Piece < 1 || record.Piece > kPreviewPieceCount)
            continue;
        records.push_back(record);
    }
    return records;
}

std::string fnWritePreviewLine(int gameId, const std::vector<TPreviewRecord>& records)
{
    std::string line = fnZeroPad(gameId, 4);
    for (const TPreviewRecord& record : records) {
        // A value with a fourth digit or a minus sign would break the fixed width and shift the
        // records after it.
        if (record.X < 0 || record.X > kFieldLimit || record.Y < 0 || record.Y > kFieldLimit)
            continue;
        line += fnZeroPad(record.Piece, 3) + fnZeroPad(record.X, 3) + fnZeroPad(record.Y, 3);
    }
    return line;
}

int fnPreviewCardPiece(int cardCode, bool faceDown)
{
    // Tested first, so a face-down joker shows the back as well.
    if (faceDown)
        return kPreviewPieceBack;
    if (cardCode > kLastDeckCode)
        return kPreviewPieceJoker;
    // Taking 1 off before the remainder keeps the last card of a deck at kCardsPerDeck instead of
    // 0; the next deck starts again at 1.
    return (cardCode - 1) % kCardsPerDeck + 1;
}

bool fnLoadPreviewLine(int gameId, std::string& line)
{
    // Cleared first, so a failed load leaves no text from an earlier game.
    line.clear();
    StringList file;
    if (gameId < 0 || !fnReadCheckedProgramFile(kPreviewFileName, kPreviewFileCap, file))
        return false;
    if (gameId >= file.count())
        return false;
    line = fnSubtractKeyScramble(file.at(gameId), kPreviewKey);
    return true;
}
