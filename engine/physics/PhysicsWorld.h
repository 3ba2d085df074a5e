#pragma once
// The physics world of one engine: an engine service (made on first use, gone
// with the engine) that owns the simulation of every enabled Rigidbody,
// Collider and Joint. It hooks the loop: each physics step it runs exactly
// one simulation step of Time::fixedDeltaTime() (default 0.02 s) in the
// PhysicsSimulate phase and delivers the trigger, collision and joint-break
// callbacks of that step in the PhysicsCallbacks phase, sorted by instance
// ids so that runs with the same inputs match. Game code reaches it through
// Physics and the components; tests may call it directly.
//
// Settings start from data: layer names and the collision matrix from
// physics/layers.json and physics/collision_matrix.json.

#include <memory>

#include "engine/physics/PhysicsLayers.h"

namespace engine {

class Engine;

namespace detail {
class WorldImpl;
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running engine's world, made on first use; null without an engine.
    static PhysicsWorld* Current();

    const PhysicsLayers& layers() const;
    /// Runs one step of `dt` seconds now, outside the loop (tools, tests);
    /// the callbacks of the step are delivered before it returns.
    void Simulate(float dt);

    detail::WorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace engine
