#pragma once
// Per-engine cache of animator controllers and clips loaded from the data
// folder, so every animator of a prefab shares one controller. Reached through
// AnimatorController::Load and AnimationClip::Load.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class AnimationClip;
class AnimatorController;

class AnimationAssets {
public:
    explicit AnimationAssets(Engine&) {}

    std::shared_ptr<AnimatorController> Controller(std::string_view name);
    std::shared_ptr<AnimationClip> Clip(std::string_view name);

    /// Uncached reads of animators/<name>.json and animators/clips/<name>.json.
    static std::shared_ptr<AnimatorController> ReadController(std::string_view name);
    static std::shared_ptr<AnimationClip> ReadClip(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
