#include "ui/screens/battle/MapSearchingCanvasWindowElementController.h"

#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::UI {

void MapSearchingCanvasWindowElementController::Construct(
    ICanvasService& canvas, engine::Optional<IBattleService> battleService) {
    canvasService = &canvas;
    if (battleService)
        battleContextCreatorController =
            battleService->GetBattleController<BattleContextCreatorController>();
}

IBattleContext* MapSearchingCanvasWindowElementController::battleContext() const {
    return battleContextCreatorController ? battleContextCreatorController->LastBattleContext().get()
                                          : nullptr;
}

void MapSearchingCanvasWindowElementController::RefreshMapList(
    MatchLocationIconContainerControl& reel) {
    locationsContainer = &reel;
    if (const IBattleContext* context = battleContext()) reel.locationType = context->LocationType();
    reel.InitializeLocations();
    reel.onRotationComplete = [this] { OnRotationComplete(); };
}

void MapSearchingCanvasWindowElementController::OnRotationComplete() {
    if (locationsContainer) locationsContainer->onRotationComplete = nullptr;
    if (OnCompleteSearchingLocation) OnCompleteSearchingLocation();
}

}  // namespace Brawnex::UI
