#pragma once
// Registers the animation module's component types for scene and prefab files
// ("Engine.Animator") and its Resources loaders (AnimatorController names as
// in animators/<name>.json, AnimationClip as in animators/clips/<name>.json).
// Idempotent; called at start-up after RegisterEngineComponents, and by tests.

namespace engine {

void RegisterAnimationComponents();

}  // namespace engine
