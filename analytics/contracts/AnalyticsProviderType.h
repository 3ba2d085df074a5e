#pragma once
// The outside analytics and attribution services as flags. A mask is any OR of
// them: an event controller keeps one and the analytics service hands the
// event to every provider whose key lies inside it.

#include <array>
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
constexpr auto EnumEntries(AnalyticsProviderType) {
    using T = AnalyticsProviderType;
    return std::array{engine::EnumEntry{T::None, "None"},
                      engine::EnumEntry{T::AppMetrica, "AppMetrica"},
                      engine::EnumEntry{T::AppsFlyer, "AppsFlyer"},
                      engine::EnumEntry{T::Tenjin, "Tenjin"},
                      engine::EnumEntry{T::ByteBrew, "ByteBrew"},
                      engine::EnumEntry{T::Firebase, "Firebase"},
                      engine::EnumEntry{T::Adjust, "Adjust"},
                      engine::EnumEntry{T::GameAnalytics, "GameAnalytics"}};
}
constexpr bool EnumIsFlags(AnalyticsProviderType) { return true; }

constexpr AnalyticsProviderType operator|(AnalyticsProviderType a, AnalyticsProviderType b) {
    return static_cast<AnalyticsProviderType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Brawnex::Services::Analytics
