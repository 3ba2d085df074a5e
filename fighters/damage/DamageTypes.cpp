#include "fighters/damage/DamageTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "fighters/CharacterControl.h"
#include "fighters/damage/DamageGetterCollision.h"

namespace Brawnex::Characters {

void RegisterDamageTypes() {
    engine::RegisterComponent<DamageGetterCollision, engine::MonoBehaviour>(
        "Brawnex.Characters.DamageGetterCollision");
}

}  // namespace Brawnex::Characters
