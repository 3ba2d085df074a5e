/*
 * Converts between tick counts and calendar fields, ISO text, Unix times and the clock. A value is
 * one integer, split into whole days and time of day: two civil-date helpers translate the days,
 * plain division the rest. Parts and text are validated by TryFromParts and refused when invalid,
 * while tick, Unix and span inputs saturate at the calendar's ends. The replaceable clock is the
 * one piece of shared state, consulted by UtcNow.
 */
#include "engine/calendar/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log/Debug.h"

namespace engine {

namespace {

std::function<DateTime()>& TestClock() {
    static std::function<DateTime()> clock;
    return clock;
}

// Proleptic Gregorian calendar <-> days since 0001-01-01 (era arithmetic over
// 400-year cycles of 146097 days, years starting in March so the leap day is last).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the previous year.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted by 399 to get the floor,
    // keeping yoe in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Gives the days before the month without a table: March 0, April 31, May (153 * 2 + 2) / 5 =
    // 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // For 1970-01-01, era is 4, yoe 369 and doy 306, so doe is 135080 and the result 719162, the
    // day count in kUnixEpochTicks.
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 is day -306 before 0001-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Removes the leap days before dividing by 365. On a cycle's last day, doe 146096, this gives
    // 145999 / 365 = 399; without the final term it would be 400, one year too far.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be in 1..12, since it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int64_t Clamp(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return ticks;
}

// Parses exactly `count` decimal digits at `pos`.
bool Digits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Position and result change only once every digit has passed.
    pos += count;
    out = v;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    return DateTime(Clamp(ticks));
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    // The limits are compared in milliseconds, before the multiplication below, so a huge input
    // cannot overflow it.
    constexpr int64_t kMin = -kUnixEpochTicks / kTicksPerMillisecond;
    constexpr int64_t kMax = (kMaxTicks - kUnixEpochTicks) / kTicksPerMillisecond;
    if (ms < kMin) return MinValue();
    if (ms > kMax) return MaxValue();
    return DateTime(kUnixEpochTicks + ms * kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // The addition rounds to the nearest tick and saturates; NaN gives the epoch itself.
    return UnixEpoch() + TimeSpan::FromSeconds(seconds);
}

int64_t DateTime::ToUnixMilliseconds() const {
    // One tick before the epoch, rel is -1 and the result is -1, not 0.
    const int64_t rel = ticks_ - kUnixEpochTicks;
    // Floor division, so instants before 1970 round towards the past.
    return rel >= 0 ? rel / kTicksPerMillisecond
                    : -((-rel + kTicksPerMillisecond - 1) / kTicksPerMillisecond);
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks_ - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

bool DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                            int millisecond, DateTime& out) {
    // The month is tested before DaysInMonth uses it as an index. Second 60 is refused, so a leap
    // second has no representation.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return false;
    const int64_t days = DaysFromCivil(year, month, day);
    out = DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
                   millisecond * kTicksPerMillisecond);
    return true;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    DateTime out;
    if (!TryFromParts(year, month, day, hour, minute, second, millisecond, out))
        Debug::LogError("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day) + " " + std::to_string(hour) + ":" +
                        std::to_string(minute) + ":" + std::to_string(second) + "." +
                        std::to_string(millisecond) + " is not a valid UTC date and time");
    return out;
}

DateTime DateTime::UtcNow() {
    if (auto& clock = TestClock()) return clock();
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    return FromTicks(
        kUnixEpochTicks +
        duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(since).count());
}

void DateTime::SetClockForTests(std::function<DateTime()> clock) {
    TestClock() = std::move(clock);
}

void DateTime::ResetClock() {
    TestClock() = nullptr;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return d;
}

std::string DateTime::ToIsoString() const {
    int y, mo, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, mo, d);
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, Hour(),
                          Minute(), Second());
    std::string out(buf, static_cast<size_t>(n));
    // Skipping a zero fraction also guarantees the trimming loop a non-zero digit to stop at.
    if (int64_t frac = ticks_ % kTicksPerSecond; frac != 0) {
        // Padding to seven digits keeps the place value: 500 ticks become .0000500, then .00005.
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
        std::string f(buf);
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    out += 'Z';
    return out;
}

bool DateTime::TryParseIso(std::string_view text, DateTime& out) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, s))
        return false;
    int64_t frac = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 7) return false;
            frac = frac * 10 + (text[pos++] - '0');
        }
        if (digits == 0) return false;
        // Scales the fraction to ticks: ".25" reads as 25, and five more zeros make 2500000.
        for (; digits < 7; ++digits) frac *= 10;
    }
    int64_t offsetTicks = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool minus = text[pos++] == '-';
        int oh = 0, om = 0;
        if (!Digits(text, pos, 2, oh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, om) ||
            oh > 23 || om > 59)
            return false;
        offsetTicks = (oh * 60 + om) * 60 * kTicksPerSecond * (minus ? -1 : 1);
    } else {
        return false;
    }
    if (pos != text.size()) return false;
    DateTime local;
    // The fraction is added as ticks afterwards, because whole milliseconds would lose its last
    // four digits.
    if (!TryFromParts(y, mo, d, h, mi, s, 0, local)) return false;
    // A plus offset means local time is ahead of UTC, so it is subtracted: 13:30+02:00 is 11:30Z.
    const int64_t ticks = local.ticks_ + frac - offsetTicks;
    // An offset can push a valid date off the calendar, as in 0001-01-01T00:00:00+01:00. That
    // fails here instead of clamping.
    if (ticks < 0 || ticks > kMaxTicks) return false;
    out = DateTime(ticks);
    return true;
}

DateTime DateTime::operator+(TimeSpan span) const {
    const double delta = span.TotalSeconds() * static_cast<double>(kTicksPerSecond);
    if (std::isnan(delta)) return *this;
    // Beyond the whole calendar range either way: saturate before converting.
    if (delta >= static_cast<double>(kMaxTicks)) return MaxValue();
    if (delta <= -static_cast<double>(kMaxTicks)) return MinValue();
    // Both operands are at most about 3.2e18 in size here, so the sum fits in 64 bits before it is
    // clamped.
    return DateTime(Clamp(ticks_ + std::llround(delta)));
}

}  // namespace engine
