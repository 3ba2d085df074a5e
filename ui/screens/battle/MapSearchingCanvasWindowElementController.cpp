/*
 * Links the newest battle context to the arena reel. RefreshMapList passes the arena on and
 * subscribes, and the reel's stop comes back through OnRotationComplete to whoever listens to this
 * controller.
 */
#include "ui/screens/battle/MapSearchingCanvasWindowElementController.h"

#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::UI {

void MapSearchingCanvasWindowElementController::Construct(
    ICanvasService& canvas, engine::Optional<IBattleService> battleService) {
    canvasService = &canvas;
    this->battleService = battleService.Get().get();
}

BattleContextCreatorController* MapSearchingCanvasWindowElementController::battleContextCreatorController() const {
    return battleService ? battleService->GetBattleController<BattleContextCreatorController>()
                         : nullptr;
}

IBattleContext* MapSearchingCanvasWindowElementController::battleContext() const {
    BattleContextCreatorController* creator = battleContextCreatorController();
    return creator ? creator->LastBattleContext().get() : nullptr;
}

void MapSearchingCanvasWindowElementController::RefreshMapList(
    MatchLocationIconContainerControl& reel) {
    locationsContainer = &reel;
    // Set before InitializeLocations, which picks the icon to stop on by this type. Without a
    // context the reel keeps the type it had.
    if (const IBattleContext* context = battleContext()) reel.locationType = context->LocationType();
    reel.InitializeLocations();
    reel.onRotationComplete = [this] { OnRotationComplete(); };
}

void MapSearchingCanvasWindowElementController::OnRotationComplete() {
    // Unsubscribes before raising the event, so one refresh leads to at most one completion.
    if (locationsContainer) locationsContainer->onRotationComplete = nullptr;
    if (OnCompleteSearchingLocation) OnCompleteSearchingLocation();
}

}  // namespace Brawnex::UI
