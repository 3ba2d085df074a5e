#pragma once
// The battle HUD's row of enemy avatars: made anew at every battle ready, one
// per fighter other than the player's, the row widening with each; an enemy's
// death flies its avatar to the centre, turns it dead there and flies it back
// (or turns it dead at once when the avatar is disabled). The avatar-row part
// hands over the row, the centre and the spacing. Main thread only.

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/tween/Sequence.h"
#include "fighters/installers/GameplayRuntimeUiElements.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/HudWidgetFactory.h"
#include "ui/screens/contracts/hud/IEnemiesAliveIndicator.h"

namespace engine {
class RectTransform;
}

namespace Brawnex::UI {

class FighterIndicatorsCanvasElementController final : public CanvasWindowElementController {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&, engine::Optional<IBattleService>,
                                      engine::Optional<Characters::GameplayRuntimeUiElements>>;
    FighterIndicatorsCanvasElementController(
        engine::DiContainer& container, engine::Optional<IBattleService> battleService,
        engine::Optional<Characters::GameplayRuntimeUiElements> gameplayRuntimeUiElements);
    ~FighterIndicatorsCanvasElementController() override;
    FighterIndicatorsCanvasElementController(const FighterIndicatorsCanvasElementController&) =
        delete;
    FighterIndicatorsCanvasElementController& operator=(
        const FighterIndicatorsCanvasElementController&) = delete;

    void InitializeIndicatorsPlaces(engine::RectTransform* indicatorsParent,
                                    engine::RectTransform* indicatorsFlyingCenter);
    void SetSpacingBetweenIndicators(float spacing) { spacingBetweenIndicators = spacing; }
    /// Stops the flights, destroys the avatars and stops following the battles.
    void DeInitialize();
    void KillFlySequences(bool complete);

    /// The avatars, in the battle's order.
    const std::vector<
        std::pair<const Characters::ICharacterEntity*, engine::Ref<IEnemiesAliveIndicator>>>&
    PlayersIndicators() const {
        return playersIndicators;
    }

private:
    using Status = IEnemiesAliveIndicator::Status;
    void OnBattleReady();
    void OnAnyFighterDeath(Characters::ICharacterEntity& fighter);
    void ClearIndicators();
    void CreateIndicators();
    void PlayDeathFly(const Characters::ICharacterEntity* fighter,
                      IEnemiesAliveIndicator& indicator);

    HudWidgetFactory indicatorFactory;
    engine::Optional<IBattleService> battleService;
    engine::Optional<Characters::GameplayRuntimeUiElements> gameplayRuntimeUiElements;
    std::vector<std::pair<const Characters::ICharacterEntity*, engine::Ref<IEnemiesAliveIndicator>>>
        playersIndicators;
    std::vector<std::pair<const Characters::ICharacterEntity*, engine::Sequence>> deathFlySequences;
    engine::Ref<engine::RectTransform> indicatorsParent;
    engine::Ref<engine::RectTransform> indicatorsFlyingCenter;
    float spacingBetweenIndicators = 0.0f;
    bool hasIndicators = false;
    engine::EventHandle readyHandle, deathHandle;
};

}  // namespace Brawnex::UI
