#pragma once
// How a tooltip sizes its rectangle and its text.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Module::General {

/// The effects of each mode are in Tooltip::ReCalculateSize.
enum class AutoSizeSettings : int32_t { None = 0, RectSize = 1, TextSize = 2, Custom = 3 };

constexpr auto EnumEntries(AutoSizeSettings) {
    return std::array{engine::EnumEntry{AutoSizeSettings::None, "None"},
                      engine::EnumEntry{AutoSizeSettings::RectSize, "RectSize"},
                      engine::EnumEntry{AutoSizeSettings::TextSize, "TextSize"},
                      engine::EnumEntry{AutoSizeSettings::Custom, "Custom"}};
}

}  // namespace Module::General
