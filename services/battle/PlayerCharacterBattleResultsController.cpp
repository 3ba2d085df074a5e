/*
 * Turns the player's place and kills into coins and cups and books them through the currency
 * service. InitializeStartMatch clears the figures and remembers the mode, InitializeResults
 * computes and credits them, and ReturnToMainMenuTransition may later swap the credited coins for
 * another amount. The three must run in that order for each battle, because they share the mode,
 * coinsReward and creditedCoins. The window getters read the same fields, so they show zeros until
 * the results are in.
 */
#include "services/battle/PlayerCharacterBattleResultsController.h"

#include <cmath>

#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "engine/log/Debug.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"
#include "services/economy/ICurrencyService.h"

namespace Brawnex {

using Currency::CurrencyType;
using Module::General::SafeStringFormat;

void PlayerCharacterBattleResultsController::Construct(
    MatchRewardScoreInfoInstaller::MatchRewardsInfo& matchRewardsInfo,
    Currency::ICurrencyService& currencies,
    League::LeagueProgressInstaller::LeagueProgress& leagues,
    Services::Analytics::IAnalyticsService& analyticsService) {
    battleRewardScoreInfo = &matchRewardsInfo;
    currencyService = &currencies;
    leagueProgress = &leagues;
    // The only dependency kept as a pointer that is tested before each use; without it, rewards
    // are still credited and just the analytics event is dropped.
    gameAnalyticsResourceAnalyticsController = analyticsService.GetAnalyticsController<
        Services::Analytics::GameAnalyticsResourceAnalyticsController>();
}

int PlayerCharacterBattleResultsController::CoinsPerKill() const {
    int coins = 0;
    if (currentLeagueScoreInfo)
        currentLeagueScoreInfo->CurrenciesByKill().TryGetValue(CurrencyType::Coins, coins);
    return coins;
}

int PlayerCharacterBattleResultsController::CoinsByKill() const {
    return PlayerKills() * CoinsPerKill();
}

// Uses the stored place and table, so it is meaningful only after InitializeResults has set both.
int PlayerCharacterBattleResultsController::CoinsByPlace() const {
    return currentLeagueScoreInfo
               ? currentLeagueScoreInfo->GetCurrencyByPlace(playerPlace, CurrencyType::Coins)
               : 0;
}

League::LeagueType::Type PlayerCharacterBattleResultsController::GetLeagueTypeByCupsCount(
    int cups) const {
    return leagueProgress->GetLeagueTypeByCups(static_cast<float>(cups));
}

// Must be called while playerStatisticComponent is set; otherwise the place is 0.
int PlayerCharacterBattleResultsController::GetPlayerPlace() const {
    return playerStatisticComponent ? playerStatisticComponent->BattlePlace() : 0;
}

// Clearing creditedCoins matters most: a leftover from the previous battle would be subtracted
// from the balance on the next return to the menu.
void PlayerCharacterBattleResultsController::InitializeStartMatch(IBattleContext& battleContext) {
    gameMode = battleContext.GameMode();
    playerPlace = 0;
    playerKills = 0;
    coinsReward = 0;
    cupsReward = 0;
    creditedCoins = 0;
}

// On either early return the rewards keep the zeros set at the start of the match, and the battle
// can still end.
void PlayerCharacterBattleResultsController::InitializeResults(
    Characters::ICharacterStatisticComponent* playerStatistic) {
    if (!currencyService || !leagueProgress || !battleRewardScoreInfo) {
        engine::Debug::LogError(
            "PlayerCharacterBattleResultsController is not constructed; the battle gives no "
            "rewards");
        return;
    }
    if (!playerStatistic) {
        engine::Debug::LogError(
            "The player's fighter has no statistic component; the battle gives no rewards");
        return;
    }
    playerStatisticComponent = playerStatistic;

    // Cups are read before this battle's cups are added, so the reward comes from the league the
    // player fought in, not one just reached. The fraction is dropped: 99.7 counts as 99.
    const int cups =
        static_cast<int>(std::trunc(currencyService->GetCurrencyValue(CurrencyType::Cups)));
    currentLeague = GetLeagueTypeByCupsCount(cups);
    currentLeagueScoreInfo = battleRewardScoreInfo->Find(currentLeague);
    // A settings fault must not stop the battle from ending: it counts as no reward.
    if (!currentLeagueScoreInfo)
        engine::Debug::LogError(SafeStringFormat(
            "MatchRewardsInfo has no battle rewards for league {0}; the battle gives no coins or "
            "cups for it",
            engine::EnumName(currentLeague)));
    else if (!currentLeagueScoreInfo->CurrenciesByKill().ContainsKey(CurrencyType::Coins))
        engine::Debug::LogError(SafeStringFormat(
            "The battle rewards of league {0} have no Coins per kill; kills give no coins",
            engine::EnumName(currentLeague)));

    // Place and kills must be stored before the sums below, since CoinsByPlace and CoinsByKill
    // read these fields.
    playerPlace = GetPlayerPlace();
    playerKills = playerStatistic->Kills();
    playerStatisticComponent = nullptr;

    // With 20 coins for the place and 3 kills at 5 each, this gives 35. In TutorialDeathMatch the
    // total is then raised to 300, so there it can exceed the sum of CoinsByPlace and CoinsByKill.
    coinsReward = CoinsByPlace() + CoinsByKill();
    if (gameMode == GameMode::TutorialDeathMatch &&
        coinsReward < MINIMAL_TUTORIAL_CURRENCIES_REWARD)
        coinsReward = MINIMAL_TUTORIAL_CURRENCIES_REWARD;
    cupsReward = currentLeagueScoreInfo
                     ? currentLeagueScoreInfo->GetCurrencyByPlace(playerPlace, CurrencyType::Cups)
                     : 0;

    creditedCoins = 0;
    // After a tutorial match the computed rewards stay readable but the balance is untouched, and
    // creditedCoins stays 0 for the return to the menu.
    if (!IsCanAddCurrency()) return;
    currencyService->AddCurrencyValue({{CurrencyType::Coins, static_cast<float>(coinsReward)}});
    currencyService->AddCurrencyValue({{CurrencyType::Cups, static_cast<float>(cupsReward)}});
    creditedCoins = coinsReward;

    // The cap is applied after the credit: with a maximum of 1000, 990 cups plus 30 become 1020
    // and are set back to 1000. cupsReward still reports 30.
    maxCupsValue = leagueProgress->HiddenLeagueData().LeagueScoreMaxValue();
    if (currencyService->GetCurrencyValue(CurrencyType::Cups) > static_cast<float>(maxCupsValue))
        currencyService->SetCurrencyValue({{CurrencyType::Cups, static_cast<float>(maxCupsValue)}});
}

// For a battle that credited 50 coins, a multiplier of 2 takes back 50 and adds 100; a further
// call with 3 takes back 100 and adds 150. A multiplier of 1 or less leaves the balance alone,
// except after a tutorial match.
void PlayerCharacterBattleResultsController::ReturnToMainMenuTransition(int rewardMultiplier) {
    if (!currencyService) {
        engine::Debug::LogError(
            "PlayerCharacterBattleResultsController is not constructed; no reward is changed");
        return;
    }
    // Leaves the gem balance as it is, but CurrencyService still records a transaction of 0 and
    // raises its change event for Gems.
    currencyService->AddCurrencyValue({{CurrencyType::Gems, 0.0f}});

    const bool tutorialMatch = gameMode == GameMode::TutorialMatch;
    if (rewardMultiplier <= DEFAULT_REWARD_MULTIPLIER && !tutorialMatch) {
        if (coinsReward > 0 && gameAnalyticsResourceAnalyticsController)
            gameAnalyticsResourceAnalyticsController->SendEventWinInBattlePurchase(false,
                                                                                   coinsReward);
        return;
    }

    // Multiplies the original reward, not creditedCoins, so repeated calls do not compound. After
    // a tutorial match with no coins earned, 0 is raised to 300.
    int newAmount = rewardMultiplier * coinsReward;
    if (tutorialMatch && newAmount < MINIMAL_TUTORIAL_CURRENCIES_REWARD)
        newAmount = MINIMAL_TUTORIAL_CURRENCIES_REWARD;
    // Only what this battle put on the balance is taken back: nothing after
    // the tutorial match, and a second return swaps the same amount again.
    currencyService->SubtractCurrencyValue(
        {{CurrencyType::Coins, static_cast<float>(creditedCoins)}});
    currencyService->AddCurrencyValue({{CurrencyType::Coins, static_cast<float>(newAmount)}});
    creditedCoins = newAmount;
    if (coinsReward > 0 && gameAnalyticsResourceAnalyticsController)
        gameAnalyticsResourceAnalyticsController->SendEventWinInBattlePurchase(true, newAmount);
}

}  // namespace Brawnex
