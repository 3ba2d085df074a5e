/*
 * Takes a finished battle from its end event to the result window, and from there back to the
 * menu. OnGetBattleContext filters the event through OpensOn, updates the statistics and opens the
 * window after a delay. A button then leads through an optional interstitial, a ticket or a
 * rewarded ad to CompleteLevel, which passes on the multiplier, unloads the location and starts
 * the menu transition. isLevelCompleted ties these together: it is cleared for each accepted
 * battle and allows one return from it.
 */
#include "ui/screens/results/CompleteBattleCanvasElementController.h"

#include "engine/log/Debug.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/ICharacterBattleResultController.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/framework/windows/GameResultCanvasWindow.h"
#include "ui/screens/windows/GamePlaceResultCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

CompleteBattleCanvasElementController::~CompleteBattleCanvasElementController() {
    // Both the timer and the battle handler capture this, so they are removed before the object
    // goes.
    delayOpenWindowTween.Kill();
    if (isInitialized && battleService) battleService->OnBattleEnd().Unsubscribe(endHandle);
}

void CompleteBattleCanvasElementController::Construct(
    ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
    engine::Optional<ICameraController> cameraController,
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager,
    engine::Optional<Currency::ICurrencyService> currencyService,
    engine::Optional<ILocationsService> locationService,
    engine::Optional<IStatisticsService<StatisticsData>> statisticsService,
    engine::Optional<Services::Ads::IAdsService> adsService,
    engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings) {
    // The parameters have the fields' names, so this-> marks the field and the bare name is the
    // argument.
    this->canvasService = &canvasService;
    this->battleService = std::move(battleService);
    this->cameraController = std::move(cameraController);
    this->uiSoundManager = std::move(uiSoundManager);
    this->currencyService = std::move(currencyService);
    this->locationService = std::move(locationService);
    this->statisticsService = std::move(statisticsService);
    this->adsService = std::move(adsService);
    this->adsPlacementsSettings = std::move(adsPlacementsSettings);
}

void CompleteBattleCanvasElementController::Initialize() {
    // Without a battle service isInitialized stays false, so a later call can still subscribe once
    // Construct has supplied one.
    if (isInitialized || !battleService) return;
    isInitialized = true;
    endHandle = battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext& context, BattleResult result, BattleEndReason reason) {
            OnGetBattleContext(context, result, reason);
        });
}

void CompleteBattleCanvasElementController::OnGetBattleContext(IBattleContext& context,
                                                               BattleResult result,
                                                               BattleEndReason /*reason*/) {
    // Decides whether this controller's window answers this result; if not, the statistics and the
    // state of the previous battle stay untouched.
    if (!OpensOn(context, result)) return;
    if (statisticsService) {
        // Works on a local copy, so the changes count only once SetStatisticsData has stored them.
        // That happens before the window opens, so BattleCount later reads the updated totals.
        StatisticsData data = statisticsService->StatisticsData();
        UpdateStatistics(data);
        statisticsService->SetStatisticsData(data);
    }
    hasBattleContext = true;
    gameMode = context.GameMode();
    // Makes the buttons work again for this battle; without it the guard from the previous return
    // would block them.
    isLevelCompleted = false;
    // The battle service counts the stage off right after this event.
    stagesCountRemaining = context.StagesCountRemaining() - 1;

    const GameResultCanvasWindow* window = Window();
    // If the window is not available, its opening is still scheduled, with no delay.
    const float delay = window ? window->WindowOpenTimeDelay() : 0.0f;
    // Only the latest battle's opening may be pending.
    delayOpenWindowTween.Kill();
    delayOpenWindowTween = engine::Tween::DelayedCall(
        delay, [this] { OpenWindow(); }, true);
}

void CompleteBattleCanvasElementController::OpenWindow() {
    ITransitionController* transitions = canvasService->TransitionController();
    if (!transitions) return;
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    // fade is filled in by TryGetTransition and used only if that succeeds; otherwise the window
    // does not open.
    if (transitions->TryGetTransition(fade))
        fade->PlayDelayTransition(typeid(GameCanvasWindow), WindowType(), true, false, 0.0f, {});
}

GameResultCanvasWindow* CompleteBattleCanvasElementController::Window() const {
    // Null both when no window is registered under the type and when it is not a result window.
    return dynamic_cast<GameResultCanvasWindow*>(canvasService->GetWindow(WindowType()));
}

bool CompleteBattleCanvasElementController::IsTicketsEnough() const {
    return currencyService &&
           currencyService->GetCurrencyValue(Currency::CurrencyType::Tickets) > 0;
}

int CompleteBattleCanvasElementController::BattleCount() const {
    // Without statistics the count is 0, as for a new player.
    if (!statisticsService) return 0;
    const StatisticsData data = statisticsService->StatisticsData();
    return data.totalWins + data.totalLoses;
}

void CompleteBattleCanvasElementController::OnReturnToMainMenuButton(Callback callback,
                                                                     int rewardMultiplier) {
    // Stops a click that comes after the return has begun, before it can spend another ticket or
    // start another ad.
    if (isLevelCompleted) return;
    if (rewardMultiplier == DEFAULT_REWARD_MULTIPLIER)
        ReturnWithPossibleInterstitial(std::move(callback));
    else
        ReturnWithRewardedPrice(std::move(callback), rewardMultiplier);
}

// Takes a pointer to one of the settings' getters, so a caller names the placement and the check
// for missing settings stays here. The result is then an empty string.
std::string CompleteBattleCanvasElementController::Placement(
    const std::string& (Services::Ads::AdsPlacementsSettings::*key)() const) const {
    return adsPlacementsSettings ? ((*adsPlacementsSettings).*key)() : std::string();
}

void CompleteBattleCanvasElementController::ReturnWithPossibleInterstitial(Callback callback) {
    using Services::Ads::AdType;
    const bool tutorial =
        gameMode == GameMode::TutorialMatch || gameMode == GameMode::TutorialDeathMatch;
    // The comparison is strict: a player whose count equals MINIMUM_BATTLES_WITHOUT_AD still
    // returns without an ad, and the next battle is the first that may show one.
    if (adsService && !tutorial && BattleCount() > MINIMUM_BATTLES_WITHOUT_AD) {
        // With no ad ready the service calls back (false) and also answers
        // false: the guard in CompleteLevelWithCallback keeps it to one return.
        const bool shown = adsService->TryShowAd(
            AdType::Interstitial,
            [this, callback](bool) { CompleteLevelWithCallback(DEFAULT_REWARD_MULTIPLIER, callback); },
            Placement(&Services::Ads::AdsPlacementsSettings::ReturnInMainMenuPlacementKey));
        // With an ad on screen the return waits for the ad's callback.
        if (shown) return;
    }
    CompleteLevelWithCallback(DEFAULT_REWARD_MULTIPLIER, std::move(callback));
}

void CompleteBattleCanvasElementController::ReturnWithRewardedPrice(Callback callback,
                                                                    int rewardMultiplier) {
    // Tickets go first: a player who has one is not shown an ad.
    if (IsTicketsEnough()) {
        currencyService->SubtractCurrencyValue({{Currency::CurrencyType::Tickets, 1.0f}});
        CompleteLevelWithCallback(rewardMultiplier, std::move(callback));
        return;
    }
    // Without a ticket only a watched ad pays; otherwise the window stays.
    if (!adsService) return;
    // An ad that was not watched leaves isLevelCompleted false and skips the callback, so the
    // buttons stay on and either one can be chosen again.
    adsService->TryShowAd(
        Services::Ads::AdType::Rewarded,
        [this, callback, rewardMultiplier](bool watched) {
            if (watched) CompleteLevelWithCallback(rewardMultiplier, callback);
        },
        Placement(&Services::Ads::AdsPlacementsSettings::VictoryRewardPlacementKey));
}

void CompleteBattleCanvasElementController::CompleteLevelWithCallback(int rewardMultiplier,
                                                                      Callback callback) {
    // An ad callback and the direct path may both arrive here; the first one completes the level
    // and the second is dropped along with its callback.
    if (isLevelCompleted) return;
    CompleteLevel(rewardMultiplier);
    if (callback) callback();
}

void CompleteBattleCanvasElementController::CompleteLevel(int rewardMultiplier) {
    // Set before the calls below, so that anything they trigger already finds the level completed.
    isLevelCompleted = true;
    if (battleService)
        battleService->PlayerCharacterBattleResultsController().ReturnToMainMenuTransition(
            rewardMultiplier);
    PlaySound(SoundType::GemsSound);
    // Unloaded before the menu transition is started, unlike in OnTransitionToGamePlaceWindow,
    // where the transition's callback does it.
    UnloadLocation();
    OnReturnToMainMenuWithTransition();
}

void CompleteBattleCanvasElementController::UnloadLocation() {
    // The camera switches to its menu state before the scene is unloaded.
    if (cameraController) cameraController->ChangeCameraState(CameraStates::MenuScreens);
    if (locationService) locationService->UnloadScene();
}

void CompleteBattleCanvasElementController::OnReturnToMainMenuWithTransition() {
    PlayOverlayTransition(typeid(MainMenuCanvasWindow), true, {});
}

// Changes windows without completing the level: no multiplier is passed on and isLevelCompleted
// stays as it was.
void CompleteBattleCanvasElementController::OnTransitionToGamePlaceWindow() {
    PlayOverlayTransition(typeid(GamePlaceResultCanvasWindow), false, [this] { UnloadLocation(); });
}

void CompleteBattleCanvasElementController::PlayOverlayTransition(std::type_index to,
                                                                  bool toImmediately,
                                                                  Callback callback) {
    ITransitionController* transitions = canvasService->TransitionController();
    TransitionOverlayCanvasWindowElementController* overlay = nullptr;
    // Without an overlay transition the window stays and the callback is not run, so work that
    // must happen in any case does not belong in it.
    if (transitions && transitions->TryGetTransition(overlay))
        overlay->PlayTransition(WindowType(), to, true, toImmediately, std::move(callback));
}

void CompleteBattleCanvasElementController::PlaySound(SoundType soundType) {
    if (uiSoundManager) uiSoundManager->PlaySound(soundType, false);
}

}  // namespace Brawnex::UI
