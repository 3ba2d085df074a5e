#pragma once
// The hockey court arena's AI activity: its state and settings only carry the
// arena's ignore zones (the base state wires them); its installer binds both.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterHockeyCourtActivityStateSettings : AiCharacterLocationActivityStateSettings {};

class AiCharacterHockeyCourtActivityState final : public AiCharacterLocationActivityState {
public:
    using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
};

class AiCharacterHockeyCourtActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterHockeyCourtActivityStateSettings,
                                                       AiCharacterHockeyCourtActivityState> {};

}  // namespace Brawnex::Characters
