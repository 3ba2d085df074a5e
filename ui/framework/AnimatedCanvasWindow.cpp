#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

bool AnimatedCanvasWindow::HasState(const std::string& stateName) const {
    engine::Animator* a = animator.get();
    if (!a || stateName.empty()) return false;
    const int hash = engine::Animator::StringToHash(stateName);
    for (int layer = 0; layer < a->layerCount(); ++layer)
        if (a->HasState(layer, hash)) return true;
    return false;
}

bool AnimatedCanvasWindow::CompletesByAnimation(bool show) const {
    return HasState(show ? showAnimationName : hideAnimationName);
}

void AnimatedCanvasWindow::Show(bool immediately, Callback callback) {
    const unsigned started = PhaseStarts();
    CanvasWindow::Show(immediately, std::move(callback));
    // A show-end listener may already have begun a hide; that one plays its own state.
    if (PhaseStarts() != started + 1) return;
    if (engine::Animator* a = animator.get())
        a->Play(IsShowing() ? showAnimationName : idleAnimationName);
}

void AnimatedCanvasWindow::Hide(bool immediately, Callback callback) {
    const unsigned started = PhaseStarts();
    CanvasWindow::Hide(immediately, std::move(callback));
    // Still hiding (and no listener began a show): the hide state completes it.
    if (PhaseStarts() == started + 1 && IsHiding()) animator->Play(hideAnimationName);
}

}  // namespace Brawnex::UI
