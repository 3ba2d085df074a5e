#pragma once
// The main menu; the default window at start-up. A window shown through the
// canvas service; its parts come with its screen. It offers the tutorials
// their hooks: the elements below are set in its prefab, and the button
// handlers come with the menu's element controllers (none yet, so the
// actions are empty).

#include <functional>

#include "engine/core/Ref.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"

namespace Brawnex::UI {

class MainMenuCanvasWindow : public AnimatedCanvasWindow, public IMainMenuTutorialWindow {
public:
    engine::Transform* UpgradeButtonsParent() const override { return upgradeButtonsParent.get(); }
    engine::Transform* LeagueButtonTransform() const override {
        return leagueButtonTransform.get();
    }
    engine::Transform* StartGamePanelTransform() const override {
        return startGamePanelTransform.get();
    }
    engine::Transform* MightUpgradeButtonTransform() const override {
        return mightUpgradeButtonTransform.get();
    }

    std::function<void()> OpenLeagueAction() override { return {}; }
    std::function<void()> GetTutorialStartGameAction() override { return {}; }
    std::function<void()> GetTutorialMightParameterUpgradeAction() override { return {}; }

    bool IsTutorialCompleted() const override { return isTutorialCompleted; }
    void SetIsTutorialCompleted(bool value) override { isTutorialCompleted = value; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("upgradeButtonsParent", upgradeButtonsParent);
        v("leagueButtonTransform", leagueButtonTransform);
        v("startGamePanelTransform", startGamePanelTransform);
        v("mightUpgradeButtonTransform", mightUpgradeButtonTransform);
    }

    engine::Ref<engine::Transform> upgradeButtonsParent;
    engine::Ref<engine::Transform> leagueButtonTransform;
    engine::Ref<engine::Transform> startGamePanelTransform;
    engine::Ref<engine::Transform> mightUpgradeButtonTransform;

private:
    bool isTutorialCompleted = false;
};

}  // namespace Brawnex::UI
