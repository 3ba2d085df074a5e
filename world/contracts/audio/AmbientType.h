#pragma once
// The background music pieces the ambient manager plays.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Audio {

enum class AmbientType : uint8_t { None = 0, MainMenu = 1, Gameplay = 2, CompleteTutorial = 3 };

}  // namespace Brawnex::Audio
