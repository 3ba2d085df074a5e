#pragma once
// Reads the moments older builds stored for the wall-clock timers: the device
// culture's short date and long time ("12/26/2026 8:05:09 PM",
// "26.12.2026 20:05:09", "2026/12/26 20:05:09"), always a UTC moment. New
// moments are stored as ISO 8601; this is only the fall-back for old saves.
//
// A date with the year last and two numbers up to 12 cannot tell day from
// month; the caller says which comes first. Dots always mean day first, a
// year first means year, month, day.

#include <string_view>

#include "engine/calendar/DateTime.h"

namespace Brawnex::Services {

class LegacyDateTimeText {
public:
    enum class DateOrder { MonthFirst, DayFirst };

    /// False (and `out` unchanged) for text that is not such a moment or names
    /// a date that does not exist in the given order.
    static bool TryParse(std::string_view text, DateOrder order, engine::DateTime& out);
};

}  // namespace Brawnex::Services
