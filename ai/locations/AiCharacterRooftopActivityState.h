#pragma once
// The rooftop arena's AI activity: its state and settings only carry the
// arena's ignore zones (the base state wires them); its installer binds both.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterRooftopActivityStateSettings : AiCharacterLocationActivityStateSettings {};

class AiCharacterRooftopActivityState final : public AiCharacterLocationActivityState {
public:
    using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
};

class AiCharacterRooftopActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterRooftopActivityStateSettings,
                                                       AiCharacterRooftopActivityState> {};

}  // namespace Brawnex::Characters
