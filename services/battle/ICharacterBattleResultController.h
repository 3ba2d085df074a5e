#pragma once
// The player's results and rewards of a battle. The battle service starts it
// with the context at BeginBattle and hands it the player's statistic first
// thing in EndBattle; the result windows read its figures.

namespace Brawnex::Characters {
class ICharacterStatisticComponent;
}

namespace Brawnex {

class IBattleContext;

class ICharacterBattleResultController {
public:
    static constexpr int DEFAULT_REWARD_MULTIPLIER = 1;

    virtual ~ICharacterBattleResultController() = default;

    virtual int PlayerPlace() const = 0;
    virtual int PlayerKills() const = 0;
    virtual int TotalCoinsReward() const = 0;
    virtual int TotalCupsReward() const = 0;
    virtual int TotalGemsReward() const = 0;
    virtual int CoinsByKill() const = 0;
    virtual int CoinsByPlace() const = 0;
    virtual int GemsByPlace() const = 0;
    virtual void InitializeStartMatch(IBattleContext& battleContext) = 0;
    /// `playerStatistic` is null when the player's fighter is gone.
    virtual void InitializeResults(Characters::ICharacterStatisticComponent* playerStatistic) = 0;
    virtual void ReturnToMainMenuTransition(int rewardMultiplier) = 0;
};

}  // namespace Brawnex
