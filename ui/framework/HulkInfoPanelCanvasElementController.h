#pragma once
// The battle HUD's giant-power panels: at every battle ready one for the
// player's fighter and one for each other fighter, made under the giant-power
// part; all destroyed at battle end. Main thread only.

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
#include "ui/screens/contracts/hud/IHulkInfoPanelControl.h"

namespace Brawnex::UI {

class HulkInfoPanelCanvasElementController final : public CanvasWindowElementController {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, engine::Optional<IBattleService>,
                                      engine::Optional<Characters::GameplayRuntimeUiElements>>;
    HulkInfoPanelCanvasElementController(
        engine::DiContainer& container, engine::Optional<IBattleService> battleService,
        engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings);
    ~HulkInfoPanelCanvasElementController() override;
    HulkInfoPanelCanvasElementController(const HulkInfoPanelCanvasElementController&) = delete;
    HulkInfoPanelCanvasElementController& operator=(const HulkInfoPanelCanvasElementController&) =
        delete;

    /// Follows the battles; panels go under `infoPanelsSubstrate`.
    void Initialize(engine::Transform* infoPanelsSubstrate);
    void DeInitialize();

    const std::vector<engine::Ref<IHulkInfoPanelControl>>& HulkInfoPanelControls() const {
        return hulkInfoPanelControls;
    }

private:
    void OnBattleReady();
    void OnBattleEnd();
    void CreatePanel(Characters::ICharacterEntity& fighter);

    HudWidgetFactory hulkInfoPanelControlFactory;
    engine::Optional<IBattleService> battleService;
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings;
    engine::Transform* infoPanelsSubstrate = nullptr;
    std::vector<engine::Ref<IHulkInfoPanelControl>> hulkInfoPanelControls;
    engine::EventHandle readyHandle, endHandle;
};

}  // namespace Brawnex::UI
