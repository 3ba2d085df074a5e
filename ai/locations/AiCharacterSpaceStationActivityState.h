#pragma once
// The space station arena's AI activity: its state and settings only carry the
// arena's ignore zones (the base state wires them); its installer binds both.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"

namespace Brawnex::Characters {

struct AiCharacterSpaceStationActivityStateSettings : AiCharacterLocationActivityStateSettings {};

class AiCharacterSpaceStationActivityState final : public AiCharacterLocationActivityState {
public:
    using AiCharacterLocationActivityState::AiCharacterLocationActivityState;
};

class AiCharacterSpaceStationActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterSpaceStationActivityStateSettings,
                                                       AiCharacterSpaceStationActivityState> {};

}  // namespace Brawnex::Characters
