/*
 * Checks how AdRevenueData turns an amount into a Decimal, how Decimal compares and limits its
 * values, and what a fresh RevenueData holds. Amounts come in as a double, as an int64_t count of
 * millionths or as a ready Decimal. Most are compared as text, which shows digits and scale
 * exactly where a double would blur them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "analytics/AdRevenueData.h"
#include "analytics/RevenueData.h"
#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {
namespace {

using AdType = AdRevenueData::AdTypeEnum;

TEST(AdRevenueData, ConstructorsGiveTheAmountCurrencyOtherAndEmptyFields) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        AdRevenueData record;
        const char* amount;
    };
    Decimal exact;
    // 12345 with four decimals is 1.2345. ASSERT is used because the amount would mean nothing if
    // the conversion had failed.
    ASSERT_TRUE(Decimal::TryFromParts(12345, 4, false, exact));
    // The argument's type decides its meaning: 123456789.0 is a whole amount, while
    // int64_t{1500000} is divided by a million to 1.5. NaN and both infinities become 0.
    const Case cases[] = {
        {AdRevenueData(kNaN, "USD"), "0"},
        {AdRevenueData(kInf, "USD"), "0"},
        {AdRevenueData(-kInf, "USD"), "0"},
        {AdRevenueData(0.1, "USD"), "0.1"},
        {AdRevenueData(1.0 / 3.0, "USD"), "0.333333333333333"},  // 15 digits
        {AdRevenueData(-2.5e-3, "USD"), "-0.0025"},
        {AdRevenueData(123456789.0, "USD"), "123456789"},
        {AdRevenueData(int64_t{1500000}, "USD"), "1.5"},
        {AdRevenueData(int64_t{1}, "USD"), "0.000001"},
        {AdRevenueData(int64_t{-3000000}, "USD"), "-3"},
        {AdRevenueData(exact, "USD"), "1.2345"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record.AdRevenue().ToString(), c.amount);
        // The currency is kept even where the amount was replaced by 0.
        EXPECT_EQ(c.record.Currency(), "USD");
        EXPECT_EQ(c.record.AdType(), AdType::Other);
        EXPECT_TRUE(c.record.Payload().empty());
        EXPECT_TRUE(c.record.AdNetwork().empty());
        EXPECT_TRUE(c.record.AdUnitId().empty());
        EXPECT_TRUE(c.record.AdPlacementName().empty());
    }
    EXPECT_TRUE(AdRevenueData(kNaN, "USD").AdRevenue().IsZero());
    EXPECT_EQ(AdRevenueData(int64_t{1500000}, "EUR").AdRevenue(), Decimal::FromScaled(15, 1));
}

TEST(AdRevenueData, AnAmountBeyondTheDecimalRangeIsLoggedAndCountsAsZero) {
    engine::ScopedLogCapture log;
    const AdRevenueData record(1e30, "USD");
    EXPECT_TRUE(record.AdRevenue().IsZero());
    // Counted before the amounts below are built, so the one error belongs to 1e30.
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error), 1u);
    // The largest amounts that fit are kept.
    EXPECT_EQ(AdRevenueData(7.9e27, "USD").AdRevenue().ToString(), "7900000000000000000000000000");
    // 1e-30 would need 30 decimals, and Decimal already refuses a scale of 29, so the amount comes
    // out as 0.
    EXPECT_EQ(AdRevenueData(1e-30, "USD").AdRevenue().ToString(), "0");
}

TEST(AdRevenueData, FiniteOrDefaultKeepsOnlyFiniteValues) {
    EXPECT_EQ(AdRevenueData::GetFiniteDoubleOrDefault(2.5, 0), 2.5);
    // The fallback is 7 and not 0, to show that the caller's value is returned.
    EXPECT_EQ(AdRevenueData::GetFiniteDoubleOrDefault(std::numeric_limits<double>::quiet_NaN(), 7), 7);
    EXPECT_EQ(AdRevenueData::GetFiniteDoubleOrDefault(-std::numeric_limits<double>::infinity(), 7), 7);
}

TEST(Decimal, EqualValuesCompareEqualWhateverTheirScale) {
    Decimal a, b;
    ASSERT_TRUE(Decimal::TryFromParts(150, 2, false, a));  // 1.50
    ASSERT_TRUE(Decimal::TryFromParts(15, 1, false, b));   // 1.5
    EXPECT_EQ(a, b);
    // The text keeps the scale, so equal values can print differently: 150 at scale 2 is "1.50",
    // 15 at scale 1 is "1.5".
    EXPECT_EQ(a.ToString(), "1.50");
    // -2 against -1.5: the scales have to be brought together and the sign respected, as the bare
    // mantissas 2 and 15 say nothing about the order.
    EXPECT_LT(Decimal::FromInt(-2), Decimal::FromScaled(-15, 1));
    EXPECT_DOUBLE_EQ(b.ToDouble(), 1.5);
    // Mantissa and scale are limited separately: one past the largest mantissa fails even at scale
    // 0, and a scale of 29 fails even for a mantissa of 1.
    EXPECT_FALSE(Decimal::TryFromParts(Decimal::kMaxMantissa + 1, 0, false, a));
    EXPECT_FALSE(Decimal::TryFromParts(1, 29, false, a));
}

TEST(RevenueData, AFreshRecordHasZeroAndEmptyFields) {
    const RevenueData r;
    // Zero here depends on the record initializing its numbers, since a plain arithmetic member
    // without an initializer would hold an indeterminate value.
    EXPECT_EQ(r.Price(), 0.0);
    EXPECT_EQ(r.Quantity(), 0);
    EXPECT_TRUE(r.Currency().empty());
    EXPECT_TRUE(r.ProductID().empty());
    EXPECT_TRUE(r.TransactionID().empty());
}

}  // namespace
}  // namespace Brawnex::Services::Analytics
