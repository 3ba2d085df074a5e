#pragma once
// Damage values are floats (the attack's damage, the dealers' multipliers);
// the live component takes an integer. The conversion rounds towards zero and
// saturates: an infinite or out-of-range value becomes the largest (or least)
// int and NaN becomes 0, so no overflow ever turns a blow into a heal. A
// negative or NaN damage is bad data: IsDealableDamage refuses it before the
// conversion.

#include <cmath>
#include <limits>

namespace Brawnex::Characters {

/// A damage a hit may deal: a number of at least 0 (false for NaN and -inf).
constexpr bool IsDealableDamage(float value) {
    return value >= 0.0f;
}

constexpr int TruncateDamage(float value) {
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (value != value) return 0;
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Brawnex::Characters
