#pragma once
// The mixer groups of the game's sound: music, sounds and interface sounds
// (`All` is the whole mix). Each has an exposed volume parameter in the mixer.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Audio {

class AudioSystemType {
public:
    enum class Type : uint8_t { All = 0, Music = 1, Sound = 2, UI = 3 };
};

}  // namespace Brawnex::Audio
