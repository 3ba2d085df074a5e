/*
 * Runs the start-up screen as a coroutine beside an endlessly looping icon tween. Start prepares
 * the object and launches both; Loading then polls the scene operation once per frame, releases it
 * and finally destroys the object, which brings OnDestroy to stop the tween. Text, icon and
 * animator are each optional, and a missing one is skipped.
 */
#include "ui/framework/LoadingScreenCanvasWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

void LoadingScreenCanvasWindow::Start() {
    RefreshLoadingProgress(0.0f);
    // Taken before the object moves to the persistent scene.
    nextBuildIndex_ = gameObject()->scene().buildIndex() + 1;
    // The load uses Single mode, which would otherwise remove this object, and its coroutine,
    // along with the old scene.
    engine::Object::DontDestroyOnLoad(gameObject());
    StartCoroutine(Loading());
    tween = engine::Tween::DelayedCall(rotationDelay, [this] {
                if (engine::RectTransform* icon = rotationImageTransfrom.get()) {
                    engine::Transform* t = icon->transform();
                    t->SetLocalEulerAngles(t->localEulerAngles() - rotationAngle);
                }
            }).SetLoops(-1);
}

// The tween loops without end and its callback captures this, so it must not outlive the object.
void LoadingScreenCanvasWindow::OnDestroy() { tween.Kill(true); }

void LoadingScreenCanvasWindow::RefreshLoadingProgress(float progress) {
    // The cast drops the fraction: 0.459 is shown as 45.
    if (engine::Text* text = progressText.get())
        text->SetText(Module::General::SafeStringFormat(percent, static_cast<int>(progress * 100.0f)));
}

void LoadingScreenCanvasWindow::PlayCloseWindowAnimation() {
    if (engine::Animator* animator = loadingScreenAnimator.get())
        animator->Play(closeWindowAnimationName);
}

engine::Coroutine LoadingScreenCanvasWindow::Loading() {
    loadingOperation_ =
        engine::SceneManager::LoadSceneAsync(nextBuildIndex_, engine::LoadSceneMode::Single);
    if (loadingOperation_) loadingOperation_->SetAllowSceneActivation(false);
    loadingTimer = 0.0f;
    // Time alone ends this loop, whatever the load progress is by then.
    while (loadingTimer <= 1.0f) {
        const float progress = loadingOperation_ ? loadingOperation_->progress() : 0.0f;
        // The smaller value wins: 0.25 s elapsed with 0.5 loaded shows 25, while 0.75 s with 0.5
        // loaded shows 50.
        RefreshLoadingProgress(std::min(loadingTimer, progress));
        loadingTimer += engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    RefreshLoadingProgress(1.0f);
    PlayCloseWindowAnimation();
    co_await engine::WaitForSeconds(0.1f);
    if (loadingOperation_) loadingOperation_->SetAllowSceneActivation(true);
    co_await engine::WaitForSeconds(windowDestroyTimer);
    engine::Object::Destroy(gameObject());
}

}  // namespace Brawnex::UI
