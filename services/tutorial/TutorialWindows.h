#pragma once
// The tutorials' way to the screens' windows from below the UI layer: a
// window type by its registered name, its contract, and showing or hiding it
// through the canvas service. Looked up anew at each use.

#include <string_view>
#include <typeindex>

#include "engine/math/Vector3.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"

namespace Brawnex::Tutorial {

/// The window class registered under `name`; false (logged) when none is.
bool TryGetWindowType(std::string_view name, std::type_index& type);

/// The pooled window of that name through its contract I; null when the canvas
/// service is missing, the window is not pooled or does not implement I.
template <class I>
I* FindWindowAs(const UI::ICanvasService* canvasService, std::string_view name) {
    std::type_index type = typeid(void);
    if (!canvasService || !TryGetWindowType(name, type)) return nullptr;
    return canvasService->FindWindowAs<I>(type);
}

/// Show or hide the pooled window of that name; logged when it is unknown.
void ShowWindow(UI::ICanvasService& canvasService, std::string_view name, bool immediately);
void HideWindow(UI::ICanvasService& canvasService, std::string_view name, bool immediately);

/// Shows or hides the main menu's upgrade-buttons element; nothing without one.
void SetUpgradeButtonsVisible(UI::IMainMenuTutorialWindow* mainMenu, bool visible);

/// The world position of a window element the finger points at; false
/// (logged with `what`) when the element is missing, `position` unchanged.
bool TryGetElementPosition(const engine::Transform* element, std::string_view what,
                           engine::Vector3& position);

}  // namespace Brawnex::Tutorial
