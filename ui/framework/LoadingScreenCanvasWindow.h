#pragma once
// The start-up loading screen of the loading scene (a scene object of its
// own, not a window of the canvas service). It loads the next scene of the
// build list in the background with activation held back, shows
// min(elapsed, load progress) as a percentage ("{0}%", the whole part of
// fraction x 100) while a loading icon turns, and on the first frame that
// begins more than one second after the start shows 100 %, plays its closing
// animation, lets the scene activate 0.1 s later and removes itself
// `windowDestroyTimer` seconds after that. It survives the scene change, so
// its closing animation covers the switch. Main thread.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class AsyncOperation;
}

namespace Brawnex::UI {

class LoadingScreenCanvasWindow : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnDestroy() override;

    /// `progress` 0..1; shows `percent` with its whole hundredths.
    void RefreshLoadingProgress(float progress);
    void PlayCloseWindowAnimation();
    /// Empty; for an animation event.
    void LoadingCompleteAction() {}

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("windowDestroyTimer", windowDestroyTimer);
        v("progressText", progressText);
        v("percent", percent);
        v("rotationImageTransfrom", rotationImageTransfrom);
        v("rotationAngle", rotationAngle);
        v("rotationDelay", rotationDelay);
        v("closeWindowAnimationName", closeWindowAnimationName);
        v("loadingScreenAnimator", loadingScreenAnimator);
    }

    /// Seconds between the scene's activation and the screen's removal.
    float windowDestroyTimer = 1.0f;
    engine::Ref<engine::Text> progressText;
    std::string percent = "{0}%";
    engine::Ref<engine::RectTransform> rotationImageTransfrom;
    /// Euler angles (degrees) taken off the icon at each step.
    engine::Vector3 rotationAngle{0.0f, 0.0f, 30.0f};
    /// Seconds between icon steps (unscaled).
    float rotationDelay = 0.08f;
    std::string closeWindowAnimationName = "Close";
    engine::Ref<engine::Animator> loadingScreenAnimator;

private:
    engine::Coroutine Loading();

    engine::Tween tween;
    std::shared_ptr<engine::AsyncOperation> loadingOperation_;
    float loadingTimer = 0.0f;
    int nextBuildIndex_ = 0;
};

}  // namespace Brawnex::UI
