#pragma once
// Where content sits in a rectangle: text alignment and the child alignment
// of layout groups. Column = value % 3 (left, centre, right), row = value / 3
// (upper, middle, lower).


#include "engine/reflect/EnumNames.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
