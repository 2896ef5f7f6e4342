#pragma once

#include <cstdint>

// Exact arithmetic for the layout formulas. The layouts write their gaps and offsets as real quotients
// truncated toward zero: Trunc(W x 0.85), Trunc(1.5 x H), Trunc(a / b + 0.99). Done in binary floating
// point, such a value can land one below the exact integer (0.85 x 100 is 84.99999... in a double), so
// every one of them goes through this rational type instead: the decimal constants are read exactly
// from their text, and the truncation works on integers.
//
// A quotient with a zero denominator has no value; it truncates to 0. The layouts guard their own
// divisions before they divide, so this is only the last line of defence against a catalogue value
// that slipped through.

class TRational {
public:
    constexpr TRational() = default;
    constexpr TRational(long long value) // NOLINT(google-explicit-constructor): integers mix freely.
        : mNum(value)
    {
    }
    constexpr TRational(long long num, long long den)
        : mNum(den < 0 ? -num : num)
        , mDen(den < 0 ? -den : den)
    {
    }

    constexpr long long Num() const { return mNum; }
    constexpr long long Den() const { return mDen; }
    constexpr bool Defined() const { return mDen != 0; }

    friend constexpr TRational operator+(TRational a, TRational b)
    {
        return {a.mNum * b.mDen + b.mNum * a.mDen, a.mDen * b.mDen};
    }
    friend constexpr TRational operator-(TRational a, TRational b)
    {
        return {a.mNum * b.mDen - b.mNum * a.mDen, a.mDen * b.mDen};
    }
    friend constexpr TRational operator*(TRational a, TRational b)
    {
        return {a.mNum * b.mNum, a.mDen * b.mDen};
    }
    friend constexpr TRational operator/(TRational a, TRational b)
    {
        return {a.mNum * b.mDen, a.mDen * b.mNum};
    }

private:
    long long mNum = 0;
    long long mDen = 1;
};

// The exact value of a decimal constant written as text ("0.85", "1.5", "2.08", "-0.5"). Only digits, one
// point and a leading sign are read; the layouts pass literals, so nothing else ever reaches it.
constexpr TRational fnDecimal(const char* text)
{
    long long num = 0;
    long long den = 1;
    bool negative = false;
    bool fraction = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '-') {
            negative = true;
        } else if (*c == '.') {
            fraction = true;
        } else if (*c >= '0' && *c <= '9') {
            num = num * 10 + (*c - '0');
            if (fraction)
                den *= 10;
        }
    }
    return {negative ? -num : num, den};
}

// Trunc(value): the quotient truncated toward zero, so Trunc(-7 / 2) is -3. An undefined quotient
// gives 0.
constexpr int fnTrunc(TRational value)
{
    return value.Defined() ? static_cast<int>(value.Num() / value.Den()) : 0;
}

// Trunc(a / b) on integers; 0 when b is 0.
constexpr int fnTruncDiv(long long a, long long b)
{
    return fnTrunc(TRational(a, b));
}

// A pile coordinate as the 16-bit position fields hold it: the value wraps as a 16-bit value would.
// Sums are taken wider, and only the stored value is cut.
constexpr std::int16_t fnWrap16(long long value)
{
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xffffu));
}
