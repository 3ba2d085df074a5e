#pragma once
// The roulette's reward after the spin: a won skin put on the 3D fighter
// preview (worn when the player selected it), a won currency's amount, and
// applying the reward, which closes the roulette and opens the screen named
// by the return point. Made by the canvas service at start-up; the roulette
// window, its reward-preview part and its panels receive it. Main thread only.

#include <memory>
#include <string>

#include "engine/di/Optional.h"
#include "services/roulette/RouletteReward.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinData.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/roulette/RouletteReturnPoint.h"

namespace Brawnex::UI {



class RouletteCanvasWindowRewardPreviewElementController : public CanvasWindowElementController {
public:
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;

    /// The wardrobe is optional (a scene without one previews no skin).
    void Construct(ICanvasService& canvasService, engine::Optional<Wardrobe> wardrobeService);

    void SetRouletteReturnPoint(RouletteReturnPoint point) { returnRoulettePoint = point; }
    RouletteReturnPoint ReturnRoulettePoint() const { return returnRoulettePoint; }
    void SetReward(std::shared_ptr<Roulette::RouletteReward> value) { reward = std::move(value); }
    const std::shared_ptr<Roulette::RouletteReward>& Reward() const { return reward; }
    /// The won skin is worn when the reward is applied.
    void SelectSkin() { wasSkinSelected = true; }
    bool WasSkinSelected() const { return wasSkinSelected; }

    void OnCompleteRouletteSpin() { HandleReward(); }
    /// A skin goes on the fighter preview; a currency amount becomes RewardCount.
    void HandleReward();
    /// Wears a selected skin, hides the roulette and opens the return point's screen.
    void ApplyReward();

    int RewardCount() const { return rewardCount; }

private:
    void RefreshSkinData();

    ICanvasService* canvasService = nullptr;
    std::shared_ptr<Wardrobe> wardrobeService;
    RouletteReturnPoint returnRoulettePoint = RouletteReturnPoint::None;
    bool wasSkinSelected = false;
    std::string lastSelectedSkinGroup;
    std::string lastSelectedSkinName;
    std::shared_ptr<Roulette::RouletteReward> reward;
    int rewardCount = 0;
};

}  // namespace Brawnex::UI
