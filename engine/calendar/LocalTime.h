#pragma once
// The device's local wall-clock time, for what is planned or shown in the
// player's day ("today at 13:30"): a DateTime whose calendar and clock fields
// read as the local ones. Conversions use the system time zone's offset at
// that moment (daylight saving included) unless a test fixes the offset.
// Stored moments stay in UTC; convert at the edges.

#include "engine/calendar/DateTime.h"

namespace engine {

class LocalTime {
public:
    /// FromUtc(DateTime::UtcNow()).
    static DateTime Now();
    static DateTime FromUtc(DateTime utc);
    /// A local time skipped by a daylight-saving change maps with the offset
    /// in force just before it; a repeated one maps to its first occurrence.
    static DateTime ToUtc(DateTime local);
    /// Local minus UTC at the moment `utc`.
    static TimeSpan UtcOffset(DateTime utc);

    /// Replaces the system time zone with a fixed offset.
    static void SetUtcOffsetForTests(TimeSpan offset);
    static void ResetUtcOffset();
};

}  // namespace engine
