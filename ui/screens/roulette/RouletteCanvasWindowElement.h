#pragma once
// The roulette window's reel part: when the window begins to show it has the
// controller draw (and grant) the reward and start the reel around it.

#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"
#include "ui/screens/roulette/RouletteRewardIconContainerControl.h"

namespace Brawnex::UI {

class RouletteCanvasWindowElement : public CanvasWindowElement {
public:
    void Construct(RouletteCanvasWindowElementController& controller) {
        rouletteCanvasWindowElementController = &controller;
    }

    void OnCanvasWindowShowBegin() override {
        if (!rouletteCanvasWindowElementController) return;
        rouletteCanvasWindowElementController->GenerateReward();
        if (RouletteRewardIconContainerControl* reel = rewardIconContainerControl.get())
            rouletteCanvasWindowElementController->RefreshSkinList(*reel);
    }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("rewardIconContainerControl", rewardIconContainerControl);
    }

    engine::Ref<RouletteRewardIconContainerControl> rewardIconContainerControl;

private:
    RouletteCanvasWindowElementController* rouletteCanvasWindowElementController = nullptr;
};

}  // namespace Brawnex::UI
