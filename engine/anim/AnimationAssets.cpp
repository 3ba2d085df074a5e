/*
 * Turns a controller or clip name into a parsed object by building a path under animators/,
 * reading the JSON there and handing it to the matching FromJson. The cached lookups sit on top of
 * the static readers and store successes only, so a name that failed is read from disk again at
 * the next request. Callers of the cached lookups share one object per name, and a change made
 * through one pointer shows for all of them.
 */
#include "engine/anim/AnimationAssets.h"

#include <fstream>

#include "engine/json/JsonContext.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/DataPath.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

bool ReadFile(const std::string& relative, std::string_view what, Json& out) {
    return DataPath::ReadJson(relative, std::string(what) + " file", out);
}

}  // namespace

std::shared_ptr<AnimatorController> AnimationAssets::ReadController(std::string_view name) {
    Json data;
    const std::string relative = "animators/" + std::string(name) + ".json";
    if (!ReadFile(relative, "Animator controller", data)) return nullptr;
    auto controller = AnimatorController::FromJson(data, relative);
    if (controller && !data.contains("name")) controller->name = std::string(name);
    return controller;
}

std::shared_ptr<AnimationClip> AnimationAssets::ReadClip(std::string_view name) {
    Json data;
    const std::string relative = "animators/clips/" + std::string(name) + ".json";
    if (!ReadFile(relative, "Animation clip", data)) return nullptr;
    auto clip = AnimationClip::FromJson(data, relative);
    // Parse names a nameless clip after its source, so without this line it would be called
    // "animators/clips/Walk.json" instead of "Walk".
    if (clip && !data.contains("name")) clip->name = std::string(name);
    return clip;
}

std::shared_ptr<AnimatorController> AnimationAssets::Controller(std::string_view name) {
    // The map compares with std::less<>, so a hit needs no temporary string.
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    auto controller = ReadController(name);
    if (controller) controllers_.emplace(std::string(name), controller);
    return controller;
}

std::shared_ptr<AnimationClip> AnimationAssets::Clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto clip = ReadClip(name);
    if (clip) clips_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
