#include "engine/calendar/LocalTime.h"

#include <ctime>
#include <optional>

namespace engine {

namespace {

std::optional<TimeSpan>& FixedOffset() {
    static std::optional<TimeSpan> offset;
    return offset;
}

}  // namespace

TimeSpan LocalTime::UtcOffset(DateTime utc) {
    if (const auto& fixed = FixedOffset()) return *fixed;
    const auto seconds = static_cast<std::time_t>((utc.Ticks() - DateTime::kUnixEpochTicks) /
                                                  DateTime::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan::Zero();
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime LocalTime::FromUtc(DateTime utc) {
    return utc + UtcOffset(utc);
}

DateTime LocalTime::ToUtc(DateTime local) {
    // The offset at the moment the local time names, found in two steps: the
    // first guess can sit on the other side of a change.
    const DateTime guess = local - UtcOffset(local);
    const TimeSpan offset = UtcOffset(guess);
    const DateTime utc = local - offset;
    if (FromUtc(utc) == local) {
        // A repeated hour: prefer the earlier of the two moments.
        const DateTime earlier = local - UtcOffset(guess - TimeSpan::FromHours(1));
        return earlier < utc && FromUtc(earlier) == local ? earlier : utc;
    }
    // Skipped by the change: use the offset before it.
    return local - UtcOffset(guess - TimeSpan::FromHours(1));
}

DateTime LocalTime::Now() {
    return FromUtc(DateTime::UtcNow());
}

void LocalTime::SetUtcOffsetForTests(TimeSpan offset) {
    FixedOffset() = offset;
}

void LocalTime::ResetUtcOffset() {
    FixedOffset().reset();
}

}  // namespace engine
