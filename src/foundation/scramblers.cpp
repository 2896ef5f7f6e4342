#include "foundation/scramblers.h"

#include "platform/one_based.h"

#include <array>
#include <charconv>

namespace {

using ByteTable = std::array<unsigned char, 256>;

// The keyless scrambler as a table. Moving every byte by half of the byte range pairs each byte with
// exactly one partner, so the table is its own inverse. The move alone would turn the readable byte 219
// into "[", which opens a section of the catalogue file; so "[" trades partners with the escape byte:
// "[" pairs with the control byte 155 and 219 with the escape byte. Every readable byte still maps to a
// byte other than "[", CR, LF and NUL, and the table stays its own inverse.
constexpr ByteTable makeShiftTable()
{
    ByteTable table {};
    for (int c = 0; c < 256; ++c) {
        const int moved = c >= kScrambleShiftThreshold ? c - kScrambleShiftOffset : c + kScrambleShiftOffset;
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(moved);
    }
    constexpr unsigned char kSectionOpener = '[';
    constexpr unsigned char kEscape = 27;
    const unsigned char openerPartner = table[kSectionOpener];
    const unsigned char escapePartner = table[kEscape];
    table[kSectionOpener] = escapePartner;
    table[escapePartner] = kSectionOpener;
    table[kEscape] = openerPartner;
    table[openerPartner] = kEscape;
    return table;
}

constexpr ByteTable kShiftTable = makeShiftTable();

constexpr bool isInvolution(const ByteTable& table)
{
    for (int c = 0; c < 256; ++c) {
        if (table[table[static_cast<std::size_t>(c)]] != c) {
            return false;
        }
    }
    return true;
}
static_assert(isInvolution(kShiftTable), "the keyless scrambler must undo itself");

// Combines the text byte by byte with the key used cyclically; `sign` is +1 to add, -1 to subtract.
std::string keyScramble(std::string_view text, std::string_view key, int sign)
{
    std::string result(text);
    if (key.empty()) {
        return result;
    }
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int textByte = static_cast<unsigned char>(text[i]);
        const int keyByte = static_cast<unsigned char>(key[i % key.size()]);
        result[i] = static_cast<char>(static_cast<unsigned char>((textByte + sign * keyByte) & 0xff));
    }
    return result;
}

// The value of the two-character pair at the 1-based position `pos`, or 0 when it is not a number.
int pairValue(std::string_view digits, int pos)
{
    const std::string pair = Copy(digits, pos, 2);
    int value = 0;
    const char* end = pair.data() + pair.size();
    const auto [stop, error] = std::from_chars(pair.data(), end, value);
    if (pair.empty() || error != std::errc() || stop != end) {
        return 0;
    }
    return value;
}

std::string encodePairs(std::string_view digits, int secondOffset)
{
    std::string result;
    if (digits.empty()) {
        return result;
    }
    result += static_cast<char>(static_cast<unsigned char>((pairValue(digits, 1) + 33) & 0xff));
    result += static_cast<char>(static_cast<unsigned char>((pairValue(digits, 3) + secondOffset) & 0xff));
    return result;
}

} // namespace

std::string fnScrambleShift(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(kShiftTable[static_cast<unsigned char>(c)]);
    }
    return result;
}

std::string fnAddKeyScramble(std::string_view text, std::string_view key)
{
    return keyScramble(text, key, 1);
}

std::string fnSubtractKeyScramble(std::string_view text, std::string_view key)
{
    return keyScramble(text, key, -1);
}

std::string fnEncodeDigitPairs(std::string_view digits)
{
    return encodePairs(digits, 33);
}

std::string fnEncodeDigitPairsOffset(bool flag, std::string_view digits)
{
    return encodePairs(digits, flag ? 100 : 50);
}
