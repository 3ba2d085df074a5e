/*
 * Picks random points for the window; the getters share one helper and differ in the list and the
 * word put in the error.
 */
#include "world/props/WindowPointsDataHolder.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

namespace Brawnex::World {

namespace {

// Null can also come from a chosen entry whose reference is unset, and that logs nothing, so
// callers must check the result.
engine::Transform* RandomPoint(const std::vector<engine::Ref<engine::Transform>>& points,
                               const char* list) {
    if (points.empty()) {
        engine::Debug::LogError(std::string("The window has no ") + list + " points.");
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: three points allow 0 to 2.
    return points[engine::Random::Range(0, static_cast<int>(points.size()))].get();
}

}  // namespace

engine::Transform* WindowPointsDataHolder::GetRandomInitializePoint() const {
    return RandomPoint(initializePoints, "initialize");
}

engine::Transform* WindowPointsDataHolder::GetRandomSuccessDropPoint() const {
    return RandomPoint(successDropPoints, "success drop");
}

engine::Transform* WindowPointsDataHolder::GetRandomFailedDropPoint() const {
    return RandomPoint(failedDropPoints, "failed drop");
}

}  // namespace Brawnex::World
