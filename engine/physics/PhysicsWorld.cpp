#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

// The world CurrentWorld() found last, with its engine: joints ask for it on
// every drive change, several times a step for each limb. Cleared as the
// world goes. Main thread only, as is all of physics.
struct FoundWorld {
    const Engine* engine = nullptr;
    detail::WorldImpl* world = nullptr;
};
FoundWorld g_found;

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<detail::WorldImpl>(engine)) {}

PhysicsWorld::~PhysicsWorld() {
    if (g_found.world == impl_.get()) g_found = {};
}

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
    if (engine == g_found.engine && g_found.world) return g_found.world;
    PhysicsWorld* world = engine->FindService<PhysicsWorld>();
    if (!world) return nullptr;
    g_found = {engine, &world->impl()};
    return g_found.world;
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
