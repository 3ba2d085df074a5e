/*
 * Brings a revenue amount given as a decimal, a double or whole millionths to one Decimal, stored
 * with its currency. The double and millionths constructors convert first, then delegate to the
 * decimal one.
 */
#include "analytics/AdRevenueData.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {

namespace {

Decimal FromFiniteDouble(double value) {
    Decimal amount;
    if (!Decimal::TryFromDouble(value, amount))
        engine::Debug::LogError("Ad revenue <b>" + std::to_string(value) +
                                "</b> is out of the decimal range; 0 is reported");
    return amount;
}

// Six decimal places: 1250000 millionths become 1.25.
constexpr int kMicrosDigits = 6;

}  // namespace

AdRevenueData::AdRevenueData(Decimal adRevenue, std::string currency)
    : adRevenue_(adRevenue), currency_(std::move(currency)) {}

// The finite check comes first, so NaN or infinity becomes 0.0 before the conversion and doesn't
// log the range error.
AdRevenueData::AdRevenueData(double adRevenue, std::string currency)
    : AdRevenueData(FromFiniteDouble(GetFiniteDoubleOrDefault(adRevenue, 0.0)),
                    std::move(currency)) {}

AdRevenueData::AdRevenueData(int64_t adRevenueMicros, std::string currency)
    : AdRevenueData(Decimal::FromScaled(adRevenueMicros, kMicrosDigits), std::move(currency)) {}

double AdRevenueData::GetFiniteDoubleOrDefault(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace Brawnex::Services::Analytics
