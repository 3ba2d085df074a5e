#pragma once
// The trucks road arena's AI activity: its state and settings only carry the
// arena's ignore zones (the base state wires them); its installer binds both.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterTrucksActivityStateSettings : AiCharacterLocationActivityStateSettings {};

class AiCharacterTrucksActivityState final : public AiCharacterLocationActivityState {
public:
    using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
};

class AiCharacterTrucksActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterTrucksActivityStateSettings,
                                                       AiCharacterTrucksActivityState> {};

}  // namespace Brawnex::Characters
