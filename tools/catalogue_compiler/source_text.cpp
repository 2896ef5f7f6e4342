/*
 * Converts text between UTF-8 and Latin-1, where one byte is one character, and supplies the small
 * trimming, splitting, case and number helpers for reading the sources. Bytes are cast to unsigned
 * char before they are compared with codes above 127, because plain char may be signed. The two
 * parsing functions that can fail return an empty optional and no partial result.
 */
#include "catalogue_compiler/source_text.h"

#include <charconv>

std::optional<std::string> fnUtf8ToLatin1(std::string_view utf8)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is dropped first; its lead byte EF would otherwise make the whole text fail below.
    if (utf8.starts_with(kByteOrderMark))
        utf8.remove_prefix(kByteOrderMark.size());
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        // Only the two-byte forms C2 80 .. C3 BF reach into Latin-1; every other lead byte is either a
        // character beyond U+00FF or not UTF-8 at all.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        // A continuation byte has the top bits 10; anything else means a broken sequence.
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // The lead gives the top two bits and the next byte the lower six: C3 A9 becomes C0 | 29 =
        // E9.
        latin1 += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
        ++i;
    }
    return latin1;
}

std::string fnLatin1ToUtf8(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // The reverse of the decoding above: E9 shifted right by six is 3, giving C3, and its
            // low six bits give A9. The lead is C2 or C3 for the codes from A0 on, and C2 for 80
            // to 9F.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

bool fnIsReadableLatin1(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Accepts 32 to 126 and 160 to 255, so a tab or a line break makes the text unreadable
        // too.
        if (byte < 32 || (byte > 126 && byte < 160))
            return false;
    }
    return true;
}

std::string fnTrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone has to leave here, since substr would throw on a start of npos.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string fnFoldCase(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        // A-Z, and the Latin-1 capitals C0..DE except the multiplication sign D7.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            c = static_cast<char>(byte + 0x20);
    }
    return folded;
}

std::vector<std::string> fnSplitTrimmed(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Empty parts are kept: "a||b" gives three, and an empty text gives one, so the result has
        // at least one element.
        parts.push_back(
            fnTrimBlanks(text.substr(start, end == std::string_view::npos ? text.npos : end - start)));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<long long> fnParseInteger(std::string_view text)
{
    // from_chars takes a minus sign but no plus sign, and stops quietly at anything that is not a digit.
    if (text.starts_with('+')) {
        // The digit check after the plus sign keeps "+-5" from being read as -5.
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9')
            return std::nullopt;
    }
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An empty text and a value too large for long long set the error; "12x" sets none but stops
    // before the end. All three are refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
