#pragma once
// How a tooltip sizes its rectangle and its text.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Module::General {

/// The effects of each mode are in Tooltip::ReCalculateSize.
enum class AutoSizeSettings : int32_t { None = 0, RectSize = 1, TextSize = 2, Custom = 3 };

}  // namespace Module::General
