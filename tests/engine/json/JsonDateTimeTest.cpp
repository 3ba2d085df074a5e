// DateTime and TimeSpan: the saved records' timers and their ISO 8601 UTC text.

#include <gtest/gtest.h>

#include "engine/calendar/DateTime.h"
#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

using JsonDateTime = EngineFixture;

TEST_F(JsonDateTime, TextOfWholeAndFractionalSeconds) {
    // The last argument of FromParts is in milliseconds, so 250 becomes .25 with its trailing zero
    // dropped, and whole seconds get no point at all. One tick is 100 nanoseconds, the seventh
    // decimal.
    const std::vector<std::pair<DateTime, std::string>> cases = {
        {DateTime::FromParts(2026, 12, 26, 8, 0, 0), "2026-12-26T08:00:00Z"},
        {DateTime::FromParts(2024, 2, 29, 23, 59, 59, 250), "2024-02-29T23:59:59.25Z"},
        {DateTime::FromTicks(DateTime::UnixEpoch().Ticks() + 1), "1970-01-01T00:00:00.0000001Z"},
        {DateTime::MinValue(), "0001-01-01T00:00:00Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToIsoString(), text);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseIso(text, back)) << text;
        EXPECT_EQ(back, value) << text;
    }
}

TEST_F(JsonDateTime, ParsingAcceptsUtcAndOffsetsAndRefusesTheRest) {
    const DateTime eight = DateTime::FromParts(2026, 12, 26, 8);
    // The offset is subtracted to reach UTC: 10:30 at +02:30 and 07:00 at -01:00 are both 08:00.
    const std::vector<std::pair<std::string, DateTime>> good = {
        {"2026-12-26T08:00:00+00:00", eight},
        {"2026-12-26T10:30:00+02:30", eight},
        {"2026-12-26T07:00:00-01:00", eight},
        {"2026-12-26T08:00:00.000Z", eight},
    };
    for (const auto& [text, value] : good) {
        DateTime out;
        EXPECT_TRUE(DateTime::TryParseIso(text, out)) << text;
        EXPECT_EQ(out, value) << text;
    }
    // Among these, 2025 is no leap year, eight decimals are finer than a tick, and the first hour
    // of year 1 at +01:00 would fall before MinValue. An offset needs its colon, and a time
    // without Z or offset is refused.
    for (const char* bad :
         {"", "2026-12-26", "2026-12-26T08:00:00", "2026-12-26 08:00:00Z", "2026-13-01T00:00:00Z",
          "2025-02-29T00:00:00Z", "2026-12-26T24:00:00Z", "2026-12-26T08:60:00Z",
          "2026-12-26T08:00:60Z", "2026-12-26T08:00:00.Z", "2026-12-26T08:00:00.12345678Z",
          "2026-12-26T08:00:00Zjunk", "0001-01-01T00:00:00+01:00", "+2026-12-26T08:00:00Z",
          "2026-12-26T08:00:00+0100"}) {
        // Starts from a real date to show that a failed parse leaves the target untouched.
        DateTime out = eight;
        EXPECT_FALSE(DateTime::TryParseIso(bad, out)) << bad;
        EXPECT_EQ(out, eight) << bad;
    }
}

TEST_F(JsonDateTime, RandomInstantsSurviveTheText) {
    for (int i = 0; i < 2000; ++i) {
        const int64_t high = Random::Range(0, 0x7FFFFFFF), low = Random::Range(0, 0x7FFFFFFF);
        // Two 31-bit halves are joined because one draw cannot cover the range: high 1 and low 5
        // give 2147483653. The remainder then keeps the result between 0 and kMaxTicks.
        const int64_t ticks = ((high << 31) | low) % (DateTime::kMaxTicks + 1);
        const DateTime value = DateTime::FromTicks(ticks);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseIso(value.ToIsoString(), back)) << value.ToIsoString();
        ASSERT_EQ(back.Ticks(), value.Ticks()) << value.ToIsoString();
    }
}

TEST_F(JsonDateTime, PartsArithmeticAndLimits) {
    const DateTime start = DateTime::FromParts(2026, 2, 28, 23, 30);
    // 2026 is no leap year, so one hour after 23:30 on 28 February is already 1 March.
    const DateTime end = start + TimeSpan::FromHours(1);
    EXPECT_EQ(end.ToIsoString(), "2026-03-01T00:30:00Z");
    EXPECT_EQ(end.Year(), 2026);
    EXPECT_EQ(end.Month(), 3);
    EXPECT_EQ(end.Day(), 1);
    EXPECT_EQ(end.Minute(), 30);
    EXPECT_EQ(end.Date(), DateTime::FromParts(2026, 3, 1));
    EXPECT_DOUBLE_EQ((end - start).TotalMinutes(), 60.0);
    EXPECT_DOUBLE_EQ((start - end).TotalSeconds(), -3600.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
    EXPECT_LT(start, end);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).ToIsoString(), "1970-01-01T00:00:01.5Z");
    // An instant before 1970 has to keep its sign on the way through ticks and back.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
    // Saturating at both ends of the calendar.
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
    // 1e300 seconds is far beyond what 64-bit ticks can hold, so the conversion to TimeSpan has to
    // stay in range as well as the subtraction.
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromSeconds(1e300), DateTime::MinValue());

    // Impossible parts give MinValue and an error in the log, whose text shows the numbers without
    // padding.
    EXPECT_EQ(DateTime::FromParts(2026, 2, 30), DateTime::MinValue());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "DateTime: 2026-2-30 0:0:0.0 is not a valid UTC date and time"));
}

TEST_F(JsonDateTime, UtcNowFollowsTheTestClock) {
    const DateTime fixed = DateTime::FromParts(2030, 1, 1);
    // The lambda refers to the local variable fixed, so the clock must be reset before this test
    // ends.
    DateTime::SetClockForTests([&] { return fixed; });
    // EXPECT rather than ASSERT matters here: a failure continues to ResetClock instead of leaving
    // the test clock in place.
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    DateTime::ResetClock();
    EXPECT_GT(DateTime::UtcNow(), DateTime::FromParts(2020, 1, 1));
}

}  // namespace
}  // namespace engine::test
