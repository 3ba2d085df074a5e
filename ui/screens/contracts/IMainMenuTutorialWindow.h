#pragma once
// The main menu's hooks for the tutorials: the elements the finger points at,
// the upgrade-buttons element they hide and show, the button handlers they
// run on a finger tap, and the flag that skips the next coin fly-in.
// Implemented by MainMenuCanvasWindow; found through ICanvasService::FindWindowAs,
// its phases through FindWindowEvents.

#include <functional>

namespace engine {
class Transform;
}

namespace Brawnex::UI {

class IMainMenuTutorialWindow {
public:
    virtual ~IMainMenuTutorialWindow() = default;

    /// The upgrade-buttons element; null when the menu has none.
    virtual engine::Transform* UpgradeButtonsParent() const = 0;
    /// The league button's tutorial point, the tap-to-start panel and the
    /// PlayerPower upgrade button; null when absent.
    virtual engine::Transform* LeagueButtonTransform() const = 0;
    virtual engine::Transform* StartGamePanelTransform() const = 0;
    virtual engine::Transform* MightUpgradeButtonTransform() const = 0;

    /// Runs the league button's handler.
    virtual std::function<void()> OpenLeagueAction() = 0;
    /// Runs the start button's handler.
    virtual std::function<void()> GetTutorialStartGameAction() = 0;
    /// Runs the PlayerPower upgrade button's click, with all its checks and effects.
    virtual std::function<void()> GetTutorialMightParameterUpgradeAction() = 0;

    /// When set, the menu's next coin transaction skips the fly-in and the
    /// popups after it, then clears the flag.
    virtual bool IsTutorialCompleted() const = 0;
    virtual void SetIsTutorialCompleted(bool value) = 0;
};

}  // namespace Brawnex::UI
