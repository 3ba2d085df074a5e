#pragma once
// A window shown and hidden by animator states: the show state (or the idle
// state when shown immediately) and the hide state. The animator is on the
// window's own object; its show and hide states carry an
// AnimationCompleteHandler, which completes the phase when the state is left.
// Without an animator, or without the state to play, the window completes its
// phases at once like a plain window.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class AnimatedCanvasWindow : public CanvasWindow {
public:
    void Show(bool immediately, Callback callback = {}) override;
    void Hide(bool immediately, Callback callback = {}) override;

    template <class V>
    void Fields(V& v) {
        CanvasWindow::Fields(v);
        v("animator", animator);
        v("showAnimationName", showAnimationName);
        v("hideAnimationName", hideAnimationName);
        v("idleAnimationName", idleAnimationName);
    }

    engine::Ref<engine::Animator> animator;
    std::string showAnimationName = "Show";
    std::string hideAnimationName = "Hide";
    std::string idleAnimationName = "Idle";

protected:
    bool CompletesByAnimation(bool show) const override;

private:
    bool HasState(const std::string& stateName) const;
};

}  // namespace Brawnex::UI
