/*
 * Forwards a behaviour's coroutine calls to the scheduler held by the running ObjectSystem,
 * passing the behaviour as the owner.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/ObjectSystem.h"
#include "engine/log/Debug.h"

namespace engine {

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    ObjectSystem* system = ObjectSystem::Require("StartCoroutine");
    if (!system || !IsAlive()) return {};
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object \"" + name() +
                        "\" is inactive");
        return {};
    }
    return system->coroutines().Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(CoroutineHandle handle) {
    // Current rather than Require: with no engine there is nothing to stop, so no error is logged.
    if (ObjectSystem* system = ObjectSystem::Current()) system->coroutines().Stop(handle);
}

void MonoBehaviour::StopAllCoroutines() {
    if (ObjectSystem* system = ObjectSystem::Current()) system->coroutines().StopAll(this);
}

}  // namespace engine
