#include "ui/framework/windows/StartBattleTimerCanvasWindow.h"

#include <utility>

namespace Brawnex::UI {

void StartBattleTimerCanvasWindow::Show(bool immediately, Callback callback) {
    // Subscribed first, so the countdown is gone before the caller hears of the show.
    OnShowEnd().Subscribe([this] { Hide(false); });
    AnimatedCanvasWindow::Show(immediately, std::move(callback));
}

void StartBattleTimerCanvasWindow::Hide(bool /*immediately*/, Callback callback) {
    AnimatedCanvasWindow::Hide(true, std::move(callback));
}

}  // namespace Brawnex::UI
