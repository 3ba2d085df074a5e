#pragma once
// The battle HUD's end decision: on every fighter death during a battle that
// leaves at most one fighter alive, it asks the battle service to end the
// battle ENDGAME_DELAY seconds later (unscaled), a victory unless the last
// fighter alive is an opponent. A later such death restarts the wait with its
// own result. The battle service's own end comes first (one second after the
// death), so the request mostly finds the battle over and is ignored; the
// pending request dies at every battle end, so it never reaches the next one.
//
// Made by the canvas service. The services are optional so that a scene
// composed without a battle (the windows' own tests, a menus-only scene)
// still builds its windows: without a battle service it watches nothing.
// Main thread only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "fighters/contracts/Fwd.h"
#include "services/battle/BattleEndReason.h"
#include "services/battle/BattleResult.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::UI {

class GameCanvasWindowElementController final : public CanvasWindowElementController {
public:
    using ICharacterEntity = Characters::ICharacterEntity;

    /// Seconds from the deciding death to the end request, unscaled.
    static constexpr float ENDGAME_DELAY = 1.5f;

    using Inject =
        engine::InjectCtor<engine::Optional<IBattleService>, engine::Optional<ILocationsService>>;
    /// Follows the battle service's fighter deaths and battle ends.
    GameCanvasWindowElementController(engine::Optional<IBattleService> battleService,
                                      engine::Optional<ILocationsService> locationsService);
    ~GameCanvasWindowElementController() override;
    GameCanvasWindowElementController(const GameCanvasWindowElementController&) = delete;
    GameCanvasWindowElementController& operator=(const GameCanvasWindowElementController&) = delete;

    /// The player's fighter; null without one.
    ICharacterEntity* Character() const;
    /// Every other fighter of the battle, dead ones included.
    const std::vector<engine::Ref<ICharacterEntity>>& Enemies() const;

    /// The death handler: schedules the end when at most one fighter lives.
    void CheckBattleResult(ICharacterEntity& fighter);
    /// `lastPlayer`: the living player's fighter, else the first living
    /// opponent, else null. True when a second fighter lives (the walk stops
    /// there, `lastPlayer` keeping the first).
    bool TryGetLastAlivePlayer(ICharacterEntity*& lastPlayer) const;
    /// Living fighters, the player's included.
    int GetAlivePlayersCount() const;
    /// Replaces the pending end request with one ENDGAME_DELAY seconds from now.
    void DelayedEndBattle(BattleResult battleResult, BattleEndReason battleEndReason);
    /// Unloads the arena scene at once.
    void ImmediatelyUnloadScene();

    /// The pending end request, if any.
    bool IsEndBattlePending() const { return delayedEndBattleTween.IsActive(); }

private:
    engine::Optional<IBattleService> battleService;
    engine::Optional<ILocationsService> locationsService;
    engine::Tween delayedEndBattleTween;
    engine::EventHandle deathHandle, endHandle;
};

}  // namespace Brawnex::UI
