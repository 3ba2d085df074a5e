#pragma once
// The league tutorial's first stage: points the finger at the main menu's
// league button and opens the league window on the tap. The finger starts off
// screen and moves onto the button a second after the tutorial window has
// shown. The league window's currency buttons stay locked until the power
// upgrade of the third stage.

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "services/tutorial/FingerTutorialStage.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"

namespace Brawnex::Tutorial {

class LeagueTutorialStage1 : public FingerTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    void Deinitialize() override;
    bool IsGameContinue() const override { return true; }

private:
    void OnShowTutorialFinger();

    UI::IMainMenuTutorialWindow* mainMenuCanvasWindow = nullptr;
    UI::ICanvasWindowEvents* tutorialWindowEvents_ = nullptr;
    engine::EventHandle showEndHandle_{};
    engine::Tween fingerMove_;
};

}  // namespace Brawnex::Tutorial
