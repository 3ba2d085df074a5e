#pragma once
// UTC wall-clock values: the saved records' timers (start and finish of real-time
// timers, notification times) and their differences. A DateTime counts ticks of
// 100 ns since 0001-01-01T00:00:00Z, so seven fraction digits survive a text round
// trip; a TimeSpan is a signed duration in seconds. Stored as ISO 8601 UTC text.
//
// `UtcNow` reads the system clock unless a test clock is installed.

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(s); }
    static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan(ms / 1000.0); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(m * 60.0); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(h * 3600.0); }
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(d * 86400.0); }

    constexpr double TotalSeconds() const { return seconds_; }
    constexpr double TotalMilliseconds() const { return seconds_ * 1000.0; }
    constexpr double TotalMinutes() const { return seconds_ / 60.0; }
    constexpr double TotalHours() const { return seconds_ / 3600.0; }
    constexpr double TotalDays() const { return seconds_ / 86400.0; }

    constexpr TimeSpan operator-() const { return TimeSpan(-seconds_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(seconds_ + o.seconds_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(seconds_ - o.seconds_); }
    constexpr TimeSpan operator*(double k) const { return TimeSpan(seconds_ * k); }
    constexpr TimeSpan operator/(double k) const { return TimeSpan(seconds_ / k); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    explicit constexpr TimeSpan(double s) : seconds_(s) {}
    double seconds_ = 0.0;
};

class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    /// Ticks of 1970-01-01T00:00:00Z.
    static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    /// MinValue.
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(0); }
    /// 9999-12-31T23:59:59.9999999Z.
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }

    /// Ticks outside [MinValue, MaxValue] are clamped.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixMilliseconds(int64_t ms);
    static DateTime FromUnixSeconds(double seconds);
    /// False (and `out` unchanged) for a date or time that does not exist.
    static bool TryFromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond, DateTime& out);
    /// Logs an error and gives MinValue for a date or time that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);

    /// The current UTC time from the system clock or the test clock.
    static DateTime UtcNow();
    /// Replaces the clock behind UtcNow; an empty function restores the system clock.
    static void SetClockForTests(std::function<DateTime()> clock);
    static void ResetClock();

    constexpr int64_t Ticks() const { return ticks_; }
    int64_t ToUnixMilliseconds() const;
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

    /// "2026-12-26T08:00:00Z"; a fraction of a second is written as up to seven
    /// digits with trailing zeros dropped ("...:00.25Z").
    std::string ToIsoString() const;
    /// Reads "YYYY-MM-DDTHH:MM:SS[.f{1,7}]" followed by "Z" or a "+hh:mm"/"-hh:mm"
    /// offset (converted to UTC). False (and `out` unchanged) for anything else.
    static bool TryParseIso(std::string_view text, DateTime& out);

    /// Results beyond MinValue/MaxValue are clamped.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (-span); }
    TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromSeconds(static_cast<double>(ticks_ - other.ticks_) /
                                     static_cast<double>(kTicksPerSecond));
    }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace engine
