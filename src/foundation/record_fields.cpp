/*
 * Checks digit-only text fields and converts them; the date routine gets one number from the count
 * routine and splits it.
 */
#include "foundation/record_fields.h"

#include "foundation/text_routines.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <charconv>

bool fnReadCountField(std::string_view text, int& value)
{
    const std::string digits = fnTrimRight(fnTrimLeft(text));
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow.
    if (digits.empty() || digits.size() > 9
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return true;
}

std::string fnShortDateOfField(std::string_view yyyymmdd)
{
    int digits = 0;
    if (yyyymmdd.size() != 8 || !fnReadCountField(yyyymmdd, digits))
        return {};
    // 20240315 splits into 2024, 3 and 15.
    const QDate date(digits / 10000, digits / 100 % 100, digits % 100);
    if (!date.isValid())
        return {};
    return QLocale().toString(date, QLocale::ShortFormat).toLatin1().toStdString();
}
