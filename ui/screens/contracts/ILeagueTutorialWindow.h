#pragma once
// The league window's hooks for the league tutorial: its return button, the
// close action of its league slider element and the currency element's
// buttons. Implemented by LeagueCanvasWindow; found through
// ICanvasService::FindWindowAs, its phases through FindWindowEvents.

#include <functional>

namespace engine {
class Transform;
}

namespace Brawnex::UI {

class ILeagueTutorialWindow {
public:
    virtual ~ILeagueTutorialWindow() = default;

    /// The return-to-main-menu button; null when absent.
    virtual engine::Transform* ReturnToMainMenuButtonTransform() const = 0;
    /// Closes the league window and returns to the main menu, as its return button does.
    virtual std::function<void()> GetLeagueWindowCloseAction() = 0;
    /// Makes the coin, gem, ticket and cup counters' buttons tappable or not.
    virtual void SetButtonsInteractableStatuses(bool interactable) = 0;
};

}  // namespace Brawnex::UI
