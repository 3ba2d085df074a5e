#pragma once
// The tutorial arena's installer of its AI activity state and settings.

#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"
#include "ai/locations/AiCharacterTutorialActivityState.h"
#include "ai/locations/AiCharacterTutorialActivityStateSettings.h"

namespace Brawnex::Characters {

class AiCharacterTutorialActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterTutorialActivityStateSettings,
                                                       AiCharacterTutorialActivityState> {};

}  // namespace Brawnex::Characters
