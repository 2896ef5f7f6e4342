#include "foundation/text_routines.h"

#include "platform/one_based.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <system_error>

namespace {

// The single Latin-1 character of `text`, or `fallback` when it is not exactly one such character.
char singleLatin1(const QString& text, char fallback)
{
    if (text.size() != 1 || text.at(0).unicode() > 0xff)
        return fallback;
    return static_cast<char>(text.at(0).unicode());
}

// The default locale is the system's unless the program (or a test) has set another one.
char decimalSeparator()
{
    return singleLatin1(QLocale().decimalPoint(), '.');
}

// The separator between hours and minutes in the locale's short time format: the first character after
// the hour letters that is not a letter, a blank or a quote. A format whose hours and minutes are parted
// by quoted text only (such as "HH 'h' mm") has no such character and gets ":".
char timeSeparator()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    const auto hour = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (hour >= 0) {
        for (auto i = hour; i < format.size(); ++i) {
            const QChar c = format.at(i);
            if (!c.isLetter() && c != QLatin1Char(' ') && c != QLatin1Char('\''))
                return singleLatin1(QString(c), ':');
        }
    }
    return ':';
}

bool isEmailCharacter(char c)
{
    return c == '-' || c == '.' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')
        || (c >= 'a' && c <= 'z');
}

// The fixed-point text of `value` right-aligned in at least `width` characters with `decimals` digits
// after the point: blank-filled on the left, a "-" directly before the first digit.
std::string fixedPointText(int width, int decimals, long double value)
{
    const int size = std::snprintf(nullptr, 0, "%*.*Lf", width, decimals, value);
    if (size <= 0)
        return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*Lf", width, decimals, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

} // namespace

LocaleSeparators fnLocaleSeparators()
{
    return {decimalSeparator(), timeSeparator()};
}

std::string fnReplaceAt(std::string_view text, int position, int count, std::string_view value)
{
    std::string result = Copy(text, 1, position - 1);
    result += value;
    if (count < 0)
        count = 0;
    // Characters from position + count on follow the value; a position below 1 keeps nothing before it.
    const std::int64_t rest = static_cast<std::int64_t>(position) + count;
    if (rest <= static_cast<std::int64_t>(text.size()))
        result += Copy(text, static_cast<int>(rest < 1 ? 1 : rest));
    return result;
}

std::string fnReplaceAll(std::string_view text, std::string_view searched, std::string_view replacement)
{
    std::string result(text);
    if (searched.empty())
        return result;
    // A replacement that holds the searched text would be found again for ever; such a pair gets one
    // left-to-right pass, continuing after every inserted replacement.
    const bool selfContaining = replacement.find(searched) != std::string_view::npos;
    std::size_t from = 0;
    for (;;) {
        const std::size_t found = result.find(searched, from);
        if (found == std::string::npos)
            break;
        result.replace(found, searched.size(), replacement);
        // Otherwise the search behaves as a restart from the beginning: no earlier occurrence can exist
        // except one that overlaps the inserted replacement.
        from = selfContaining ? found + replacement.size()
                              : (found + 1 >= searched.size() ? found + 1 - searched.size() : 0);
    }
    return result;
}

std::string fnRightStr(std::string_view text, int n)
{
    if (n <= 0)
        return {};
    const auto count = static_cast<std::size_t>(n);
    return std::string(count >= text.size() ? text : text.substr(text.size() - count));
}

std::string fnRepeatChar(char c, int n)
{
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), c);
}

std::string fnSpaces(int n)
{
    return fnRepeatChar(' ', n);
}

std::string fnReplaceChar(std::string_view searched, std::string_view replacement, std::string_view text)
{
    if (searched.size() != 1)
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == searched.front())
            result += replacement;
        else
            result += c;
    }
    return result;
}

std::string fnPadRight(std::string_view text, int n)
{
    if (n <= 0)
        return {};
    std::string result(text.substr(0, static_cast<std::size_t>(n)));
    result.resize(static_cast<std::size_t>(n), ' ');
    return result;
}

std::string fnTrimLeft(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string fnTrimRight(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

int fnIndexOfTrimmed(const StringList& list, std::string_view text)
{
    const std::string wanted = fnTrimRight(text);
    for (int i = 0; i < list.count(); ++i) {
        if (fnTrimRight(list.at(i)) == wanted)
            return i;
    }
    return -1;
}

void fnExtractSectionLines(StringList& target, const StringList& source, std::string_view header)
{
    target.clear();
    for (int i = 0; i < source.count(); ++i) {
        if (!source.at(i).starts_with(header))
            continue;
        for (int j = i + 1; j < source.count() && CharAt(source.at(j), 1) != '['; ++j)
            target.append(source.at(j));
    }
}

std::string fnGetQuotedField(std::string_view line, int n)
{
    static constexpr std::string_view kSeparator = "\",\"";
    const int length = static_cast<int>(line.size());
    std::string taken;
    int field = 1;
    for (int i = 1; i <= length; ++i) {
        if (field == n) {
            taken = Copy(line, i);
            const int separator = Pos(kSeparator, taken);
            if (separator > 0)
                taken = Copy(taken, 1, separator);
            break;
        }
        if (Copy(line, i == 1 ? 1 : i - 1, 3) == kSeparator)
            ++field;
    }
    // The field's own quotes are the first and the last character of what was taken.
    return Copy(taken, 2, static_cast<int>(taken.size()) - 2);
}

bool fnIsAllZeros(std::string_view text)
{
    return text.find_first_not_of('0') == std::string_view::npos;
}

bool fnIsEmailPart(std::string_view text)
{
    for (const char c : text) {
        if (!isEmailCharacter(c))
            return false;
    }
    return true;
}

bool fnIsValidEmail(std::string_view text)
{
    const int at = Pos("@", text);
    if (at == 0 || Pos("..", text) > 0)
        return false;
    const std::string local = Copy(text, 1, at - 1);
    const std::string domain = Copy(text, at + 1);
    const int length = static_cast<int>(domain.size());
    return length > 3 && Pos(".", domain) > 0 && CharAt(domain, 1) != '.' && CharAt(domain, length) != '.'
        && CharAt(domain, length - 1) != '.' && fnIsEmailPart(local) && fnIsEmailPart(domain);
}

std::string fnFormatFixed(int width, int decimals, long double value)
{
    if (width <= 0)
        return {};
    if (!std::isfinite(value))
        return fnRepeatChar('*', width);
    if (decimals < 0)
        decimals = 0;
    const std::string raw = fixedPointText(width, decimals, value);
    if (static_cast<int>(raw.size()) > width)
        return fnRepeatChar('*', width);

    // Only a text with decimals holds a point, so whole numbers (nearly every call) skip the locale.
    const char decimal = raw.find('.') != std::string::npos ? decimalSeparator() : '.';
    std::string filled = raw;
    for (char& c : filled) {
        if (c == '.')
            c = decimal;
        else if (c == ' ')
            c = '0';
    }
    // The minus sign goes to the front and the filling zeros follow it: "  -5" gives "-005".
    const int minus = Pos("-", raw);
    if (minus == 0)
        return filled;
    std::string result(1, '-');
    result += Copy(filled, 1, minus - 1);
    result += Copy(filled, minus + 1);
    return result;
}

std::string fnZeroPad(std::int64_t value, int width)
{
    // The same result as fnFormatFixed(width, 0, value), on integers: every card code, pile line and
    // record of the program passes through here, so it avoids the floating-point formatting.
    if (width <= 0)
        return {};
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    const auto rawLength = static_cast<int>(end - digits);
    if (error != std::errc() || rawLength > width)
        return std::string(static_cast<std::size_t>(width), '*');
    const bool negative = value < 0;
    std::string result(static_cast<std::size_t>(width), '0');
    if (negative)
        result[0] = '-';
    const int digitCount = negative ? rawLength - 1 : rawLength;
    result.replace(static_cast<std::size_t>(width - digitCount), static_cast<std::size_t>(digitCount),
        digits + (negative ? 1 : 0), static_cast<std::size_t>(digitCount));
    return result;
}

std::string fnSecondsToTimeText(int seconds, int hourWidth)
{
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const char separator = timeSeparator();
    std::string text = fnZeroPad(hours, hourWidth) + separator + fnZeroPad(rest / 60, 2) + separator
        + fnZeroPad(rest % 60, 2);
    if (text.starts_with("**"))
        text = std::string("99") + separator + "99" + separator + "99";
    return text;
}

float fnWinPercent(int won, int lost)
{
    const std::int64_t total = static_cast<std::int64_t>(won) + lost;
    if (total == 0)
        return 0.0f;
    const auto percent = static_cast<float>(static_cast<double>(won) * 100.0 / static_cast<double>(total));
    // Rounded to one decimal, halves away from zero, as the percentage is shown.
    return static_cast<float>(std::round(static_cast<double>(percent) * 10.0) / 10.0);
}

int fnIntPower(int base, int exponent)
{
    // Unsigned arithmetic wraps on overflow as the 32-bit result is defined to do; squaring gives the same
    // wrapped product as repeated multiplication, in a few steps even for a large exponent.
    std::uint32_t result = 1;
    auto factor = static_cast<std::uint32_t>(base);
    for (auto n = exponent; n > 0; n /= 2) {
        if (n % 2 == 1)
            result *= factor;
        factor *= factor;
    }
    return static_cast<int>(result);
}

int fnMaxInt(int a, int b)
{
    return a >= b ? a : b;
}
