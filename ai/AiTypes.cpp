#include "ai/AiTypes.h"

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/AiLeaguePowerTable.h"
#include "ai/installers/NpcInstaller.h"
#include "ai/locations/AiCharacterLocationActivityStateSettings.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"

namespace Brawnex::Characters {

void RegisterAiTypes() {
    engine::RegisterComponent<NpcInstaller, engine::MonoInstaller>(
        "Brawnex.Characters.NpcInstaller");
    engine::RegisterRecord<AiInputParameters>("Brawnex.Characters.AiInputParameters");
    engine::RegisterRecord<DropProgressPercents>("Brawnex.Characters.DropProgressPercents");
    engine::RegisterRecord<AiLeaguePowerTable>("Brawnex.Characters.AiLeaguePowerTable");
    engine::RegisterRecord<AiLeaguePower>("Brawnex.Characters.AiLeaguePower");
    engine::RegisterRecord<AiPowerOffset>("Brawnex.Characters.AiPowerOffset");
    engine::RegisterRecord<TrapPointDistanceUseProbability>(
        "Brawnex.Characters.TrapPointDistanceUseProbability");
    engine::RegisterRecord<AiCharacterLocationActivityStateSettings>(
        "Brawnex.Characters.AiCharacterLocationActivityStateSettings");
}

}  // namespace Brawnex::Characters
