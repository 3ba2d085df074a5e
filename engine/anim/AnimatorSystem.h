#pragma once
// Runs every enabled animator of the engine at its update mode's point in the
// loop: AnimatePhysics ones in each physics step after the scene's
// FixedUpdate callbacks, the others after the scene's Update callbacks (before
// LateUpdate, so late code sees this frame's pose). Made on first use by an
// animator; one per engine.

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

class AnimatorSystem {
public:
    /// Hook orders inside the FixedUpdate and Update phases; the scene's
    /// callbacks run at order 0.
    static constexpr int kHookOrder = 100;

    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    const std::vector<Animator*>& animators() const { return animators_; }

private:
    void Tick(bool physicsStep);

    Engine& engine_;
    PhaseHookHandle fixedHook_;
    PhaseHookHandle frameHook_;
    std::vector<Animator*> animators_;
};

}  // namespace engine
