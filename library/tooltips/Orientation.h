#pragma once
// Where a tooltip sits relative to its target; each side stands for a pivot
// on the tooltip's own edge (see Tooltips::OrientationToPivot).

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Module::General {

enum class Orientation : int32_t { Above = 0, Below = 1, Left = 2, Right = 3 };

}  // namespace Module::General
