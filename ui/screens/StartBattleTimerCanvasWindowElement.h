#pragma once
// The countdown window's part: pauses the battle (and hides the HUD) when the
// window begins to show and continues it (and shows the HUD) when the window
// has hidden, through its controller; the countdown animation's events
// "PlayStepSound" and "PlayCompleteSound" play the timer sounds. It sits on
// the window's object, next to the animator that delivers the events.
//
// Only a hide that ends a show continues the battle: the hide every window
// gets when the canvas service makes it leaves the battle alone.

#include "engine/anim/AnimationEventReceiver.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/StartBattleTimerCanvasWindowElementController.h"

namespace Brawnex::UI {

class StartBattleTimerCanvasWindowElement : public CanvasWindowElement,
                                            public engine::AnimationEventReceiver {
public:
    void ConstructStartBattleTimerController(StartBattleTimerCanvasWindowElementController& c) {
        startBattleTimerController = &c;
    }
    static constexpr auto InjectMethods =
        std::tuple{&StartBattleTimerCanvasWindowElement::ConstructStartBattleTimerController};

    void Awake() override;
    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowHideEnd() override;

    // Animation events of the countdown.
    void PlayStepSound();
    void PlayCompleteSound();

private:
    StartBattleTimerCanvasWindowElementController* startBattleTimerController = nullptr;
    /// Between a show's begin and the end of the hide that follows it.
    bool isCounting = false;
};

}  // namespace Brawnex::UI
