#pragma once
// Short counter texts for large currency values ("1.5k", "150k", "1.5M",
// "1.5AA"), used by the coin, gem and ticket counters with 1 decimal.

#include <string>

namespace Brawnex::Currency {

class SimpleCurrencyContractor {
public:
    static constexpr const char* POSTFIXES = "kMBT";
    static constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// Values below 1000 are written out; larger ones are divided down to a
    /// leading group rounded to `decimals` (halves to even, 0 to 15 digits)
    /// followed by "k", "M", "B", "T", then "AA", "AB" ... Values at or above
    /// the largest double give "max"; negative values their magnitude's text
    /// after a minus sign; NaN gives "NaN".
    static std::string DoubleToBeautyText(double number, int decimals);
};

}  // namespace Brawnex::Currency
