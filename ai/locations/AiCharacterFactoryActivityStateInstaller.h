#pragma once
// The factory arena's installer of its AI activity state and settings.

#include "ai/locations/AiCharacterFactoryActivityState.h"
#include "ai/locations/AiCharacterFactoryActivityStateSettings.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"

namespace Brawnex::Characters {

class AiCharacterFactoryActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterFactoryActivityStateSettings,
                                                       AiCharacterFactoryActivityState> {};

}  // namespace Brawnex::Characters
