/*
 * Builds the fixed-width lines of the cards table and reads or rewrites the face flag in their
 * last column. fnFillCardsTable appends the lines in code order, so card codes start at 1 while
 * list indexes start at 0. Reading and setting a flag depend on that order and on the flag's
 * column staying put.
 */
#include "model/cards_table.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "platform/one_based.h"

#include <array>

StringList gCardsTable;

namespace {

constexpr int kFaceFlagPosition = 20;
constexpr int kDeckSize = 52;

constexpr std::array<const char*, 4> kSuitWords {"CUORI", "QUADR", "FIORI", "PICCH"};
constexpr std::array<const char*, 13> kRankWords {
    "A", "02", "03", "04", "05", "06", "07", "08", "09", "10", "J", "Q", "K"};

bool hasLine(const StringList& cardsTable, int code)
{
    return code >= 1 && code <= kCardsTableLines && code <= cardsTable.count();
}

} // namespace

std::string fnCardsTableLine(int code)
{
    if (code < 1 || code > kCardsTableLines)
        return {};
    std::string name = "JOKER";
    char suitDigit = '4';
    // Codes run deck after deck: code 66 gives inDeck 13, so suit 1 and rank 0, and the line is
    // "QUADR_A" padded to 15, then "2", "066" and "1". Codes past the last deck code keep the
    // joker defaults.
    if (code <= kLastDeckCode) {
        const int inDeck = (code - 1) % kDeckSize;
        const int suit = inDeck / kCardsPerSuit;
        name = std::string(kSuitWords[static_cast<std::size_t>(suit)]) + "_"
            + kRankWords[static_cast<std::size_t>(inDeck % kCardsPerSuit)];
        suitDigit = static_cast<char>('1' + suit);
    }
    return fnPadRight(name, 15) + suitDigit + fnZeroPad(code, 3) + "1";
}

void fnFillCardsTable(StringList& cardsTable)
{
    cardsTable.clear();
    for (int code = 1; code <= kCardsTableLines; ++code)
        cardsTable.append(fnCardsTableLine(code));
}

bool fnIsCardFaceDown(int code)
{
    if (code < 1)
        return true;
    return CharAt(gCardsTable.at(code - 1), kFaceFlagPosition) == '0';
}

void fnSetCardFace(StringList& cardsTable, int code, std::string_view flag)
{
    // Only the face flag may change: an empty flag would shorten the line and a longer one would
    // lengthen it, and both would move the flag out of its column.
    if (flag.empty() || !hasLine(cardsTable, code))
        return;
    std::string line
        = fnPadRight(Copy(cardsTable.at(code - 1), 1, kFaceFlagPosition - 1), kFaceFlagPosition - 1);
    line += flag.front();
    cardsTable.set(code - 1, std::move(line));
}
