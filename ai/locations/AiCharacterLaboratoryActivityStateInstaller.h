#pragma once
// The laboratory arena's installer of its AI activity state and settings.

#include "ai/locations/AiCharacterLaboratoryActivityState.h"
#include "ai/locations/AiCharacterLaboratoryActivityStateSettings.h"
#include "ai/locations/AiCharacterLocationActivityStateInstaller.h"

namespace Brawnex::Characters {

class AiCharacterLaboratoryActivityStateInstaller final
    : public AiCharacterLocationActivityStateInstaller<AiCharacterLaboratoryActivityStateSettings,
                                                       AiCharacterLaboratoryActivityState> {};

}  // namespace Brawnex::Characters
