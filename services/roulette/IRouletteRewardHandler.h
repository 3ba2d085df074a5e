#pragma once
// Grants a drawn roulette reward of one class. The roulette window picks the
// handler by the reward's class.

namespace Brawnex::Roulette {

template <class TReward>
class IRouletteRewardHandler {
public:
    virtual ~IRouletteRewardHandler() = default;
    virtual void HandleReward(TReward& reward) = 0;
};

}  // namespace Brawnex::Roulette
