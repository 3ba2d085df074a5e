#pragma once
// The league tutorial's fourth stage: points the finger at the main menu's
// tap-to-start panel and starts the second battle on the tap.

#include "services/tutorial/FingerTutorialStage.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"

namespace Brawnex::Tutorial {

class LeagueTutorialStage4 : public FingerTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    bool IsGameContinue() const override { return true; }

private:
    void OnStartGameTap();

    UI::IMainMenuTutorialWindow* mainMenuCanvasWindow = nullptr;
};

}  // namespace Brawnex::Tutorial
