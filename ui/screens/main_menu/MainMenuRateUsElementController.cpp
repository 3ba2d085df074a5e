/*
 * Decides when to ask the player for a rating and handles the answer. Each battle end compares the
 * fight count and league with two one-time conditions and may raise shouldShowRateUs_.
 * TrySendRating lowers it again and opens the rating page for a good score. The one-time marks
 * live in rateUsSaveData and are stored through the preference manager.
 */
#include "ui/screens/main_menu/MainMenuRateUsElementController.h"

#include "engine/core/Application.h"
#include "engine/platform/UrlOpener.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"
#include "ui/screens/main_menu/RateUsSettings.h"

namespace Brawnex::UI {

// The battle-end handler holds a bare this and must not outlive the object.
MainMenuRateUsElementController::~MainMenuRateUsElementController() {
    if (battleService) battleService->OnBattleEnd().Unsubscribe(battleEnd_);
}

void MainMenuRateUsElementController::Construct(
    engine::Optional<IBattleService> battle, engine::Optional<Currency::ICurrencyService> currency,
    engine::Optional<LeagueProgress> league,
    engine::Optional<Services::IPreferenceManager> preferences,
    engine::Optional<StatisticsService> statistics) {
    // Only plain pointers are kept, so the services must outlive this controller, battleService
    // above all as the destructor still uses it.
    battleService = battle.Get().get();
    currencyService = currency.Get().get();
    leagueProgress = league.Get().get();
    preferenceManager = preferences.Get().get();
    statisticsService = statistics.Get().get();
    if (battleService)
        battleEnd_ = battleService->OnBattleEnd().Subscribe(
            [this](IBattleContext& context, BattleResult, BattleEndReason) {
                OnBattleEnd(context.GameMode() == GameMode::TutorialMatch);
            });
    // Saved data replaces the current object only when a load succeeds; otherwise the existing one
    // stays in use.
    if (preferenceManager)
        if (auto loaded = preferenceManager->LoadValue<RateUsSaveData>()) rateUsSaveData = loaded;
}

bool MainMenuRateUsElementController::IsSteelLeague() const {
    if (!leagueProgress || !currencyService) return false;
    // Matches this league exactly: a player already above it does not count.
    return leagueProgress->GetLeagueTypeByCups(
               currencyService->GetCurrencyValue(Currency::CurrencyType::Cups)) == STEEL_LEAGUE;
}

// Wins plus losses, so 3 and 2 give 5; without statistics it is 0.
int MainMenuRateUsElementController::FightCount() const {
    if (!statisticsService) return 0;
    const Brawnex::StatisticsData data = statisticsService->StatisticsData();
    return data.totalWins + data.totalLoses;
}

// Each condition fires once, as its mark is set when the request is raised, not when the popup is
// shown. Both can fire after the same battle and still make one request.
void MainMenuRateUsElementController::OnBattleEnd(bool isTutorialMatch) {
    const int fights = FightCount();
    RateUsSaveData& data = *rateUsSaveData;
    if (!isTutorialMatch && !data.WasShownOnFirstFightsAfterTurorial &&
        fights >= NEEDED_FIGHT_COUNT) {
        shouldShowRateUs_ = true;
        data.WasShownOnFirstFightsAfterTurorial = true;
    }
    if (IsSteelLeague() && !data.WasShownOnFirstFightsIntoSteelLeague &&
        fights >= NEEDED_FIGHT_COUNT) {
        shouldShowRateUs_ = true;
        data.WasShownOnFirstFightsIntoSteelLeague = true;
    }
    Save();
}

std::string MainMenuRateUsElementController::ANDROID_RATING_URI() {
    const RateUsSettings* settings = RateUsSettings::Instance();
    // Without a settings instance the format falls back to the default of a fresh RateUsSettings.
    const std::string format = settings ? settings->ratingUri : RateUsSettings().ratingUri;
    return Module::General::SafeStringFormat(format, engine::Application::identifier());
}

bool MainMenuRateUsElementController::TrySendRating() {
    // Lowered before the score is checked, so a low rating also uses up the request.
    shouldShowRateUs_ = false;
    if (rating < GOOD_RATING) return false;
    engine::UrlOpener::Open(ANDROID_RATING_URI());
    // A player who has rated well is not asked again on reaching the steel league.
    rateUsSaveData->WasShownOnFirstFightsIntoSteelLeague = true;
    Save();
    return true;
}

void MainMenuRateUsElementController::Save() {
    // Without a preference manager the marks last only as long as this object.
    if (preferenceManager) preferenceManager->SaveValue(rateUsSaveData);
}

}  // namespace Brawnex::UI
