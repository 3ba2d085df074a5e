#pragma once
// The league table and its rewards. A window shown through the canvas
// service; its parts come with its screen. It offers the league tutorial its
// hooks: the return button is set in its prefab; the close action and the
// currency buttons come with its elements (none yet).

#include <functional>

#include "engine/core/Ref.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/screens/contracts/ILeagueTutorialWindow.h"

namespace Brawnex::UI {

class LeagueCanvasWindow : public AnimatedCanvasWindow, public ILeagueTutorialWindow {
public:
    engine::Transform* ReturnToMainMenuButtonTransform() const override {
        return returnToMainMenuButtonTransform.get();
    }
    std::function<void()> GetLeagueWindowCloseAction() override { return {}; }
    void SetButtonsInteractableStatuses(bool interactable) override {
        currencyButtonsInteractable = interactable;
    }
    bool CurrencyButtonsInteractable() const { return currencyButtonsInteractable; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("returnToMainMenuButtonTransform", returnToMainMenuButtonTransform);
    }

    engine::Ref<engine::Transform> returnToMainMenuButtonTransform;

private:
    bool currencyButtonsInteractable = true;
};

}  // namespace Brawnex::UI
