/*
 * Ties each damage component class to the name string under which scene files and prefabs refer to
 * it. The names are data shared with those files, so changing one here means changing it there
 * too.
 */
#include "fighters/damage/DamageTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "fighters/CharacterControl.h"
#include "fighters/damage/DamageCollisionsControl.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/damage/DamageDealerFighterBodyCollision.h"
#include "fighters/damage/DamageGetterCollision.h"

namespace Brawnex::Characters {

void RegisterDamageTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterComponent;
    RegisterComponent<DamageDealerCollision, MonoBehaviour>(
        "Brawnex.Characters.DamageDealerCollision");
    // The second template argument names the base class, here the dealer registered just above
    // rather than MonoBehaviour.
    RegisterComponent<DamageDealerFighterBodyCollision, DamageDealerCollision>(
        "Brawnex.Characters.DamageDealerFighterBodyCollision");
    RegisterComponent<DamageGetterCollision, MonoBehaviour>(
        "Brawnex.Characters.DamageGetterCollision");
    RegisterComponent<DamageCollisionsControl, MonoBehaviour>(
        "Brawnex.Characters.DamageCollisionsControl");
}

}  // namespace Brawnex::Characters
