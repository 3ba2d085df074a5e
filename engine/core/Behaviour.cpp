/*
 * Switches a behaviour on or off and asks the object system to refresh it.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A behaviour no longer alive keeps the new flag without a refresh.
    if (!IsAlive()) return;
    if (ObjectSystem* system = ObjectSystem::Current()) system->Refresh(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
