#include "fighters/FighterTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "fighters/CharacterBaseParameters.h"
#include "fighters/CharacterControl.h"
#include "fighters/CharacterMainBoneElement.h"
#include "fighters/ColliderParameters.h"

namespace Brawnex::Characters {

void RegisterFighterTypes() {
    engine::RegisterInjectableComponent<CharacterControl, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterControl");
    engine::RegisterComponent<CharacterMainBoneElement, engine::MonoBehaviour>(
        "Brawnex.Characters.CharacterMainBoneElement");
    engine::RegisterRecord<CharacterBaseParameters>("Brawnex.Characters.CharacterBaseParameters");
    engine::RegisterRecord<ColliderParameters>("Brawnex.Characters.ColliderParameters");
}

}  // namespace Brawnex::Characters
