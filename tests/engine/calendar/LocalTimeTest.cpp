// Local wall-clock time: a fixed offset both ways, and the system time zone
// across the two daylight-saving changes of a year.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/calendar/LocalTime.h"

namespace engine {
namespace {

/// Runs the test in the named time zone and restores the process's one.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(LocalTime, AFixedOffsetShiftsBothWays) {
    LocalTime::SetUtcOffsetForTests(TimeSpan::FromHours(-5.5));
    DateTime::SetClockForTests([] { return DateTime::FromParts(2026, 1, 1, 3, 0, 0); });
    EXPECT_EQ(LocalTime::Now(), DateTime::FromParts(2025, 12, 31, 21, 30, 0));
    EXPECT_EQ(LocalTime::ToUtc(LocalTime::Now()), DateTime::UtcNow());
    DateTime::ResetClock();
    LocalTime::ResetUtcOffset();
}

TEST(LocalTime, TheSystemZoneFollowsDaylightSaving) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
        GTEST_SKIP() << "no time zone data";
    ScopedTimeZone berlin("Europe/Berlin");
    // Winter +1 h, summer +2 h.
    EXPECT_EQ(LocalTime::FromUtc(DateTime::FromParts(2026, 1, 15, 12)),
              DateTime::FromParts(2026, 1, 15, 13));
    EXPECT_EQ(LocalTime::FromUtc(DateTime::FromParts(2026, 7, 15, 12)),
              DateTime::FromParts(2026, 7, 15, 14));
    EXPECT_EQ(LocalTime::ToUtc(DateTime::FromParts(2026, 7, 15, 14)),
              DateTime::FromParts(2026, 7, 15, 12));
    // 2026-03-29: 02:00 to 03:00 does not exist; 02:30 maps with the winter offset.
    EXPECT_EQ(LocalTime::ToUtc(DateTime::FromParts(2026, 3, 29, 2, 30)),
              DateTime::FromParts(2026, 3, 29, 1, 30));
    // 2026-10-25: 02:00 to 03:00 happens twice; the first one is taken.
    EXPECT_EQ(LocalTime::ToUtc(DateTime::FromParts(2026, 10, 25, 2, 30)),
              DateTime::FromParts(2026, 10, 25, 0, 30));
    EXPECT_EQ(LocalTime::ToUtc(DateTime::FromParts(2026, 10, 25, 3, 30)),
              DateTime::FromParts(2026, 10, 25, 2, 30));
}

}  // namespace
}  // namespace engine
