#pragma once
// The gladiator arena arena's AI activity: its state and settings only carry the
// arena's ignore zones (the base state wires them); its installer binds both.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterGladiatorArenaActivityStateSettings : AiCharacterLocationActivityStateSettings {};

class AiCharacterGladiatorArenaActivityState final : public AiCharacterLocationActivityState {
public:
    using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
};

class AiCharacterGladiatorArenaActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterGladiatorArenaActivityStateSettings,
                                                       AiCharacterGladiatorArenaActivityState> {};

}  // namespace Brawnex::Characters
