#pragma once
// The league tutorial's third stage: once the main menu has shown again,
// points the finger at the power upgrade button; the tap performs one upgrade
// through the button's own handler and counts the tutorial as completed.

#include "engine/core/Event.h"
#include "services/tutorial/FingerTutorialStage.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"

namespace Brawnex::Tutorial {

class LeagueTutorialStage3 : public FingerTutorialStage {
public:
    /// Scaled seconds between the menu's show end and the finger.
    static constexpr float DELAY_BEFORE_SHOW_FINGER_POPUP = 0.2f;

    void Initialize(TutorialBehavior& behavior) override;
    void Deinitialize() override;
    bool IsGameContinue() const override { return true; }

private:
    void ShowUpgradeButtonsParent();
    void OnShowTutorialStep();
    void ShowFingerPopup();
    void OnUpgradeTap();

    UI::IMainMenuTutorialWindow* mainMenuCanvasWindow = nullptr;
    UI::ICanvasWindowEvents* mainMenuEvents_ = nullptr;
    engine::EventHandle showBeginHandle_{};
    engine::EventHandle showEndHandle_{};
};

}  // namespace Brawnex::Tutorial
