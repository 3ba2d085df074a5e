#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<detail::WorldImpl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<PhysicsWorld>() : nullptr;
}

const PhysicsLayers& PhysicsWorld::layers() const {
    return impl_->layers();
}

void PhysicsWorld::Simulate(float dt) {
    if (!(dt > 0.0f)) {
        Debug::LogError("PhysicsWorld::Simulate needs a positive step");
        return;
    }
    impl_->Step(dt);
    impl_->DeliverCallbacks();
}

namespace detail {

WorldImpl* CurrentWorld() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    PhysicsWorld* world = engine->FindService<PhysicsWorld>();
    return world ? &world->impl() : nullptr;
}

WorldImpl* RequireWorld(const char* what) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError(std::string(what) + " needs a running engine");
        return nullptr;
    }
    return &engine->Service<PhysicsWorld>().impl();
}

}  // namespace detail
}  // namespace engine
