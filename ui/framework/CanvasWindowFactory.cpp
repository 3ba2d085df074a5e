/*
 * Turns a window template into a live window in the scene. The returned pointer owns nothing: it
 * aliases an empty shared_ptr, so dropping it leaves the window alone and holding it does not keep
 * the window alive.
 */
#include "ui/framework/CanvasWindowFactory.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Brawnex::UI {

std::shared_ptr<CanvasWindow> CanvasWindowFactory::Create(const CanvasWindow* windowTemplate,
                                                          engine::Transform* parent) {
    if (!windowTemplate) {
        engine::Debug::LogError("CanvasWindowFactory: the window template is missing");
        return nullptr;
    }
    engine::GameObject* copy = container.InstantiatePrefab(windowTemplate->gameObject(), parent);
    auto* window = copy ? copy->GetComponent<CanvasWindow>() : nullptr;
    // Also catches a null copy.
    if (!window) {
        engine::Debug::LogError("CanvasWindowFactory: the copy of " + windowTemplate->name() +
                                " has no CanvasWindow");
        return nullptr;
    }
    // The scene owns the window.
    return std::shared_ptr<CanvasWindow>(std::shared_ptr<void>(), window);
}

}  // namespace Brawnex::UI
