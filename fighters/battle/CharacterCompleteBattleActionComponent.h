#pragma once
// CharacterCompleteBattleActionComponent: the victory dance (slot 19). When a
// battle ends in a victory, the player's fighter, if still alive, stops being
// controlled, dances and takes the CompleteBattle body mode. Listens to the
// battle's end from Initialize to DeInitialize. Main thread only.

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterCompleteBattleActionComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class CharacterCompleteBattleActionComponent : public ICharacterCompleteBattleActionComponent {
public:
    using Inject =
        engine::InjectCtor<ICharacterEntity&, IBattleService&, IDataHoldable<CharacterBodyData>&>;

    CharacterCompleteBattleActionComponent(ICharacterEntity& characterEntity,
                                           IBattleService& battleService,
                                           IDataHoldable<CharacterBodyData>& bodyDataHoldable)
        : characterEntity(characterEntity),
          battleService(battleService),
          characterBodyData(bodyDataHoldable.Data()) {}
    ~CharacterCompleteBattleActionComponent() override {
        if (battleEndHandle) DeInitialize();
    }
    CharacterCompleteBattleActionComponent(const CharacterCompleteBattleActionComponent&) = delete;
    CharacterCompleteBattleActionComponent& operator=(
        const CharacterCompleteBattleActionComponent&) = delete;

    void Initialize() override;
    void DeInitialize() override;
    /// Blocks control, plays the victory dance, sets the CompleteBattle body mode.
    void SetVictoryStatus() override;

private:
    void OnBattleEnd(BattleResult result);

    ICharacterEntity& characterEntity;
    IBattleService& battleService;
    const CharacterBodyData& characterBodyData;
    engine::EventHandle battleEndHandle;
};

}  // namespace Brawnex::Characters
