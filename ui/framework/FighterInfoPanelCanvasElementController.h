#pragma once
// The battle HUD's head panels: a pool of BattleOptions.maxPlayersCount
// panels made once under the info-panel part, handed to the fighters at
// every battle ready (the player's fighter first, then the others in the
// battle's order) and freed at battle end. The services are optional so that
// a scene without a battle still builds its windows. Main thread only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "fighters/installers/GameplayRuntimeUiElements.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/HudWidgetFactory.h"
#include "ui/screens/contracts/hud/ICharacterInfoPanelControl.h"

namespace Brawnex::UI {

class FighterInfoPanelCanvasElementController final : public CanvasWindowElementController {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, engine::Optional<IBattleService>,
                                      engine::Optional<BattleDataInstaller::BattleOptions>,
                                      engine::Optional<Characters::GameplayRuntimeUiElements>>;
    FighterInfoPanelCanvasElementController(
        engine::DiContainer& container, engine::Optional<IBattleService> battleService,
        engine::Optional<BattleDataInstaller::BattleOptions> battleOptions,
        engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings);
    ~FighterInfoPanelCanvasElementController() override;
    FighterInfoPanelCanvasElementController(const FighterInfoPanelCanvasElementController&) =
        delete;
    FighterInfoPanelCanvasElementController& operator=(
        const FighterInfoPanelCanvasElementController&) = delete;

    /// Makes the pool under `infoPanelsSubstrate` and follows the battles.
    void Initialize(engine::Transform* infoPanelsSubstrate);
    void DeInitialize();

    const std::vector<engine::Ref<ICharacterInfoPanelControl>>& CharacterInfoPanelControls() const {
        return characterInfoPanelControls;
    }

private:
    void OnBattleReady();
    void OnBattleEnd();
    void SetupFreePanel(Characters::ICharacterEntity& fighter);

    HudWidgetFactory infoPanelControlFactory;
    engine::Optional<IBattleService> battleService;
    engine::Optional<BattleDataInstaller::BattleOptions> battleOptions;
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings;
    std::vector<engine::Ref<ICharacterInfoPanelControl>> characterInfoPanelControls;
    engine::EventHandle readyHandle, endHandle;
};

}  // namespace Brawnex::UI
