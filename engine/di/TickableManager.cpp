/*
 * Forwards an engine phase to its own list; a pass tolerates objects that add or remove themselves
 * while it runs.
 */
#include "engine/di/TickableManager.h"

namespace engine {

void TickableManager::Update() {
    ticks_.Run([](ITickable& t) { t.Tick(); });
}

void TickableManager::FixedUpdate() {
    fixed_.Run([](IFixedTickable& t) { t.FixedTick(); });
}

void TickableManager::LateUpdate() {
    late_.Run([](ILateTickable& t) { t.LateTick(); });
}

void TickableManager::Clear() {
    ticks_.Clear();
    fixed_.Clear();
    late_.Clear();
}

}  // namespace engine
