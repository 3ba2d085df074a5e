#pragma once
// A fixed-point decimal number: a 96-bit unsigned mantissa, a sign and a
// decimal scale of 0 to 28 (value = ±mantissa / 10^scale), as money amounts
// are carried to the analytics services. Equal values compare equal whatever
// their scale (1.5 == 1.50); ToString shows the stored digits.

#include <cstdint>
#include <string>

namespace Brawnex::Services::Analytics {

class Decimal {
public:
    static constexpr int kMaxScale = 28;
    /// 2^96 - 1.
    static constexpr unsigned __int128 kMaxMantissa = (static_cast<unsigned __int128>(1) << 96) - 1;
    /// Significant digits kept from a double.
    static constexpr int kDoubleDigits = 15;

    constexpr Decimal() = default;
    /// A whole number.
    static Decimal FromInt(int64_t value);
    /// ±mantissa / 10^scale; false (and `out` unchanged) when out of range.
    static bool TryFromParts(unsigned __int128 mantissa, int scale, bool negative, Decimal& out);
    /// The double rounded to 15 significant digits, trailing zeros dropped.
    /// False (and `out` unchanged) for a value that is not finite or whose
    /// magnitude exceeds the decimal range; a magnitude below 10^-28 gives 0.
    static bool TryFromDouble(double value, Decimal& out);
    /// `value` divided by 10^`digits` exactly, trailing zeros dropped
    /// (FromScaled(1500000, 6) is 1.5).
    static Decimal FromScaled(int64_t value, int digits);

    unsigned __int128 Mantissa() const { return mantissa_; }
    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_ && mantissa_ != 0; }
    bool IsZero() const { return mantissa_ == 0; }

    double ToDouble() const;
    /// Invariant text: "-12.345", "0", "1.50".
    std::string ToString() const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);
    /// Drops trailing zero digits of the fraction.
    void Normalize();

    unsigned __int128 mantissa_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace Brawnex::Services::Analytics
