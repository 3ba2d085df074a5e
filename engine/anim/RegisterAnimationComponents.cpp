/*
 * Makes animators usable from scene data and loadable by name: it runs the base engine
 * registration, adds the Animator component type, then installs one loader per asset type, each
 * trimming an optional folder prefix before calling that type's own Load.
 */
#include "engine/anim/RegisterAnimationComponents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
// Resources names may carry the folder ("animators/Fighter") or not ("Fighter").
std::string_view Strip(std::string_view name, std::string_view folder) {
    // The folder is cut once, at the front only: "animators/clips/Run" with "animators/" gives
    // "clips/Run".
    return name.starts_with(folder) ? name.substr(folder.size()) : name;
}
}  // namespace

void RegisterAnimationComponents() {
    RegisterEngineComponents();
    RegisterComponent<Animator, Behaviour>("Engine.Animator");
    Resources::RegisterLoader<AnimatorController>(
        [](std::string_view name) { return AnimatorController::Load(Strip(name, "animators/")); });
    Resources::RegisterLoader<AnimationClip>(
        [](std::string_view name) { return AnimationClip::Load(Strip(name, "animators/clips/")); });
}

}  // namespace engine
