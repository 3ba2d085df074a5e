#pragma once
// The outside analytics and attribution services as flags. A mask is any OR of
// them: an event controller keeps one and the analytics service hands the
// event to every provider whose key lies inside it.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Services::Analytics {

enum class AnalyticsProviderType : int32_t {
    None = 0,
    AppMetrica = 1,
    AppsFlyer = 2,
    Tenjin = 4,
    ByteBrew = 8,
    Firebase = 16,
    Adjust = 32,
    GameAnalytics = 64,
};
constexpr bool EnumIsFlags(AnalyticsProviderType) { return true; }

constexpr AnalyticsProviderType operator|(AnalyticsProviderType a, AnalyticsProviderType b) {
    return static_cast<AnalyticsProviderType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Brawnex::Services::Analytics
