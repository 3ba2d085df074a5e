#pragma once
// What the league window's slider controller tells the services and the
// menu: how many stage rewards of the current season the cups have reached
// and are not granted yet (0, with the error "Reward datas not loaded yet!",
// before it has loaded its record), how many reached ones the player has not
// seen, and the picture of the last one waiting. The notifications remind
// the player of them; the menu's league panel shows them.

#include <memory>

namespace engine {
class Sprite;
}

namespace Brawnex::UI {

class ILeagueAvailableRewards {
public:
    virtual ~ILeagueAvailableRewards() = default;
    virtual int AvailableRewardsCount() const = 0;
    virtual int UnseenRewardsCount() const { return 0; }
    /// The last waiting reward's picture (skins and weapons only) and its
    /// kind (a LeagueBattlePassRewardType value; 0 when none waits).
    virtual std::shared_ptr<engine::Sprite> GetLastAvailableRewardImage(int& rewardType) const {
        rewardType = 0;
        return nullptr;
    }
};

}  // namespace Brawnex::UI
