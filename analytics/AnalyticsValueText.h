#pragma once
// The text form of an event parameter value, as the services that take texts
// receive it: a text unchanged, "True"/"False", decimal digits, the shortest
// round-trip real.

#include <string>

#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services::Analytics {

std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace Brawnex::Services::Analytics
