/*
 * Joins the two pretended searches into one battle start. ClearSearchPlayerProgress subscribes to
 * the counter and map controllers and has to run before their searches end, or their completions
 * go unheard. Each completion sets its flag and tries StartMatch, which goes on only when both are
 * set, in whichever order they came. A delay, PlayTransition and StartGame follow, and the battle
 * is left begun but paused. The context that StartGame begins is the last one made by the creator,
 * normally through CreateBattleContext.
 */
#include "ui/screens/battle/WaitingForPlayersCanvasController.h"

#include "analytics/contracts/IGameplayAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattlePauseReason.h"
#include "services/battle/IBattleContext.h"
#include "services/time/Scheduler.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"
#include "ui/framework/windows/StartBattleTimerCanvasWindow.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"

namespace Brawnex::UI {

using Services::Analytics::IGameplayAnalyticsController;

void WaitingForPlayersCanvasController::Construct(
    engine::Optional<ILocationsService> locations, ICanvasService& canvas,
    engine::Optional<IBattleService> battle, engine::Optional<ItemStock> itemStock,
    engine::Optional<Services::Analytics::IAnalyticsService> analytics,
    engine::Optional<ICameraController> camera, PlayerCounterCanvasWindowElementController& counter,
    MapSearchingCanvasWindowElementController& maps) {
    locationsService = locations.Get().get();
    canvasService = &canvas;
    battleService = battle.Get().get();
    itemStockService = itemStock.Get().get();
    cameraController = camera.Get().get();
    playerCounterCanvasController = &counter;
    mapSearchingCanvasController = &maps;
    analyticsService = analytics.Get().get();
}

// Returns the cached creator, or null without a battle service or a registered creator. A null
// result isn't kept as final: the next call looks again.
BattleContextCreatorController* WaitingForPlayersCanvasController::Creator() {
    // Looked up on first use, so that a scene without them builds the window silently.
    if (!battleContextCreatorController && battleService)
        battleContextCreatorController =
            battleService->GetBattleController<BattleContextCreatorController>();
    return battleContextCreatorController;
}

WaitingForPlayersCanvasController::~WaitingForPlayersCanvasController() {
    // A delayed PlayTransition may still be waiting for this object; it must not run once the
    // controller is gone.
    Services::Scheduler::UnscheduleAllMethodForTarget(this);
}

IBattleContext* WaitingForPlayersCanvasController::BattleContext() const {
    // Reads the battle service's own context, whereas StartGame hands over the creator's
    // LastBattleContext.
    return battleService ? battleService->BattleContext() : nullptr;
}

void WaitingForPlayersCanvasController::CreateBattleContext(int playersCount,
                                                            LocationTypes locationType,
                                                            GameMode gameMode) {
    // Creator() also fills the member used on the next line, so this check can't be dropped or
    // moved below it.
    if (!Creator()) return;
    battleContextCreatorController->GenerateBattleContext(playersCount, locationType, gameMode);
    // Other modes leave the arena list alone, and without a creator neither step runs.
    if (gameMode == GameMode::DeathMatch && locationsService) locationsService->RemoveLocationFromList();
}

void WaitingForPlayersCanvasController::ClearSearchPlayerProgress() {
    // Both flags are cleared together, so a result from an earlier search can't count towards the
    // new one.
    isCompleteSearchingFighters = false;
    isCompleteSearchingLocation = false;
    // Assigning replaces any earlier handler, so calling this twice still leaves one subscription
    // per controller.
    playerCounterCanvasController->OnCompleteSearchingFighters = [this] {
        OnCompleteSearchingFighters();
    };
    mapSearchingCanvasController->OnCompleteSearchingLocation = [this] {
        OnCompleteSearchingLocation();
    };
}

// The tutorial's search and second-battle reports belong to the tutorial
// analytics, which have no such events yet: both stay silent.
void WaitingForPlayersCanvasController::SendTutorialEventSearchingForPlayers() {}
void WaitingForPlayersCanvasController::SendTutorialEventSecondBattleStart() {}

void WaitingForPlayersCanvasController::OnCompleteSearchingFighters() {
    isCompleteSearchingFighters = true;
    StartMatch();
}

void WaitingForPlayersCanvasController::OnCompleteSearchingLocation() {
    isCompleteSearchingLocation = true;
    StartMatch();
}

void WaitingForPlayersCanvasController::StartMatch() {
    // The first search to finish returns here. If the fighters are done after 2 s and the arena
    // after 4 s, the match goes on at 4 s.
    if (!isCompleteSearchingFighters || !isCompleteSearchingLocation) return;
    // Not from inside the event being raised: the handlers are dropped later.
    playerCounterCanvasController->OnCompleteSearchingFighters = nullptr;
    mapSearchingCanvasController->OnCompleteSearchingLocation = nullptr;
    // Scheduled with this object as the target, which is what lets the destructor cancel it.
    Services::Scheduler::CallMethodWithDelay(this, &WaitingForPlayersCanvasController::PlayTransition,
                                   static_cast<float>(ONE_SECONDS), false);
}

void WaitingForPlayersCanvasController::PlayTransition() {
    ITransitionController* transitions = canvasService->TransitionController();
    if (!transitions) {
        engine::Debug::LogError("No transition controller: the battle starts without the overlay.");
        // The overlay is only decoration, so the battle starts directly without it.
        StartGame();
        return;
    }
    // StartGame is handed over as the callback instead of being called here, so the battle begins
    // when the transition runs it.
    transitions->PlayTransition<TransitionOverlayCanvasWindowElementController,
                                WaitingForPlayersCanvasWindow, StartBattleTimerCanvasWindow>(
        true, false, [this] { StartGame(); });
}

void WaitingForPlayersCanvasController::StartGame() {
    // The Creator() call matters beyond the check: it fills battleContextCreatorController, which
    // is used directly below.
    if (!battleService || !Creator()) {
        engine::Debug::LogError("No battle service: the match search cannot begin a battle.");
        return;
    }
    battleService->BeginBattle(battleContextCreatorController->LastBattleContext());
    // Follows BeginBattle at once, since there has to be a battle to pause. StartGame doesn't lift
    // the pause itself.
    battleService->PauseBattle(BattlePauseReason::LoadingFighters);
    if (cameraController) cameraController->ChangeCameraState(CameraStates::Gameplay);
    // Looked up at the first battle and then kept. Without analytics the battle still starts and
    // only the event is left out.
    if (!gameplayAnalyticsController && analyticsService)
        gameplayAnalyticsController =
            analyticsService->GetAnalyticsController<IGameplayAnalyticsController>();
    if (gameplayAnalyticsController) gameplayAnalyticsController->SendEventBeginBattle();
}

// Takes one charge from the equipped item and tells whether it did: 3 charges become 2 and the
// result is true. Without a stock service, without an item, or with an item whose charges aren't
// countable, it changes nothing and returns false.
bool WaitingForPlayersCanvasController::TryWasteEquippedItem() {
    if (!itemStockService) return false;
    const Items::ItemData* item = itemStockService->GetPlayerItemData();
    if (!item || item->ChargesCountableType() != Items::ItemChargesCountableType::Countable) return false;
    const auto type = itemStockService->PlayerItemType();
    itemStockService->SetItemChargesCount(type, itemStockService->GetItemChargesCount(type) - 1);
    return true;
}

}  // namespace Brawnex::UI
