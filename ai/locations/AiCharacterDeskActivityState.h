#pragma once
// The desk arena's AI activity: its state and settings only carry the
// arena's ignore zones (the base state wires them); its installer binds both.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterDeskActivityStateSettings : AiCharacterLocationActivityStateSettings {};

class AiCharacterDeskActivityState final : public AiCharacterLocationActivityState {
public:
    using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
};

class AiCharacterDeskActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterDeskActivityStateSettings,
                                                       AiCharacterDeskActivityState> {};

}  // namespace Brawnex::Characters
