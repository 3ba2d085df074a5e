#pragma once
// The league tutorial's second stage: once the league window has shown, points
// the finger at its return button and closes the window on the tap.

#include "engine/core/Event.h"
#include "services/tutorial/FingerTutorialStage.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"
#include "ui/screens/contracts/ILeagueTutorialWindow.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"

namespace Brawnex::Tutorial {

class LeagueTutorialStage2 : public FingerTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    void Deinitialize() override;
    bool IsGameContinue() const override { return true; }

private:
    void OnShowTutorialStep();

    UI::ILeagueTutorialWindow* leagueWindow = nullptr;
    UI::IMainMenuTutorialWindow* mainMenuCanvasWindow = nullptr;
    UI::ICanvasWindowEvents* leagueWindowEvents_ = nullptr;
    engine::EventHandle showEndHandle_{};
};

}  // namespace Brawnex::Tutorial
