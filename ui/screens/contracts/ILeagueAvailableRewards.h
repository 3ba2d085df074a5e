#pragma once
// What the league window's slider controller tells the services: how many
// stage rewards of the current season the cups have reached and are not
// granted yet (0, with the error "Reward datas not loaded yet!", before it
// has loaded its record). The notifications remind the player of them.

namespace Brawnex::UI {

class ILeagueAvailableRewards {
public:
    virtual ~ILeagueAvailableRewards() = default;
    virtual int AvailableRewardsCount() const = 0;
};

}  // namespace Brawnex::UI
