#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    fixedHook_ = engine_.AddHook(
        EnginePhase::FixedUpdate, [this] { Tick(true); }, kHookOrder);
    frameHook_ = engine_.AddHook(
        EnginePhase::Update, [this] { Tick(false); }, kHookOrder);
}

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : animators_) a->registered_ = false;
    engine_.RemoveHook(fixedHook_);
    engine_.RemoveHook(frameHook_);
}

void AnimatorSystem::Register(Animator* animator) {
    if (animator->registered_) return;
    animator->registered_ = true;
    animators_.push_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    if (!animator->registered_) return;
    animator->registered_ = false;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), animator), animators_.end());
}

void AnimatorSystem::Tick(bool physicsStep) {
    // A copy: callbacks may enable, disable or destroy animators. Destroyed
    // components stay in memory until the end of the frame, and unregister
    // when disabled, so the flag check below is safe.
    const std::vector<Animator*> list = animators_;
    for (Animator* a : list) {
        if (!a->registered_) continue;
        const AnimatorUpdateMode mode = a->updateMode();
        if ((mode == AnimatorUpdateMode::AnimatePhysics) != physicsStep) continue;
        const float dt = physicsStep                                ? Time::fixedDeltaTime()
                         : mode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                    : Time::deltaTime();
        // AnimatePhysics follows the scaled physics clock: no steps run while
        // time is frozen.
        try {
            a->Update(dt);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

}  // namespace engine
