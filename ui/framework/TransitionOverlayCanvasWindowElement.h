#pragma once
// The transition window's overlay: a wipe animation whose events show the
// target window (start-open), then run the caller's callback and hide the
// source window (complete-hide), then switch the overlay's canvas off
// (complete-show). The part sits on the object of its overlay animator, which
// delivers the events to it.

#include <functional>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/ITransitionWindowElement.h"

namespace Brawnex::UI {

class TransitionOverlayCanvasWindowElement : public CanvasWindowElement,
                                             public ITransitionWindowElement,
                                             public engine::AnimationEventReceiver {
public:
    using Action = std::function<void()>;

    void Awake() override;

    /// Switches the overlay's canvas on and plays the wipe from its start.
    void StartOverlayAnimation();
    /// Keeps the action for the complete-hide / start-open event.
    void SetupCompleteCloseOverlayCallback(Action action) {
        completeCloseAction = std::move(action);
    }
    void SetupStartOpenOverlayCallback(Action action) { startOpenAction = std::move(action); }
    /// Runs the pending start-open and complete-close actions now, in the
    /// order the wipe would, so a new wipe can take over without losing them.
    void CompletePendingActions();
    bool HasPendingActions() const { return completeCloseAction || startOpenAction; }

    // Animation events of the wipe.
    void OnStartOpenOverlayAnimation();
    void OnCompleteHideAnimation();
    void OnCompleteShowAnimation();

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("overlayAnimator", overlayAnimator);
        v("overlayAnimationName", overlayAnimationName);
    }

    engine::Ref<engine::Animator> overlayAnimator;
    std::string overlayAnimationName = "Overlay";

private:
    Action completeCloseAction;
    Action startOpenAction;
};

}  // namespace Brawnex::UI
