#pragma once
// One icon of the roulette reel: the reward it shows, the pin the arrow
// reacts to and the animation played when the reel stops on it. The reel
// makes icons from templates (RouletteRewardIconContainerControl); the reward
// previews use the same kinds to show the won reward.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "services/roulette/RouletteReward.h"

namespace Brawnex::UI {

class RouletteRewardIconController : public engine::MonoBehaviour {
public:
    engine::Transform* PinTransform() const { return pinTransform.get(); }
    const std::shared_ptr<Roulette::RouletteReward>& RouletteReward() const {
        return rouletteReward;
    }

    /// Stores the reward; the kinds also show it.
    virtual void SetReward(std::shared_ptr<Roulette::RouletteReward> reward);
    /// Plays the state named rewardSuccessAnimationName.
    void PlaySuccessAnimation();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("pinTransform", pinTransform);
        v("animator", animator);
        v("rewardSuccessAnimationName", rewardSuccessAnimationName);
    }

    engine::Ref<engine::Transform> pinTransform;
    engine::Ref<engine::Animator> animator;
    std::string rewardSuccessAnimationName = "Success";

protected:
    std::shared_ptr<Roulette::RouletteReward> rouletteReward;
};

}  // namespace Brawnex::UI
