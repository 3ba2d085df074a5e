/*
 * Passes the static destroy and persistence calls on to the running ObjectSystem, once null is
 * ruled out.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectSystem.h"

namespace engine {

Object::~Object() {
    // Covers objects freed without Release, as at teardown: a remaining Ref still shares this
    // record.
    life_->alive = false;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (ObjectSystem* system = ObjectSystem::Require("Destroy")) system->Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (ObjectSystem* system = ObjectSystem::Require("DestroyImmediate"))
        system->DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    if (ObjectSystem* system = ObjectSystem::Require("DontDestroyOnLoad"))
        system->DontDestroyOnLoad(obj);
}

}  // namespace engine
