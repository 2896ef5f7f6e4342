/*
 * Turns card codes into suits, ranks and positions by integer arithmetic, and reads lists of
 * three-digit codes. The card routines sort out codes of 0 or less and codes above 208 first,
 * because the arithmetic of codeInDeck holds just for codes between them. The list routines cut
 * their text with Copy at 1-based positions and parse each piece with codeValue, so bad text
 * becomes an empty optional instead of an error. The repeat check and the reordering then work on
 * ranks from fnCardRank.
 */
#include "foundation/card_codes.h"

#include "platform/one_based.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace {

constexpr int kCodeWidth = 3;

// The code within its deck, 1..52, for a code of 1..208.
int codeInDeck(int code)
{
    // Subtracting 1 before the remainder keeps the last card of a deck in that deck: 52 gives 52,
    // and 53 gives 1.
    return (code - 1) % kCardsPerDeck + 1;
}

// The numeric value of a code text, or nothing when the text is not a decimal number.
std::optional<int> codeValue(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes leading zeros, so "014" reads as 14, and it needs no terminating null,
    // which a string_view may lack.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end refuses text with a tail, such as "12a"; a number too large for an
    // int comes back as an error.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int fnCardSuit(std::int16_t code)
{
    if (code <= 0) {
        return 0;
    }
    if (code > kLastDeckCode) {
        return -1;
    }
    // Code 66 is card 14 of the second deck, and (14 - 1) / 13 gives suit 1, diamonds.
    return (codeInDeck(code) - 1) / kCardsPerSuit;
}

int fnCardRank(int code)
{
    if (code <= 0) {
        return code;
    }
    if (code > kLastDeckCode) {
        return fnIsJoker(code) ? kJokerRank : -1;
    }
    return (codeInDeck(code) - 1) % kCardsPerSuit + 1;
}

bool fnIsJoker(int code)
{
    return code >= kFirstJokerCode && code <= kLastCardCode;
}

int fnPrevRank(int rank)
{
    // Only the ace wraps; other values are not checked, so 0 gives -1.
    return rank == 1 ? kCardsPerSuit : rank - 1;
}

int fnNextRank(int rank)
{
    return rank == kCardsPerSuit ? 1 : rank + 1;
}

std::string fnRankLabel(std::int16_t rank)
{
    switch (rank) {
    case 0:
        return {};
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(rank);
    }
}

bool fnIsFaceCard(int code)
{
    if (code < 1 || code > kLastDeckCode) {
        return false;
    }
    // The range check above has to come first, since a joker's rank of 100 would pass this
    // comparison.
    return fnCardRank(code) >= 11;
}

bool fnIsFirstColorCard(int code)
{
    if (code <= 0) {
        return true;
    }
    if (code > kLastDeckCode) {
        return false;
    }
    // The code is 1..208 here, so the narrowing cast loses nothing.
    return fnCardSuit(static_cast<std::int16_t>(code)) <= 1;
}

std::int16_t fnCardIndexInDeck(int code)
{
    if (code <= 0) {
        return static_cast<std::int16_t>(code - 1);
    }
    if (code > kLastDeckCode) {
        return kCardsPerDeck;
    }
    return static_cast<std::int16_t>(codeInDeck(code) - 1);
}

bool fnCodeInList(std::string_view code, std::string_view list)
{
    const std::optional<int> wanted = codeValue(code);
    if (!wanted) {
        return false;
    }
    const int length = static_cast<int>(list.size());
    // The loop ends once start reaches the last character, so a single trailing character is not
    // looked at, while a two-character tail still is.
    for (int start = 1; start < length; start += kCodeWidth) {
        if (codeValue(Copy(list, start, kCodeWidth)) == wanted) {
            return true;
        }
    }
    return false;
}

int fnCodeCount(std::string_view list)
{
    return static_cast<int>(list.size() / kCodeWidth);
}

bool fnNoRankRepeated(std::string_view list)
{
    // Indexed directly by rank 1..13; slot 0 stays unused.
    std::array<bool, kCardsPerSuit + 1> seen {};
    const int length = static_cast<int>(list.size());
    // Unlike fnCodeInList, this takes whole pieces only: the third character must lie within the
    // list.
    for (int start = 1; start + kCodeWidth - 1 <= length; start += kCodeWidth) {
        const std::optional<int> code = codeValue(Copy(list, start, kCodeWidth));
        if (!code) {
            continue;
        }
        const int rank = fnCardRank(*code);
        // Empty slots (0), invalid codes and jokers (100) must be dropped before the rank is used
        // as an index.
        if (rank < 1 || rank > kCardsPerSuit) {
            continue;
        }
        if (seen[static_cast<std::size_t>(rank)]) {
            return false;
        }
        seen[static_cast<std::size_t>(rank)] = true;
    }
    return true;
}

void fnReorderCardList(std::vector<std::string>& list)
{
    // The rank of an entry serves as the next index; a text that is not a code reads as -1, an invalid
    // code, and an index outside the list restarts at the front.
    const auto rankOf = [](const std::string& entry) { return fnCardRank(codeValue(entry).value_or(-1)); };

    std::vector<std::string> result;
    result.reserve(list.size());
    // The first pick comes from the rank of the middle entry. For 001, 002, 003 that is 2, so 003
    // is taken first; the later indexes overshoot and fall back to the front, giving 003, 001,
    // 002.
    int index = list.empty() ? 0 : rankOf(list[list.size() / 2]);
    while (!list.empty()) {
        const int count = static_cast<int>(list.size());
        if (index < 0 || index > count - 1) {
            index = 0;
        }
        result.push_back(std::move(list[static_cast<std::size_t>(index)]));
        list.erase(list.begin() + index);
        if (!list.empty()) {
            index = rankOf(list.front());
        }
        // The step depends on the size after the removal: 3 when an even number of entries is
        // left, otherwise 2.
        index += list.size() % 2 == 0 ? 3 : 2;
    }
    list = std::move(result);
}

bool fnIsSpecialItemCode(int itemCode)
{
    return itemCode == -1002 || itemCode == -1001 || itemCode == -103;
}

std::string fnGameTypeImageName(int gameType)
{
    // The position in the table is the key: type 9 is slot 7 and gives TREE5_1DECK_TYPE. Entries
    // must stay in type order without gaps.
    static constexpr std::array<const char*, 27> kTypeNames = {
        "CANFIELD", // 2
        "FORTYTHIEVES", // 3
        "FREECELL", // 4
        "KLONDIKE", // 5
        "PAIRING", // 6
        "SIMPLEGAMES", // 7
        "SPIDER", // 8
        "1DECK", // 9
        "2DECK", // 10
        "FAN", // 11
        "BAKERSDOZEN", // 12
        "ROW", // 13
        "PUZZLE", // 14
        "ADDITION", // 15
        "MEMORY", // 16
        "BELEAGUEREDCASTLE", // 17
        "QUEENOFITALY", // 18
        "YUKON", // 19
        "MATHEMATICAL", // 20
        "SIRTOMMY", // 21
        "NONBUILDERS", // 22
        "STRIPPEDDECK", // 23
        "FOURSEASONS", // 24
        "FAERIEQUEEN", // 25
        "FLOWERGARDEN", // 26
        "SLYFOX", // 27
        "4DECK", // 28
    };
    constexpr int kFirstType = 2;
    constexpr int kCustomizedGamesType = 800;

    // This number lies far outside the table, so it is handled before the slot is computed; its
    // name has no _TYPE ending.
    if (gameType == kCustomizedGamesType) {
        return "TREE5_CUSTOMIZED_GAMES";
    }
    const int slot = gameType - kFirstType;
    if (slot < 0 || slot >= static_cast<int>(kTypeNames.size())) {
        return {};
    }
    return std::string("TREE5_") + kTypeNames[static_cast<std::size_t>(slot)] + "_TYPE";
}
