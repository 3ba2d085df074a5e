#pragma once
// The background music pieces the ambient manager plays.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Audio {

enum class AmbientType : uint8_t { None = 0, MainMenu = 1, Gameplay = 2, CompleteTutorial = 3 };

constexpr auto EnumEntries(AmbientType) {
    using A = AmbientType;
    return std::array{engine::EnumEntry{A::None, "None"},
                      engine::EnumEntry{A::MainMenu, "MainMenu"},
                      engine::EnumEntry{A::Gameplay, "Gameplay"},
                      engine::EnumEntry{A::CompleteTutorial, "CompleteTutorial"}};
}

}  // namespace Brawnex::Audio
