#pragma once
// The battle HUD's weapon markers: one per weapon of the arena's weapon
// holder when its container is ready, made under the weapon-markers part;
// every marker goes at battle end. Main thread only.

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
#include "ui/screens/contracts/hud/IWeaponMarker.h"
#include "world/contracts/items/ILocationCharacterWeaponHolder.h"

namespace Brawnex::UI {

class WeaponMarkersCanvasElementController final : public CanvasWindowElementController {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, engine::Optional<IBattleService>,
                                      engine::Optional<Characters::GameplayRuntimeUiElements>,
                                      engine::Optional<ILocationCharacterWeaponHolder>>;
    WeaponMarkersCanvasElementController(
        engine::DiContainer& container, engine::Optional<IBattleService> battleService,
        engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings,
        engine::Optional<ILocationCharacterWeaponHolder> locationCharacterWeaponHolder);
    ~WeaponMarkersCanvasElementController() override;
    WeaponMarkersCanvasElementController(const WeaponMarkersCanvasElementController&) = delete;
    WeaponMarkersCanvasElementController& operator=(const WeaponMarkersCanvasElementController&) =
        delete;

    /// Follows the weapon holder and the battles; markers go under `markersParent`.
    void Initialize(engine::Transform* markersParent);

    const std::vector<engine::Ref<IWeaponMarker>>& WeaponMarkers() const { return weaponMarkers; }

private:
    void OnContainerReady();
    void OnBattleEnd();

    HudWidgetFactory weaponMarkerFactory;
    engine::Optional<IBattleService> battleService;
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings;
    engine::Optional<ILocationCharacterWeaponHolder> locationCharacterWeaponHolder;
    engine::Transform* markersParent = nullptr;
    std::vector<engine::Ref<IWeaponMarker>> weaponMarkers;
    engine::EventHandle readyHandle, endHandle;
};

}  // namespace Brawnex::UI
