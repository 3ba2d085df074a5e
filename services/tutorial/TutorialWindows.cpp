/*
 * Lets tutorial code reach screen windows by registered name instead of by class. ShowWindow and
 * HideWindow resolve the name through TryGetWindowType and pass the resulting type to the canvas
 * service; an unknown name ends in a logged error and no call. The helpers keep no state of their
 * own, and the two for menu elements accept null.
 */
#include "services/tutorial/TutorialWindows.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace Brawnex::Tutorial {

bool TryGetWindowType(std::string_view name, std::type_index& type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().FindByName(name);
    if (!info) {
        engine::Debug::LogError("The window type " + std::string(name) + " is not registered");
        return false;
    }
    type = info->cppType;
    return true;
}

void ShowWindow(UI::ICanvasService& canvasService, std::string_view name, bool immediately) {
    // std::type_index has no default constructor, so typeid(void) fills the variable until the
    // lookup overwrites it.
    std::type_index type = typeid(void);
    if (TryGetWindowType(name, type)) canvasService.ShowWindow(type, immediately);
}

void HideWindow(UI::ICanvasService& canvasService, std::string_view name, bool immediately) {
    std::type_index type = typeid(void);
    if (TryGetWindowType(name, type)) canvasService.HideWindow(type, immediately);
}

void SetUpgradeButtonsVisible(UI::IMainMenuTutorialWindow* mainMenu, bool visible) {
    if (!mainMenu) return;
    if (engine::Transform* element = mainMenu->UpgradeButtonsParent())
        element->gameObject()->SetActive(visible);
}

bool TryGetElementPosition(const engine::Transform* element, std::string_view what,
                           engine::Vector3& position) {
    if (!element) {
        engine::Debug::LogError("The tutorial's finger has no " + std::string(what) +
                                " to point at");
        return false;
    }
    position = element->position();
    return true;
}

}  // namespace Brawnex::Tutorial
