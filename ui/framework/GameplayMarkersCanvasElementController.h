#pragma once
// The battle HUD's enemy markers: one per fighter other than the player's at
// every battle ready, made under the markers part; a dead enemy's marker is
// switched off, and every marker goes at battle end. Main thread only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "fighters/installers/GameplayRuntimeUiElements.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/HudWidgetFactory.h"
#include "ui/screens/contracts/hud/ICharacterEnemyMarker.h"

namespace Brawnex::UI {

class GameplayMarkersCanvasElementController final : public CanvasWindowElementController {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, engine::Optional<IBattleService>,
                                      engine::Optional<Characters::GameplayRuntimeUiElements>>;
    GameplayMarkersCanvasElementController(
        engine::DiContainer& container, engine::Optional<IBattleService> battleService,
        engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings);
    ~GameplayMarkersCanvasElementController() override;
    GameplayMarkersCanvasElementController(const GameplayMarkersCanvasElementController&) = delete;
    GameplayMarkersCanvasElementController& operator=(
        const GameplayMarkersCanvasElementController&) = delete;

    /// Follows the battles; markers are made under `markersParent`.
    void Initialize(engine::Transform* markersParent);

    const std::vector<engine::Ref<ICharacterEnemyMarker>>& EnemyMarkers() const {
        return enemyMarkers;
    }

private:
    void OnBattleReady();
    void OnAnyFighterDeath(Characters::ICharacterEntity& fighter);
    void OnBattleEnd();

    HudWidgetFactory enemyMarkerFactory;
    engine::Optional<IBattleService> battleService;
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings;
    engine::Transform* markersParent = nullptr;
    std::vector<engine::Ref<ICharacterEnemyMarker>> enemyMarkers;
    engine::EventHandle readyHandle, deathHandle, endHandle;
};

}  // namespace Brawnex::UI
