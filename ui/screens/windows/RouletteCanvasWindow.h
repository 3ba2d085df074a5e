#pragma once
// The roulette screen: it keeps the fighter preview hidden while it shows and
// hides, and plays its show-rewards animation when the spin completes. Its
// parts (ui/screens/roulette/) start the reel and show the won reward; whoever
// opens it sets the roulette type on its element controller and the return
// point (SetRouletteClosePath) first.

#include <string>

#include "engine/core/Event.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElementController.h"

namespace Brawnex::UI {



class RouletteCanvasWindow : public AnimatedCanvasWindow {
public:
    void Construct(ICanvasService& canvasService,
                   RouletteCanvasWindowElementController& elementController,
                   RouletteCanvasWindowRewardPreviewElementController& rewardPreviewController);

    void SetRouletteClosePath(RouletteReturnPoint point);
    void Show(bool immediately, Callback callback = {}) override;
    void Hide(bool immediately, Callback callback = {}) override;
    void OnDestroy() override;

    RouletteCanvasWindowElementController* GetRouletteCanvasWindowElementController() const {
        return rouletteCanvasWindowElementController;
    }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("showRewardsAnimationName", showRewardsAnimationName);
    }

    std::string showRewardsAnimationName = "ShowRewards";

private:
    void HideFighterPreview();
    void OnCompleteRouletteSpin();

    ICanvasService* canvasService = nullptr;
    RouletteCanvasWindowElementController* rouletteCanvasWindowElementController = nullptr;
    RouletteCanvasWindowRewardPreviewElementController* rouletteCanvasWindowRewardPreviewElementController =
        nullptr;
    engine::EventHandle spinSubscription_;
};

}  // namespace Brawnex::UI
