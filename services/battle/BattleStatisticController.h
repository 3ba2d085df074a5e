#pragma once
// Ranks the fighters of the running battle. Every death and every return to
// life gives that fighter a score (the first to die 0, the last one standing
// N - 1, a revived fighter N - 1 until it dies again) and everybody's place is
// recomputed from the stage totals, so the player's place is final when the
// battle ends and the result panels can follow the ranking live. A forced
// victory (nobody left alive) gives the player first place. A battle
// controller, fetched from the battle service; main thread only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fighters/contracts/Fwd.h"
#include "services/battle/BattleEndReason.h"
#include "services/battle/BattleResult.h"
#include "services/battle/IBattleController.h"

namespace Brawnex {

class IBattleContext;
class IBattleService;

class BattleStatisticController final : public IBattleController {
public:
    using ICharacterEntity = Characters::ICharacterEntity;
    using FighterList = std::vector<engine::Ref<ICharacterEntity>>;

    BattleStatisticController() = default;
    ~BattleStatisticController() override;
    BattleStatisticController(const BattleStatisticController&) = delete;
    BattleStatisticController& operator=(const BattleStatisticController&) = delete;

    /// Subscribes to the battle's start and end.
    void Construct(IBattleService& battleService);

    /// Raised with the ranked list (best last) after each change of the ranking.
    engine::Event<const FighterList&>& OnUpdateStatisticInfo() { return onUpdateStatisticInfo; }
    /// Every fighter of the last battle, in ranking order.
    const FighterList& AllFighterCharacters() const { return allFighterCharacters; }
    int AliveCharactersCount() const { return aliveCharactersCount; }

private:
    struct FighterSubscription {
        engine::Ref<ICharacterEntity> fighter;
        engine::EventHandle death;
        engine::EventHandle alive;
    };

    void OnBattleReady();
    void OnBattleEnd(BattleResult result, BattleEndReason reason);
    void OnFighterRanked(ICharacterEntity& fighter, bool alive);
    void UpdatePlaces();
    void UnsubscribeFighters();

    IBattleService* battleService = nullptr;
    FighterList allFighterCharacters;
    int aliveCharactersCount = 0;
    engine::Event<const FighterList&> onUpdateStatisticInfo;
    std::vector<FighterSubscription> fighterSubscriptions;
    engine::EventHandle battleReadyHandle;
    engine::EventHandle battleEndHandle;
};

}  // namespace Brawnex
