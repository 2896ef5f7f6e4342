#include "foundation/scramblers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string allBytes()
{
    std::string text;
    for (int c = 0; c < 256; ++c) {
        text += static_cast<char>(c);
    }
    return text;
}

// The bytes of readable Latin-1 text.
std::vector<int> readableBytes()
{
    std::vector<int> bytes;
    for (int c = 32; c <= 126; ++c) {
        bytes.push_back(c);
    }
    for (int c = 160; c <= 255; ++c) {
        bytes.push_back(c);
    }
    return bytes;
}

int byteAt(const std::string& text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

bool breaksALine(int c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

// Every byte at every key position: a text of all bytes, each repeated key-length times in a row, so
// byte b meets key position (b * length + j) mod length = j for j = 0 .. length - 1.
std::string everyByteAtEveryKeyPosition(std::size_t keyLength)
{
    std::string text;
    for (int c = 0; c < 256; ++c) {
        text.append(keyLength, static_cast<char>(c));
    }
    return text;
}

} // namespace

TEST(Scramblers, ShiftUndoesItselfForEveryByteAndHidesEachOne)
{
    const std::string text = allBytes();
    const std::string scrambled = fnScrambleShift(text);
    ASSERT_EQ(scrambled.size(), text.size());
    EXPECT_EQ(fnScrambleShift(scrambled), text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_NE(byteAt(scrambled, i), byteAt(text, i)) << i;
    }
    EXPECT_EQ(fnScrambleShift(""), "");
}

TEST(Scramblers, ShiftedReadableTextNeitherOpensASectionNorBreaksALine)
{
    // The scrambler works byte by byte, so checking each readable byte covers every readable line.
    for (int c : readableBytes()) {
        const int scrambled = byteAt(fnScrambleShift(std::string(1, static_cast<char>(c))), 0);
        EXPECT_NE(scrambled, '[') << c;
        EXPECT_FALSE(breaksALine(scrambled)) << c;
    }
    // A scrambled line read back piece by piece gives the same as the whole line.
    const std::string line = "014 123 10Tower of Hanoi";
    const std::string scrambled = fnScrambleShift(line);
    EXPECT_EQ(fnScrambleShift(scrambled.substr(10)), line.substr(10));
}

TEST(Scramblers, KeyedScramblersUndoEachOtherForEveryByteAndKeyPosition)
{
    const std::string keys[] = {std::string(kRulesDataKey), std::string(kPreviewKey), std::string(kStampKey),
        std::string("\xff\x01\x80", 3), std::string(1, '\0')};
    for (const std::string& key : keys) {
        const std::string text = everyByteAtEveryKeyPosition(key.size());
        const std::string added = fnAddKeyScramble(text, key);
        ASSERT_EQ(added.size(), text.size());
        EXPECT_EQ(fnSubtractKeyScramble(added, key), text);
        EXPECT_EQ(fnAddKeyScramble(fnSubtractKeyScramble(text, key), key), text);
    }
}

TEST(Scramblers, KeyedScramblingCyclesTheKeyFromItsStartAtEveryCall)
{
    // Sums past 255 wrap around.
    const std::string text("\xf0\x01\xff\x10", 4);
    const std::string key("\x20\x05", 2);
    EXPECT_EQ(fnAddKeyScramble(text, key), std::string("\x10\x06\x1f\x15", 4));
    EXPECT_EQ(fnSubtractKeyScramble(std::string("\x10\x06\x1f\x15", 4), key), text);
    EXPECT_EQ(fnSubtractKeyScramble("\x01", "\x02"), "\xff");

    // Each call starts at the key's first byte, so each line of a file is scrambled on its own.
    const std::string line = "0012FD01=Cells";
    EXPECT_EQ(fnAddKeyScramble(line, kRulesDataKey).substr(0, 4), fnAddKeyScramble("0012", kRulesDataKey));

    EXPECT_EQ(fnAddKeyScramble("", kRulesDataKey), "");
    EXPECT_EQ(fnSubtractKeyScramble("", kPreviewKey), "");
    EXPECT_EQ(fnAddKeyScramble("abc", ""), "abc");
    EXPECT_EQ(fnSubtractKeyScramble("abc", ""), "abc");
}

TEST(Scramblers, DataFileKeysKeepEveryReadableLineOneLine)
{
    ASSERT_EQ(kRulesDataKey.size(), 15u);
    ASSERT_EQ(kPreviewKey.size(), 10u);
    for (std::string_view key : {kRulesDataKey, kPreviewKey}) {
        for (std::size_t position = 0; position < key.size(); ++position) {
            const int keyByte = static_cast<unsigned char>(key[position]);
            for (int c : readableBytes()) {
                const int scrambled = (c + keyByte) % 256;
                EXPECT_FALSE(breaksALine(scrambled)) << key << " " << position << " " << c;
                if (position == 0 && c <= 126) {
                    EXPECT_NE(scrambled, '[') << key << " " << c;
                }
            }
        }
        // The same seen through the routine itself.
        std::string text;
        for (int c : readableBytes()) {
            text.append(key.size(), static_cast<char>(c));
        }
        const std::string scrambled = fnAddKeyScramble(text, key);
        EXPECT_EQ(scrambled.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << key;
    }
}

TEST(Scramblers, StampOfDigitsIsPlainLetters)
{
    ASSERT_EQ(kStampKey.size(), 5u);
    for (char keyChar : kStampKey) {
        ASSERT_TRUE(keyChar >= '0' && keyChar <= '9');
    }
    // Every digit at every key position, as the 19 digits of any stamp may meet them.
    std::string plain;
    for (char digit = '0'; digit <= '9'; ++digit) {
        plain.append(kStampKey.size(), digit);
    }
    const std::string stamp = fnAddKeyScramble(plain, kStampKey);
    for (char c : stamp) {
        EXPECT_TRUE(c >= '`' && c <= 'r') << stamp;
    }
    EXPECT_EQ(fnSubtractKeyScramble(stamp, kStampKey), plain);
}

TEST(Scramblers, DigitEncoders)
{
    EXPECT_EQ(fnEncodeDigitPairs("0512"), std::string({38, 45}));
    EXPECT_EQ(fnEncodeDigitPairs("9900"), std::string({static_cast<char>(132), 33}));
    EXPECT_EQ(fnEncodeDigitPairsOffset(true, "1009"), std::string({43, 109}));
    EXPECT_EQ(fnEncodeDigitPairsOffset(false, "1009"), std::string({43, 59}));

    EXPECT_EQ(fnEncodeDigitPairs(""), "");
    EXPECT_EQ(fnEncodeDigitPairsOffset(true, ""), "");
    // Damaged input still gives a whole record: a pair that is not a number counts as 0.
    EXPECT_EQ(fnEncodeDigitPairs("ab12"), std::string({33, 45}));
    EXPECT_EQ(fnEncodeDigitPairs("05"), std::string({38, 33}));
    EXPECT_EQ(fnEncodeDigitPairsOffset(false, "12x"), std::string({45, 50}));
}
