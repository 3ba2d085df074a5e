/*
 * Keeps a shared reference to the icon's reward, and plays the success state only when an animator
 * is set.
 */
#include "ui/screens/roulette/RouletteRewardIconController.h"

namespace Brawnex::UI {

void RouletteRewardIconController::SetReward(std::shared_ptr<Roulette::RouletteReward> reward) {
    rouletteReward = std::move(reward);
}

void RouletteRewardIconController::PlaySuccessAnimation() {
    if (engine::Animator* a = animator.get()) a->Play(rewardSuccessAnimationName);
}

}  // namespace Brawnex::UI
