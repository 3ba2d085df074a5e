/*
 * Shows the roulette window and moves it to its rewards animation once the element controller
 * reports a finished spin. Construct stores the controllers and subscribes to that event, and
 * OnDestroy ends the subscription. Both showing and hiding the window also put away the fighter
 * preview.
 */
#include "ui/screens/windows/RouletteCanvasWindow.h"

#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"

namespace Brawnex::UI {

void RouletteCanvasWindow::Construct(
    ICanvasService& canvas, RouletteCanvasWindowElementController& elementController,
    RouletteCanvasWindowRewardPreviewElementController& rewardPreviewController) {
    canvasService = &canvas;
    rouletteCanvasWindowElementController = &elementController;
    rouletteCanvasWindowRewardPreviewElementController = &rewardPreviewController;
    // The handler captures this, so the handle is kept for OnDestroy to unsubscribe with.
    spinSubscription_ =
        elementController.OnCompleteRouletteSpin().Subscribe([this] { OnCompleteRouletteSpin(); });
}

void RouletteCanvasWindow::OnDestroy() {
    if (rouletteCanvasWindowElementController)
        rouletteCanvasWindowElementController->OnCompleteRouletteSpin().Unsubscribe(
            spinSubscription_);
    AnimatedCanvasWindow::OnDestroy();
}

void RouletteCanvasWindow::SetRouletteClosePath(RouletteReturnPoint point) {
    // Before Construct has run there is no controller, and the return point is dropped, not
    // remembered.
    if (rouletteCanvasWindowRewardPreviewElementController)
        rouletteCanvasWindowRewardPreviewElementController->SetRouletteReturnPoint(point);
}

void RouletteCanvasWindow::Show(bool immediately, Callback callback) {
    AnimatedCanvasWindow::Show(immediately, std::move(callback));
    HideFighterPreview();
}

void RouletteCanvasWindow::Hide(bool immediately, Callback callback) {
    AnimatedCanvasWindow::Hide(immediately, std::move(callback));
    HideFighterPreview();
}

void RouletteCanvasWindow::HideFighterPreview() {
    if (!canvasService) return;
    // The preview is hidden immediately, with no animation, and a null result is skipped.
    if (CanvasWindow* preview = canvasService->FindWindow(typeid(FighterPreviewCanvasWindow)))
        preview->Hide(true);
}

void RouletteCanvasWindow::OnCompleteRouletteSpin() {
    if (engine::Animator* a = animator.get()) a->Play(showRewardsAnimationName);
}

}  // namespace Brawnex::UI
