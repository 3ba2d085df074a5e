/*
 * Runs a window change in step with a wipe animation on the transition window. PlayTransition
 * finds the overlay part, leaves it two actions and starts the wipe; the overlay then runs each
 * action when its animation event arrives. The canvas service is therefore called later, from the
 * overlay, and not by PlayTransition itself.
 */
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"

#include "engine/log/Debug.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/framework/ITransitionWindow.h"

namespace Brawnex::UI {

UI::TransitionOverlayCanvasWindowElement*
TransitionOverlayCanvasWindowElementController::TransitionOverlayCanvasWindowElement() {
    if (transitionOverlayCanvasWindowElement) return transitionOverlayCanvasWindowElement.get();
    // The registry hands out the window as ITransitionWindow, so a cast across to CanvasWindow is
    // needed to search its elements. A window of another kind ends in the same error as none.
    auto* window = transitionController
                       ? dynamic_cast<CanvasWindow*>(transitionController->TransitionWindow())
                       : nullptr;
    if (!window) {
        engine::Debug::LogError("Not found the transition window of the overlay transition.");
        return nullptr;
    }
    transitionOverlayCanvasWindowElement =
        window->GetCanvasWindowElement<UI::TransitionOverlayCanvasWindowElement>();
    return transitionOverlayCanvasWindowElement.get();
}

void TransitionOverlayCanvasWindowElementController::PlayTransition(std::type_index from,
                                                                    std::type_index to,
                                                                    bool fromImmediately,
                                                                    bool toImmediately,
                                                                    Callback callback) {
    UI::TransitionOverlayCanvasWindowElement* overlay = TransitionOverlayCanvasWindowElement();
    // Leaving here drops the request whole: neither window changes and the callback doesn't run.
    if (!overlay || !canvasService) return;
    // An earlier wipe's target and source are dealt with before this one starts.
    overlay->CompletePendingActions();
    // The overlay keeps these actions and may outlive this controller, so each tests the weak
    // pointer before touching this.
    std::weak_ptr<int> alive = lifetime_;
    // Setting an action replaces the one held, so the pending ones have to be completed before
    // this point.
    overlay->SetupCompleteCloseOverlayCallback(
        [this, alive, from, fromImmediately, callback = std::move(callback)] {
            if (alive.expired()) return;
            if (callback) callback();
            canvasService->HideWindow(from, fromImmediately);
        });
    overlay->SetupStartOpenOverlayCallback([this, alive, to, toImmediately] {
        if (!alive.expired()) canvasService->ShowWindow(to, toImmediately);
    });
    overlay->StartOverlayAnimation();
}

}  // namespace Brawnex::UI
