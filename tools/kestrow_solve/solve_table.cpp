/*
 * Turns the live piles, the card faces and a few game values into one string, writes such a string
 * back into the live game, and hashes it into a key for comparing positions. Packing, restoring
 * and hashing all depend on one fixed order of lines: stock group, foundations, tableau, reserves,
 * then the game values. The piles, faces and game values are globals, so a restore changes the
 * game itself. The key takes its cards from the string but its rules from the live game, so both
 * must belong to the same game. The stock pass is not in the string; callers carry it separately.
 */
#include "solve_table.h"
#include "board_places.h"

#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/special/calculation_games.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <string_view>
#include <vector>

namespace {

constexpr char kLineEnd = static_cast<char>(0xFF);

// A list of piles, not owned, with its full number of lines, including piles the current game does
// not use.
struct TListRef {
    TPileList* List;
    int Count;
};

// The order here fixes the packed format: the line offsets in fnSolveStateKey and the stock test
// in tableauInterchangeable assume it, so a change here must be made there too.
std::array<TListRef, 4> tableLists()
{
    return {{{&gMazzoPiles, kStockPileCount}, {&gDestPiles, kFoundationPileCount},
        {&gFilaPiles, kTableauPileCount}, {&gAppoggPiles, kReservePileCount}}};
}

// Reads the three digits of one slot, "052" giving 52, or returns -1 when any of them is not a
// digit. The caller makes sure that three characters are left from `at`.
int digitsAt(const std::string& line, std::size_t at)
{
    int code = 0;
    for (std::size_t k = at; k < at + 3; ++k) {
        const char c = line[k];
        if (c < '0' || c > '9')
            return -1;
        code = code * 10 + (c - '0');
    }
    return code;
}

// The reverse of digitsAt, padded with zeros so that each slot keeps its width: 7 becomes "007".
// It holds for codes from 0 to 999.
void appendDigits(std::string& line, int code)
{
    line.push_back(static_cast<char>('0' + code / 100));
    line.push_back(static_cast<char>('0' + code / 10 % 10));
    line.push_back(static_cast<char>('0' + code % 10));
}

// The packed lines of a table, each without its end mark.
std::vector<std::string_view> packedLines(const std::string& packed)
{
    // The views point into `packed`, which must outlive them and stay unchanged.
    std::vector<std::string_view> lines;
    lines.reserve(kTablePileCount);
    std::size_t start = 0;
    // Stepping by two keeps to slot boundaries. A low byte may itself be 0xFF (code 127 face up
    // packs to 255, bytes 00 FF), so a search byte by byte could take it for half of an end mark.
    for (std::size_t at = 0; at + 1 < packed.size(); at += 2) {
        if (packed[at] == kLineEnd && packed[at + 1] == kLineEnd) {
            lines.push_back(std::string_view(packed).substr(start, at - start));
            start = at + 2;
        }
    }
    return lines;
}

// Compares each pile's value with the first pile's, in a block of consecutive rules. With no pile
// or one pile it is true.
bool sameRulesForAll(int firstParameter, int piles)
{
    for (int i = 1; i < piles; ++i) {
        if (gGameRules[firstParameter + i] != gGameRules[firstParameter])
            return false;
    }
    return true;
}

bool freeCellsInterchangeable()
{
    const int reserves = fnReservePilesInPlay();
    for (int i = 0; i < reserves; ++i) {
        if (gGameRules[Rule::ReserveRuleCode + i] != 0 || gGameRules[Rule::ReserveStockDealCode + i] != 0)
            return false;
    }
    return true;
}

} // namespace

bool fnFreeFoundationsInterchangeable()
{
    const int piles = fnFoundationPilesInPlay();
    // Testing the first foundation's start rank is enough: the start rank is also one of the
    // blocks compared, so the others must be -1 as well.
    return piles > 1 && gGameRules[Rule::FoundationStartRank] == -1
        && std::all_of(kFoundationPileRuleBlocks.begin(), kFoundationPileRuleBlocks.end(),
            [piles](int parameter) { return sameRulesForAll(parameter, piles); });
}

namespace {

bool tableauInterchangeable(const std::vector<std::string_view>& lines)
{
    if (gGameRules[Rule::RedealKind] != 0 || fnTableauPilesArePlaces())
        return false;
    // The stock group comes first in the packed order, so its lines are the first ones here.
    for (int i = 0; i < kStockPileCount; ++i) {
        if (!lines[static_cast<std::size_t>(i)].empty())
            return false;
    }
    const int piles = fnTableauPilesInPlay();
    return std::all_of(kTableauPileRuleBlocks.begin(), kTableauPileRuleBlocks.end(),
        [piles](int parameter) { return sameRulesForAll(parameter, piles); });
}

// The two values of the game object that change how piles play (the reserve mode, the direction digits of
// reversible piles, a chosen suit ...) and the operator game's three picks follow the piles as one more
// line, each shifted by 0x8000 into two bytes so that no value reads as the line end.
constexpr int kGameValueOffset = 0x8000;
constexpr std::size_t kPackedValues = 2 + std::tuple_size_v<decltype(gOperatorChoices)>;

// Writes the high byte first: 5 becomes 0x8005, bytes 80 05, and -1 becomes 0x7FFF, bytes 7F FF.
void packGameValue(std::string& packed, int value)
{
    const int shifted = value + kGameValueOffset;
    packed.push_back(static_cast<char>(shifted >> 8));
    packed.push_back(static_cast<char>(shifted & 0xFF));
}

std::int16_t unpackGameValue(std::string_view line, std::size_t at)
{
    // Without the unsigned casts, a byte such as 0x80 would be negative where char is signed and
    // would spoil the sum.
    const int shifted = (static_cast<unsigned char>(line[at]) << 8) | static_cast<unsigned char>(line[at + 1]);
    return static_cast<std::int16_t>(shifted - kGameValueOffset);
}

// The result depends on the order in which values are mixed in, which is why interchangeable piles
// must be sorted first.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDULL;
}

} // namespace

bool fnTableauPilesArePlaces()
{
    return gGameRules[Rule::GridRows] != 0 || gGameRules[Rule::BoardGridWidth] > 0
        || gGameRules[Rule::TableauCardLimit] == 1;
}

std::string fnPackSolveTable()
{
    std::string packed;
    packed.reserve(2 * 220 + 2 * kTablePileCount);
    for (const TListRef& ref : tableLists()) {
        for (int i = 0; i < ref.Count; ++i) {
            const std::string& line = ref.List->line(i);
            for (std::size_t at = 0; at + 3 <= line.size(); at += 3) {
                // A slot that does not read as digits is packed as code 0, and a restore writes it
                // back as "000".
                const int code = std::max(digitsAt(line, at), 0);
                // Code 52 packs to 105 face up and 104 face down. Code 0 stays 0, without asking
                // for the face of a card that is not there.
                const int value = code * 2 + (code > 0 && !fnIsCardFaceDown(code) ? 1 : 0);
                packed.push_back(static_cast<char>(value >> 8));
                packed.push_back(static_cast<char>(value & 0xFF));
            }
            packed.push_back(kLineEnd);
            packed.push_back(kLineEnd);
        }
    }
    packGameValue(packed, gMainGame != nullptr ? gMainGame->GameValue1 : 0);
    packGameValue(packed, gMainGame != nullptr ? gMainGame->GameValue2 : 0);
    for (const int pick : gOperatorChoices)
        packGameValue(packed, pick);
    packed.push_back(kLineEnd);
    packed.push_back(kLineEnd);
    return packed;
}

// `current` must describe the table exactly: a line that is equal in both strings is skipped
// without looking at the live pile, so a stale string would leave wrong cards or faces behind.
void fnRestoreSolveTable(const std::string& target, const std::string& current)
{
    const std::vector<std::string_view> wanted = packedLines(target);
    const std::vector<std::string_view> now = packedLines(current);
    // Counts on across all four lists, so after the loops it is the index of the game values'
    // line.
    std::size_t line = 0;
    for (const TListRef& ref : tableLists()) {
        for (int i = 0; i < ref.Count; ++i, ++line) {
            if (line >= wanted.size())
                return;
            const std::string_view slots = wanted[line];
            if (line < now.size() && now[line] == slots)
                continue;
            std::string text;
            text.reserve(slots.size() / 2 * 3);
            for (std::size_t at = 0; at + 1 < slots.size(); at += 2) {
                const int value = (static_cast<unsigned char>(slots[at]) << 8)
                    | static_cast<unsigned char>(slots[at + 1]);
                const int code = value >> 1;
                appendDigits(text, code);
                if (code == 0)
                    continue;
                const bool faceUp = (value & 1) != 0;
                // True when the live face is the opposite of the wanted one, so only cards that
                // must turn are written.
                if (fnIsCardFaceDown(code) == faceUp)
                    fnSetCardFace(gCardsTable, code, faceUp ? "1" : "0");
            }
            ref.List->setLine(i, std::move(text));
        }
    }
    // Unlike the piles, these values are written back without comparing them first. The length
    // test, two bytes for each value, comes before the fixed offsets are read: 0 and 2 for the
    // game values, then 4 onwards for the picks.
    if (line < wanted.size() && wanted[line].size() == 2 * kPackedValues && gMainGame != nullptr) {
        gMainGame->GameValue1 = unpackGameValue(wanted[line], 0);
        gMainGame->GameValue2 = unpackGameValue(wanted[line], 2);
        for (std::size_t k = 0; k < gOperatorChoices.size(); ++k)
            gOperatorChoices[k] = unpackGameValue(wanted[line], 4 + 2 * k);
    }
}

std::uint64_t fnSolveStateKey(const std::string& packed, std::int16_t stockPass)
{
    const std::vector<std::string_view> lines = packedLines(packed);
    // The piles and the line of the game values.
    if (lines.size() != static_cast<std::size_t>(kTablePileCount) + 1)
        return std::hash<std::string> {}(packed);
    std::vector<std::uint64_t> hashes(lines.size());
    // The packed slots include the face bit, so the same cards with one turned over give another
    // hash.
    for (std::size_t i = 0; i < lines.size(); ++i)
        hashes[i] = std::hash<std::string_view> {}(lines[i]);
    // Interchangeable piles are sorted by their hashes, so any order of them gives the same key.
    const auto sortGroup = [&hashes](int first, int count) {
        const auto begin = hashes.begin() + first;
        std::sort(begin, begin + count);
    };
    // Offsets of the tableau and reserve lines, following the order of tableLists. Only piles in
    // play are sorted; hashes 9, 4 and 4, 9 both end as 4, 9.
    const int tableauFirst = kStockPileCount + kFoundationPileCount;
    const int reserveFirst = tableauFirst + kTableauPileCount;
    if (freeCellsInterchangeable())
        sortGroup(reserveFirst, fnReservePilesInPlay());
    if (fnFreeFoundationsInterchangeable())
        sortGroup(kStockPileCount, fnFoundationPilesInPlay());
    if (tableauInterchangeable(lines))
        sortGroup(tableauFirst, fnTableauPilesInPlay());
    // On a board of alike cards, only which places hold a card and how many cards were taken off count.
    if (fnBoardCardsAreAlike()) {
        // These values replace the hashes of the tableau, sorted or not, so which card lies on a
        // place no longer matters but the place itself does.
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            hashes[static_cast<std::size_t>(tableauFirst + i)] = lines[static_cast<std::size_t>(tableauFirst + i)].empty() ? 0 : 1;
        // The length grows by two bytes for each card on this line, so five cards give 10,
        // whichever cards they are.
        hashes[kThirdStockLine] = lines[kThirdStockLine].size();
    }
    std::uint64_t key = 0x84222325CBF29CE4ULL;
    for (const std::uint64_t hash : hashes)
        key = mix(key, hash);
    // Where the passes are limited, the same cards at another pass can have different moves left,
    // so they must not count as one position. A rule value of -1 leaves the pass out, and such
    // tables share a key.
    if (gGameRules[Rule::StockPasses] != -1)
        key = mix(key, static_cast<std::uint64_t>(static_cast<std::uint16_t>(stockPass)));
    return key;
}
