#pragma once
// A reel icon of a skin reward: the drawn skin's portrait.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/screens/roulette/RouletteRewardIconController.h"

namespace Brawnex::UI {

class RouletteSkinRewardIconController : public RouletteRewardIconController {
public:
    /// Stores the reward; a skin reward also shows its skin's avatar, any
    /// other kind logs an error.
    void SetReward(std::shared_ptr<Roulette::RouletteReward> reward) override;

    template <class V>
    void Fields(V& v) {
        RouletteRewardIconController::Fields(v);
        v("skinImage", skinImage);
    }

    engine::Ref<engine::Image> skinImage;
};

}  // namespace Brawnex::UI
