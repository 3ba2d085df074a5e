#pragma once
// The text field's font choice: the proportional or the monospaced font.

#include <array>

#include "engine/reflect/EnumNames.h"

namespace Orvello {

enum class FontStyle { Proportional = 0, Monospaced = 1 };
constexpr auto EnumEntries(FontStyle) {
    return std::array{engine::EnumEntry{FontStyle::Proportional, "Proportional"},
                      engine::EnumEntry{FontStyle::Monospaced, "Monospaced"}};
}

}  // namespace Orvello
