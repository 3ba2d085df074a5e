#pragma once
// Where a tooltip sits relative to its target; each side stands for a pivot
// on the tooltip's own edge (see Tooltips::OrientationToPivot).

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Module::General {

enum class Orientation : int32_t { Above = 0, Below = 1, Left = 2, Right = 3 };

constexpr auto EnumEntries(Orientation) {
    return std::array{engine::EnumEntry{Orientation::Above, "Above"},
                      engine::EnumEntry{Orientation::Below, "Below"},
                      engine::EnumEntry{Orientation::Left, "Left"},
                      engine::EnumEntry{Orientation::Right, "Right"}};
}

}  // namespace Module::General
