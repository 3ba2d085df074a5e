#pragma once
// Where content sits in a rectangle: text alignment and the child alignment
// of layout groups. Column = value % 3 (left, centre, right), row = value / 3
// (upper, middle, lower).

#include <array>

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
constexpr auto EnumEntries(TextAnchor) {
    using A = TextAnchor;
    return std::array{
        EnumEntry{A::UpperLeft, "UpperLeft"},       EnumEntry{A::UpperCenter, "UpperCenter"},
        EnumEntry{A::UpperRight, "UpperRight"},     EnumEntry{A::MiddleLeft, "MiddleLeft"},
        EnumEntry{A::MiddleCenter, "MiddleCenter"}, EnumEntry{A::MiddleRight, "MiddleRight"},
        EnumEntry{A::LowerLeft, "LowerLeft"},       EnumEntry{A::LowerCenter, "LowerCenter"},
        EnumEntry{A::LowerRight, "LowerRight"}};
}

}  // namespace engine
