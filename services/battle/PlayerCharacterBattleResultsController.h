#pragma once
// The player's rewards of a battle: coins for the place and per kill, cups
// for the place, from the reward table of the player's league. Credited in
// EndBattle before anyone hears of the end (except in the tutorial match),
// cups capped at the top of the hidden league; on the way back to the menu
// the coins are replaced by a multiplied amount when the player paid for a
// multiplier. Bound single and eager behind ICharacterBattleResultController
// and handed to the battle service. Main thread only.

#include <tuple>

#include "services/battle/GameMode.h"
#include "services/battle/ICharacterBattleResultController.h"
#include "services/battle/MatchRewardScoreInfoInstaller.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueType.h"

namespace Brawnex {

namespace Currency {
class ICurrencyService;
}
namespace Services::Analytics {
class IAnalyticsService;
class GameAnalyticsResourceAnalyticsController;
}  // namespace Services::Analytics

class PlayerCharacterBattleResultsController final : public ICharacterBattleResultController {
public:
    using Contracts = std::tuple<ICharacterBattleResultController>;

    /// The least coin reward of the tutorial modes.
    static constexpr int MINIMAL_TUTORIAL_CURRENCIES_REWARD = 300;

    void Construct(MatchRewardScoreInfoInstaller::MatchRewardsInfo& matchRewardsInfo,
                   Currency::ICurrencyService& currencyService,
                   League::LeagueProgressInstaller::LeagueProgress& leagueProgress,
                   Services::Analytics::IAnalyticsService& analyticsService);

    int PlayerPlace() const override { return playerPlace; }
    int PlayerKills() const override { return playerKills; }
    int TotalCoinsReward() const override { return coinsReward; }
    int TotalCupsReward() const override { return cupsReward; }
    int TotalGemsReward() const override { return 0; }
    int CoinsByKill() const override;
    int CoinsByPlace() const override;
    int GemsByPlace() const override { return 0; }
    void InitializeStartMatch(IBattleContext& battleContext) override;
    void InitializeResults(Characters::ICharacterStatisticComponent* playerStatistic) override;
    void ReturnToMainMenuTransition(int rewardMultiplier) override;

    League::LeagueType::Type CurrentLeague() const { return currentLeague; }
    /// The cup cap last applied.
    int MaxCupsValue() const { return maxCupsValue; }

private:
    League::LeagueType::Type GetLeagueTypeByCupsCount(int cups) const;
    int GetPlayerPlace() const;
    /// False in the tutorial match: nothing is credited at its end.
    bool IsCanAddCurrency() const { return gameMode != GameMode::TutorialMatch; }
    /// The kill table's coins; 0 when the table or the entry is missing.
    int CoinsPerKill() const;

    MatchRewardScoreInfoInstaller::MatchRewardsInfo* battleRewardScoreInfo = nullptr;
    Currency::ICurrencyService* currencyService = nullptr;
    League::LeagueProgressInstaller::LeagueProgress* leagueProgress = nullptr;
    Services::Analytics::GameAnalyticsResourceAnalyticsController*
        gameAnalyticsResourceAnalyticsController = nullptr;

    /// Set only while InitializeResults runs: the fighter may be gone by any later read.
    Characters::ICharacterStatisticComponent* playerStatisticComponent = nullptr;
    /// The mode of the battle begun last; the context itself may be gone by
    /// the time the player leaves the result screen.
    GameMode gameMode = GameMode::DeathMatch;
    const BattleRewardScoreInfo* currentLeagueScoreInfo = nullptr;
    League::LeagueType::Type currentLeague = League::LeagueType::Type::None;
    int playerPlace = 0;
    int playerKills = 0;
    int coinsReward = 0;
    int cupsReward = 0;
    /// The coins of this battle now on the balance: what InitializeResults
    /// added, then what the return to the menu left.
    int creditedCoins = 0;
    int maxCupsValue = 0;
};

}  // namespace Brawnex
