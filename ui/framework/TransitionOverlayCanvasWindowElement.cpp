#include "ui/framework/TransitionOverlayCanvasWindowElement.h"

#include <utility>

namespace Brawnex::UI {

namespace {
/// Runs a pending action once; cleared first, so it may set a new one.
void RunOnce(std::function<void()>& action) {
    if (!action) return;
    std::function<void()> run = std::move(action);
    action = nullptr;
    run();
}
}  // namespace

void TransitionOverlayCanvasWindowElement::Awake() {
    RegisterAnimationEvent("OnStartOpenOverlayAnimation",
                           [this] { OnStartOpenOverlayAnimation(); });
    RegisterAnimationEvent("OnCompleteHideAnimation", [this] { OnCompleteHideAnimation(); });
    RegisterAnimationEvent("OnCompleteShowAnimation", [this] { OnCompleteShowAnimation(); });
}

void TransitionOverlayCanvasWindowElement::StartOverlayAnimation() {
    ShowWindowElement();
    // From the start even when a wipe is running, so its events all come again.
    if (engine::Animator* animator = overlayAnimator.get())
        animator->Play(overlayAnimationName, -1, 0.0f);
}

void TransitionOverlayCanvasWindowElement::CompletePendingActions() {
    RunOnce(startOpenAction);
    RunOnce(completeCloseAction);
}

void TransitionOverlayCanvasWindowElement::OnStartOpenOverlayAnimation() {
    RunOnce(startOpenAction);
}

void TransitionOverlayCanvasWindowElement::OnCompleteHideAnimation() {
    RunOnce(completeCloseAction);
}

void TransitionOverlayCanvasWindowElement::OnCompleteShowAnimation() {
    HideWindowElement();
}

}  // namespace Brawnex::UI
