#include "model/deal_order.h"

#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "platform/one_based.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kSlotColumns = 16;
constexpr int kNumberDigits = 13;
constexpr int kPasses = 13;

using TTableRow = std::array<std::uint8_t, kSlotColumns>;

// The suit (1 hearts, 2 diamonds, 3 clubs, 4 spades) of each of the 16 suit slots, one row per value
// of the suit row. Each group of four columns holds the four suits once, which is what makes every
// card of every deck appear exactly once in the order.
constexpr std::array<TTableRow, 13> kSuitTable {{
    {4, 2, 3, 1, 4, 2, 1, 3, 1, 2, 4, 3, 3, 2, 1, 4},
    {1, 3, 2, 4, 4, 3, 2, 1, 3, 2, 4, 1, 4, 2, 3, 1},
    {2, 4, 3, 1, 3, 4, 1, 2, 4, 3, 1, 2, 3, 2, 4, 1},
    {3, 4, 2, 1, 2, 3, 1, 4, 2, 1, 4, 3, 1, 3, 4, 2},
    {4, 2, 3, 1, 1, 3, 4, 2, 3, 1, 2, 4, 2, 4, 3, 1},
    {1, 4, 2, 3, 4, 1, 2, 3, 1, 2, 4, 3, 4, 3, 1, 2},
    {2, 1, 3, 4, 3, 1, 2, 4, 2, 3, 4, 1, 2, 1, 3, 4},
    {3, 2, 1, 4, 2, 4, 1, 3, 4, 1, 2, 3, 1, 4, 3, 2},
    {4, 3, 1, 2, 1, 2, 3, 4, 1, 3, 4, 2, 2, 4, 3, 1},
    {2, 1, 4, 3, 4, 2, 1, 3, 4, 3, 1, 2, 4, 1, 2, 3},
    {3, 1, 4, 2, 1, 2, 4, 3, 2, 4, 3, 1, 3, 1, 4, 2},
    {3, 2, 4, 1, 1, 4, 3, 2, 1, 4, 3, 2, 4, 3, 1, 2},
    {2, 3, 4, 1, 4, 1, 3, 2, 1, 3, 2, 4, 2, 4, 3, 1},
}};

// The step taken before placing each slot (and each joker), one row per digit value.
constexpr std::array<TTableRow, 10> kStepTable {{
    {25, 18, 13, 22, 21, 20, 15, 15, 19, 20, 11, 30, 12, 25, 35, 41},
    {20, 19, 12, 13, 18, 18, 23, 17, 11, 20, 15, 25, 28, 34, 21, 10},
    {30, 21, 19, 19, 13, 22, 20, 18, 25, 31, 14, 10, 40, 32, 10, 15},
    {51, 16, 14, 18, 21, 21, 17, 19, 24, 10, 23, 15, 21, 11, 16, 32},
    {18, 19, 19, 23, 13, 16, 15, 20, 12, 15, 19, 25, 30, 24, 26, 10},
    {17, 21, 14, 19, 19, 16, 18, 17, 25, 35, 14, 18, 17, 26, 12, 15},
    {48, 16, 13, 14, 19, 20, 20, 16, 15, 26, 32, 24, 30, 15, 12, 11},
    {11, 21, 21, 23, 17, 18, 22, 20, 32, 16, 18, 20, 21, 27, 18, 12},
    {22, 16, 13, 13, 19, 17, 22, 13, 30, 15, 21, 23, 23, 14, 11, 12},
    {24, 13, 20, 21, 21, 14, 15, 22, 16, 21, 18, 23, 17, 15, 18, 22},
}};

// The value of a digit character; any other character counts as 0, so a damaged game number still
// gives an order (a number typed in by the player is checked before it gets here).
int digitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The decimal value of the characters of `text`, each read with digitValue; 0 for the empty text.
int digitsValue(std::string_view text)
{
    int value = 0;
    for (const char c : text)
        value = value * 10 + digitValue(c);
    return value;
}

// The game number as the program keeps it, without the blanks that fill its field.
std::string gameNumberText()
{
    return fnGetSetting(TSettingsStore::GameNumber);
}

// The 13 digits D1..D13 of the game number: a shorter number is filled with leading zeros, a longer
// one gives its last 13 characters.
struct TGameDigits {
    std::array<int, kNumberDigits> values {};

    explicit TGameDigits(const std::string& number)
    {
        const std::string padded = fnRightStr(std::string(kNumberDigits, '0') + number, kNumberDigits);
        for (int k = 1; k <= kNumberDigits; ++k)
            values[static_cast<std::size_t>(k - 1)] = digitValue(CharAt(padded, k));
    }

    // Digit D_k, k = 1..13.
    int operator()(int k) const { return values[static_cast<std::size_t>(k - 1)]; }

    // The number written by the digits D_first..D_last, leaving out D_skipFrom..D_skipTo.
    int number(int first, int last, int skipFrom = 0, int skipTo = -1) const
    {
        int value = 0;
        for (int k = first; k <= last; ++k) {
            if (k < skipFrom || k > skipTo)
                value = value * 10 + (*this)(k);
        }
        return value;
    }
};

// The row of the suit table for pass k: a nine-digit number built from the game digits, modulo 13.
int suitRow(const TGameDigits& d, int k)
{
    switch (k) {
    case 11:
        return d.number(3, 11) % 13;
    case 12:
        return d.number(4, 12) % 13;
    case 13:
        return d.number(5, 13) % 13;
    default:
        return d.number(1, kNumberDigits, k, k + 3) % 13;
    }
}

// The number of suit slots for a card count: four per 52-card deck; 0 for a count that is no deck
// size (after the message).
int suitSlots(int cardCount)
{
    switch (cardCount) {
    case 104:
        return 8;
    case 156:
        return 12;
    case 208:
        return 16;
    default:
        if (cardCount <= 52)
            return 4;
        fnShowInfoMessage("Error 01 - fnGameNumberCardsArray");
        return 0;
    }
}

int stepAt(int row, int column)
{
    return kStepTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
}

// Advances a position by a step: wrapped into 0..places - 1 when it reaches the end, 0 when it is
// still negative.
int advance(int position, int step, int places)
{
    position += step;
    if (position >= places)
        position %= places;
    if (position < 0)
        position = 0;
    return position;
}

bool isFree(const TDealPlaces& places, int index)
{
    return index >= 0 && index < static_cast<int>(places.size())
        && places[static_cast<std::size_t>(index)] == 0;
}

// The three-digit text of a code 0..999. The order is rebuilt for every deal and for every replayed
// number, so this stays a plain digit split rather than a general number format.
std::string codeText(int code)
{
    return {static_cast<char>('0' + code / 100 % 10), static_cast<char>('0' + code / 10 % 10),
        static_cast<char>('0' + code % 10)};
}

// Writes the order as code texts. The stripped-deck mode leaves out the cards of some ranks; free places
// stay.
void writeOrderText(const TDealPlaces& places, int stripMode, TDealOrderList& order)
{
    order.clear();
    for (const int code : places) {
        if (!fnRankIsStripped(fnCardRank(code), stripMode))
            order.push_back(codeText(code));
    }
}

// The index into a candidate list that a three-digit pick selects: the pick modulo one less than the
// number of candidates, or 0 when fewer than two are left.
int pickIndex(int pick, std::size_t count)
{
    return count < 2 ? 0 : pick % static_cast<int>(count - 1);
}

} // namespace

int fnFindFreeSlot(const TDealPlaces& places, int position, bool forward)
{
    const int size = static_cast<int>(places.size());
    if (forward) {
        for (int i = std::max(position, 0); i < size; ++i) {
            if (isFree(places, i))
                return i;
        }
    } else {
        for (int i = std::min(position, size - 1); i >= 0; --i) {
            if (isFree(places, i))
                return i;
        }
    }
    for (int i = 0; i < size; ++i) {
        if (isFree(places, i))
            return i;
    }
    return -1;
}

void fnInsertJokers(TDealPlaces& places, int stepRow, int start)
{
    const int count = static_cast<int>(places.size());
    if (gGameRules[Rule::JokersEnabled] == 0 || count == 0)
        return;
    // There is one step column per joker; a record asking for more jokers than columns gets as many
    // as there are columns.
    const int jokers = std::min<int>(gGameRules[Rule::JokerCount], kSlotColumns);
    int position = start;
    for (int j = 1; j <= jokers; ++j) {
        position = advance(position, stepAt(stepRow, j), count);
        const int place = fnFindFreeSlot(places, position, true);
        if (j <= kJokerCodeCount && place >= 0)
            places[static_cast<std::size_t>(place)] = kFirstJokerCode - 1 + j;
    }
}

void fnGameNumberCardsArray(TDealOrderList& order)
{
    order.clear();
    const int cardCount = gGameRules[Rule::CardCount];
    const int count = cardCount + (gGameRules[Rule::JokersEnabled] == 1 ? gGameRules[Rule::JokerCount] : 0);
    const int slotCount = suitSlots(cardCount);
    // Without a place nothing can be dealt; this also keeps the position arithmetic below from ever
    // dividing by zero.
    if (count <= 0)
        return;
    TDealPlaces places(static_cast<std::size_t>(count), 0);

    std::vector<int> ranks;
    for (int rank = 1; rank <= 13; ++rank)
        ranks.push_back(rank);
    const TGameDigits d(gameNumberText());

    int f = d(2) * 100 + d(6) * 10 + d(12);
    fnInsertJokers(places, d(1), f);

    int a = 1;
    int b = 7;
    int c = 13;
    for (int k = 1; k <= kPasses; ++k) {
        const int g = d(k);
        const bool forward = g == 0;
        const int h = suitRow(d, k);

        int i = (d(a) * 100 + d(b) * 10 + d(c)) % 13;
        if (i > static_cast<int>(ranks.size()) - 1)
            i = forward ? static_cast<int>(ranks.size()) - 1 : 0;
        const int rank = ranks[static_cast<std::size_t>(i)];
        ranks.erase(ranks.begin() + i);

        a = a % kNumberDigits + 1;
        b = b % kNumberDigits + 1;
        c = c % kNumberDigits + 1;

        f -= g;
        for (int j = 1; j <= slotCount; ++j) {
            f = advance(f, stepAt(g, j), count);
            const int suit = kSuitTable[static_cast<std::size_t>(h)][static_cast<std::size_t>(j - 1)];
            const int deckOffset = 52 * ((j - 1) / 4);
            if (!isFree(places, f))
                f = fnFindFreeSlot(places, f, forward);
            // When every place is taken the card finds none; the next step then starts from -1.
            if (f >= 0)
                places[static_cast<std::size_t>(f)] = 13 * (suit - 1) + rank + deckOffset;
        }
    }

    writeOrderText(places, gGameRules[Rule::StrippedDeckMode], order);
}

bool fnRankIsStripped(int rank, int stripMode)
{
    return (stripMode == 1 || stripMode == 2) && ((rank >= 2 && rank <= 6) || (stripMode == 2 && rank == 13));
}

int fnStrippedDeckSize(int cardCount, int stripMode)
{
    int kept = 0;
    for (int rank = 1; rank <= 13; ++rank)
        kept += fnRankIsStripped(rank, stripMode) ? 0 : 1;
    return cardCount / 13 * kept;
}

void fnRemovePickRowAndColumn(int c, std::vector<int>& candidates)
{
    std::erase_if(candidates, [c](int pile) { return pile / 4 == c / 4 || pile % 4 == c % 4; });
}

int fnGameNumberValue(int position, int count)
{
    return digitsValue(Copy(gameNumberText(), position, count));
}

void fnPickPilesFromGameNumber(int& p, int& q, int& r, int& s)
{
    std::vector<int> candidates;
    for (int pile = 0; pile < 16; ++pile)
        candidates.push_back(pile);
    const std::string number = gameNumberText();
    // The four picks read characters 1-3, 4-6, 7-9 and 10-12 of the number as it is written.
    std::array<int*, 4> picks {&p, &q, &r, &s};
    for (std::size_t n = 0; n < picks.size(); ++n) {
        const int value = digitsValue(Copy(number, static_cast<int>(3 * n + 1), 3));
        const int pile = candidates.empty()
            ? 0
            : candidates[static_cast<std::size_t>(pickIndex(value, candidates.size()))];
        *picks[n] = pile;
        fnRemovePickRowAndColumn(pile, candidates);
    }
}
