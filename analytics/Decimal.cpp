/*
 * Builds decimals from integers, scaled integers and doubles, turns them back into text or a
 * double, and orders them. The double and scaled paths drop trailing fraction zeros, while
 * TryFromParts keeps the scale it is given. Mantissas stay below 2^96, which leaves 32 spare bits
 * in the 128-bit integer for intermediate multiplications.
 */
#include "analytics/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Brawnex::Services::Analytics {

namespace {

using U128 = unsigned __int128;

U128 Pow10(int n) {
    U128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

/// Digits in a mantissa below 2^96 (at most 29).
int DigitCount(U128 v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

/// a * 10^n when it stays below 2^96.
bool TryScaleUp(U128 a, int n, U128& out) {
    for (int i = 0; i < n; ++i) {
        // Tested before multiplying, so the product cannot pass the maximum. On failure `out` is
        // untouched, and `a` is a copy, so a caller may pass one variable as both.
        if (a > Decimal::kMaxMantissa / 10) return false;
        a *= 10;
    }
    out = a;
    return true;
}

}  // namespace

Decimal Decimal::FromInt(int64_t value) {
    Decimal d;
    d.negative_ = value < 0;
    // Negating INT64_MIN directly would overflow; -(value + 1) gives 2^63 - 1, and the last 1 is
    // added in 128 bits.
    d.mantissa_ = value < 0 ? static_cast<U128>(-(value + 1)) + 1 : static_cast<U128>(value);
    return d;
}

bool Decimal::TryFromParts(U128 mantissa, int scale, bool negative, Decimal& out) {
    if (mantissa > kMaxMantissa || scale < 0 || scale > kMaxScale) return false;
    out.mantissa_ = mantissa;
    out.scale_ = static_cast<uint8_t>(scale);
    out.negative_ = negative && mantissa != 0;
    return true;
}

bool Decimal::TryFromDouble(double value, Decimal& out) {
    if (!std::isfinite(value)) return false;
    Decimal d;
    if (value == 0.0) {
        out = d;
        return true;
    }
    // "d.dddddddddddddde±x": 15 significant digits, correctly rounded.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", kDoubleDigits - 1, std::fabs(value));
    const char* e = std::strchr(text, 'e');
    if (!e) return false;
    const int exponent = std::atoi(e + 1);
    // The loop skips the point: 1.1 prints as 1.10000000000000e+00, giving digits 110000000000000
    // at scale 14, which Normalize reduces to 11 at scale 1.
    U128 digits = 0;
    for (const char* c = text; c < e; ++c)
        if (*c >= '0' && *c <= '9') digits = digits * 10 + static_cast<unsigned>(*c - '0');
    // value = digits * 10^(exponent - 14).
    int scale = (kDoubleDigits - 1) - exponent;
    if (scale < 0) {
        if (!TryScaleUp(digits, -scale, digits)) return false;
        scale = 0;
    } else if (scale > kMaxScale) {
        // Round half away from zero to the finest scale the type has.
        const int drop = scale - kMaxScale;
        // Dropping more digits than exist leaves less than a tenth of the last unit, hence 0. With
        // drop equal to the count, rounding can still reach 1: 5e-29 has 15 digits and drop 15,
        // and becomes 1 at scale 28.
        if (drop > DigitCount(digits)) {
            digits = 0;
        } else {
            const U128 divisor = Pow10(drop);
            const U128 rest = digits % divisor;
            digits /= divisor;
            if (rest * 2 >= divisor) ++digits;
        }
        scale = kMaxScale;
    }
    if (digits > kMaxMantissa) return false;
    d.mantissa_ = digits;
    d.scale_ = static_cast<uint8_t>(scale);
    d.negative_ = value < 0 && digits != 0;
    d.Normalize();
    out = d;
    return true;
}

Decimal Decimal::FromScaled(int64_t value, int digits) {
    Decimal d = FromInt(value);
    if (digits < 0) digits = 0;
    if (digits > kMaxScale) digits = kMaxScale;
    d.scale_ = static_cast<uint8_t>(digits);
    d.Normalize();
    return d;
}

void Decimal::Normalize() {
    // Stops at scale 0, so a whole 100 keeps its zeros; a zero mantissa runs down to scale 0.
    while (scale_ > 0 && mantissa_ % 10 == 0) {
        mantissa_ /= 10;
        --scale_;
    }
    if (mantissa_ == 0) negative_ = false;
}

double Decimal::ToDouble() const {
    // Through the text, so that the nearest double is found (1.1 reads as 1.1).
    return std::strtod(ToString().c_str(), nullptr);
}

std::string Decimal::ToString() const {
    std::string digits;
    U128 v = mantissa_;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    // Pads so that a digit stands before the point: mantissa 5 at scale 3 becomes 0005, then
    // 0.005.
    if (static_cast<int>(digits.size()) <= scale_)
        digits.insert(0, static_cast<size_t>(scale_ + 1) - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
    if (IsNegative()) digits.insert(digits.begin(), '-');
    return digits;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool an = a.IsNegative(), bn = b.IsNegative();
    if (an != bn) return an ? -1 : 1;
    // Bring both to the larger scale; a mantissa that would overflow 2^128 is
    // larger than any value of the other at that scale.
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    U128 ma = a.mantissa_, mb = b.mantissa_;
    int magnitude = 0;
    const U128 kLimit = ~static_cast<U128>(0) / 10;
    bool aBig = false, bBig = false;
    for (int i = a.scale_; i < scale; ++i) {
        if (ma > kLimit) { aBig = true; break; }
        ma *= 10;
    }
    for (int i = b.scale_; i < scale; ++i) {
        if (mb > kLimit) { bBig = true; break; }
        mb *= 10;
    }
    // Only the operand with the smaller scale is multiplied, so at most one flag is set. It
    // decides first, because that mantissa was left partly scaled.
    if (aBig != bBig) magnitude = aBig ? 1 : -1;
    else if (ma != mb) magnitude = ma < mb ? -1 : 1;
    // Of two negatives, the one with the larger magnitude is the smaller.
    return an ? -magnitude : magnitude;
}

}  // namespace Brawnex::Services::Analytics
