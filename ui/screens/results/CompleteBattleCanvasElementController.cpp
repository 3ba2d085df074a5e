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
    delayOpenWindowTween.Kill();
    if (isInitialized && battleService) battleService->OnBattleEnd().Unsubscribe(endHandle);
}

void CompleteBattleCanvasElementController::Construct(
    ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
    engine::Optional<ICameraController> cameraController,
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager,
    engine::Optional<Currency::ICurrencyService> currencyService,
    engine::Optional<ILocationsService> locationService,
    engine::Optional<IStatisticsService<StatisticsData>> statisticsService) {
    this->canvasService = &canvasService;
    this->battleService = std::move(battleService);
    this->cameraController = std::move(cameraController);
    this->uiSoundManager = std::move(uiSoundManager);
    this->currencyService = std::move(currencyService);
    this->locationService = std::move(locationService);
    this->statisticsService = std::move(statisticsService);
}

void CompleteBattleCanvasElementController::Initialize() {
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
    if (!OpensOn(context, result)) return;
    if (statisticsService) {
        StatisticsData data = statisticsService->StatisticsData();
        UpdateStatistics(data);
        statisticsService->SetStatisticsData(data);
    }
    hasBattleContext = true;
    isLevelCompleted = false;
    // The battle service counts the stage off right after this event.
    stagesCountRemaining = context.StagesCountRemaining() - 1;

    const GameResultCanvasWindow* window = Window();
    const float delay = window ? window->WindowOpenTimeDelay() : 0.0f;
    delayOpenWindowTween.Kill();
    delayOpenWindowTween = engine::Tween::DelayedCall(
        delay, [this] { OpenWindow(); }, true);
}

void CompleteBattleCanvasElementController::OpenWindow() {
    ITransitionController* transitions = canvasService->TransitionController();
    if (!transitions) return;
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    if (transitions->TryGetTransition(fade))
        fade->PlayDelayTransition(typeid(GameCanvasWindow), WindowType(), true, false, 0.0f, {});
}

GameResultCanvasWindow* CompleteBattleCanvasElementController::Window() const {
    return dynamic_cast<GameResultCanvasWindow*>(canvasService->GetWindow(WindowType()));
}

bool CompleteBattleCanvasElementController::IsTicketsEnough() const {
    return currencyService &&
           currencyService->GetCurrencyValue(Currency::CurrencyType::Tickets) > 0;
}

int CompleteBattleCanvasElementController::BattleCount() const {
    if (!statisticsService) return 0;
    const StatisticsData data = statisticsService->StatisticsData();
    return data.totalWins + data.totalLoses;
}

void CompleteBattleCanvasElementController::OnReturnToMainMenuButton(Callback callback,
                                                                     int rewardMultiplier) {
    if (isLevelCompleted) return;
    if (rewardMultiplier == DEFAULT_REWARD_MULTIPLIER) {
        // No interstitial can be shown: the return goes on at once.
        CompleteLevelWithCallback(DEFAULT_REWARD_MULTIPLIER, std::move(callback));
        return;
    }
    // The multiplied reward costs a ticket; a rewarded ad would stand in for
    // a missing one, and without one the window stays.
    if (!IsTicketsEnough()) return;
    currencyService->SubtractCurrencyValue({{Currency::CurrencyType::Tickets, 1.0f}});
    CompleteLevelWithCallback(rewardMultiplier, std::move(callback));
}

void CompleteBattleCanvasElementController::CompleteLevelWithCallback(int rewardMultiplier,
                                                                      Callback callback) {
    CompleteLevel(rewardMultiplier);
    if (callback) callback();
}

void CompleteBattleCanvasElementController::CompleteLevel(int rewardMultiplier) {
    isLevelCompleted = true;
    if (battleService)
        battleService->PlayerCharacterBattleResultsController().ReturnToMainMenuTransition(
            rewardMultiplier);
    PlaySound(SoundType::GemsSound);
    UnloadLocation();
    OnReturnToMainMenuWithTransition();
}

void CompleteBattleCanvasElementController::UnloadLocation() {
    if (cameraController) cameraController->ChangeCameraState(CameraStates::MenuScreens);
    if (locationService) locationService->UnloadScene();
}

void CompleteBattleCanvasElementController::OnReturnToMainMenuWithTransition() {
    PlayOverlayTransition(typeid(MainMenuCanvasWindow), true, {});
}

void CompleteBattleCanvasElementController::OnTransitionToGamePlaceWindow() {
    PlayOverlayTransition(typeid(GamePlaceResultCanvasWindow), false, [this] { UnloadLocation(); });
}

void CompleteBattleCanvasElementController::PlayOverlayTransition(std::type_index to,
                                                                  bool toImmediately,
                                                                  Callback callback) {
    ITransitionController* transitions = canvasService->TransitionController();
    TransitionOverlayCanvasWindowElementController* overlay = nullptr;
    if (transitions && transitions->TryGetTransition(overlay))
        overlay->PlayTransition(WindowType(), to, true, toImmediately, std::move(callback));
}

void CompleteBattleCanvasElementController::PlaySound(SoundType soundType) {
    if (uiSoundManager) uiSoundManager->PlaySound(soundType, false);
}

}  // namespace Brawnex::UI
