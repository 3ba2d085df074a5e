#pragma once
// The countdown before a battle starts. Its show animation is the countdown:
// when the show completes, the window hides itself, and every hide completes
// at once (no hide animation). Shown immediately, it shows and hides within
// the call.

#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class StartBattleTimerCanvasWindow : public AnimatedCanvasWindow {
public:
    void Show(bool immediately, Callback callback = {}) override;
    /// Always immediate, whatever `immediately` says.
    void Hide(bool immediately, Callback callback = {}) override;
};

}  // namespace Brawnex::UI
