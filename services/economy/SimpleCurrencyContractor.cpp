/*
 * Shortens a number by counting its integer digits, dividing by a power of 1000, rounding, and
 * picking a suffix from the number of groups removed.
 */
#include "services/economy/SimpleCurrencyContractor.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "library/extensions/TextConvert.h"

namespace Brawnex::Currency {

namespace {
// Halves to even at `decimals` digits.
double RoundToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const int saved = std::fegetround();
    // nearbyint obeys the thread's rounding mode, so it is set here and restored afterwards. At 1
    // decimal, 1.25 becomes 12.5, then 12, giving 1.2.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(saved);
    return rounded;
}
}  // namespace

std::string SimpleCurrencyContractor::DoubleToBeautyText(double number, int decimals) {
    if (std::isnan(number)) return "NaN";
    // Also catches infinity, which would otherwise reach the cast of log10 to int.
    if (number >= std::numeric_limits<double>::max()) return "max";
    // The digit count below comes from log10, which has no value at 0 or below.
    if (number < 0) return "-" + DoubleToBeautyText(-number, decimals);
    if (number == 0) return "0";
    decimals = std::clamp(decimals, 0, 15);

    const int digits = static_cast<int>(std::log10(number)) + 1;
    if (digits < 3) return Module::General::DoubleToText(number);

    double n = number / std::pow(1000.0, digits / 3);
    bool scaledUp = false;
    // A digit count divisible by 3 divides one group too far. 150000 has 6 digits, giving 0.15, so
    // it goes back to 150 and the suffix drops from 1 to 0: "150k". For 150 the suffix becomes -1
    // and the plain number is returned.
    if (n < 1) {
        n *= 1000;
        scaledUp = true;
    }
    const std::string text = Module::General::DoubleToText(RoundToEven(n, decimals));
    const int suffix = digits / 3 - 1 - (scaledUp ? 1 : 0);
    if (suffix < 0) return Module::General::DoubleToText(number);
    if (suffix <= 3) return text + POSTFIXES[suffix];
    // A double has at most 309 integer digits, so k is at most 98 and both indices stay inside the
    // alphabet.
    const int k = suffix - 4;
    return text + ALPHABET[k / 26] + ALPHABET[k % 26];
}

}  // namespace Brawnex::Currency
