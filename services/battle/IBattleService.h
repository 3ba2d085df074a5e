#pragma once
// The battle's life cycle as everyone else sees it: begin, preprocessors,
// ready, pause and continue, fighter authorisation, deaths and the end. The
// hub that fighters, spawners, results, statistics, slow motion, tutorials,
// arenas, windows and analytics subscribe to. Main thread only.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fighters/contracts/Fwd.h"
#include "services/battle/BattleEndReason.h"
#include "services/battle/BattlePauseReason.h"
#include "services/battle/BattleResult.h"
#include "services/battle/IBattleController.h"

namespace Brawnex {

class IBattleContext;
class IBattlePreprocessor;
class ICharacterBattleResultController;

class IBattleService {
public:
    using ICharacterEntity = Characters::ICharacterEntity;

    virtual ~IBattleService() = default;

    virtual engine::Event<IBattleContext&>& OnBattlePrepare() = 0;
    virtual engine::Event<IBattleContext&>& OnBattleReady() = 0;
    /// With the new reason.
    virtual engine::Event<Brawnex::BattlePauseReason>& OnBattlePause() = 0;
    /// With the reason that was in force.
    virtual engine::Event<Brawnex::BattlePauseReason>& OnBattleContinue() = 0;
    virtual engine::Event<IBattleContext&, BattleResult, BattleEndReason>& OnBattleEnd() = 0;
    virtual engine::Event<ICharacterEntity&>& OnAnyFighterDeath() = 0;
    /// The player's fighter died while the battle goes on.
    virtual engine::Event<>& OnPlayerFighterDeath() = 0;
    /// A fighter lost consciousness, or regained it for the first time.
    virtual engine::Event<ICharacterEntity&>& OnAnyFighterConclusion() = 0;
    /// The battle being prepared was abandoned (its arena could not be set
    /// up), with the reason: it never begins, and whoever began it takes the
    /// player back.
    virtual engine::Event<const std::string&>& OnBattlePrepareFailed() = 0;

    /// Null before the first authorisation or once that fighter is destroyed.
    virtual ICharacterEntity* PlayerFighter() const = 0;
    virtual void SetPlayerFighter(ICharacterEntity* value) = 0;
    /// Every other authorised fighter; the fighter spawner clears it before it spawns.
    virtual std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() = 0;
    virtual void SetOtherFighters(std::vector<engine::Ref<ICharacterEntity>> value) = 0;
    /// Null outside a battle.
    virtual IBattleContext* BattleContext() const = 0;
    virtual bool IsBattle() const = 0;
    virtual bool IsBattlePreparation() const = 0;
    virtual bool IsBattleReady() const = 0;
    virtual bool IsBattlePaused() const = 0;
    virtual Brawnex::BattlePauseReason BattlePauseReason() const = 0;
    virtual void SetBattlePauseReason(Brawnex::BattlePauseReason value) = 0;
    virtual ICharacterBattleResultController& PlayerCharacterBattleResultsController() const = 0;

    virtual void BeginBattle(std::shared_ptr<IBattleContext> context) = 0;
    /// Abandons the battle being prepared: the context and the pending
    /// preprocessors are dropped and OnBattlePrepareFailed is raised (after
    /// the preparation event, when called from it). Nothing outside a
    /// preparation.
    virtual void AbandonBattlePreparation(const std::string& reason) = 0;
    virtual void EndBattle(BattleResult result, BattleEndReason reason) = 0;
    virtual void PauseBattle(Brawnex::BattlePauseReason reason) = 0;
    virtual void ContinueBattle() = 0;
    virtual void AuthorizePlayer(ICharacterEntity& fighter) = 0;
    virtual void RequestPreprocessorExecution(IBattlePreprocessor& preprocessor) = 0;
    virtual void CompletePreprocessor(IBattlePreprocessor& preprocessor) = 0;
    /// The controller registered under type T; null (logged) when none is.
    template <class T>
    T* GetBattleController() {
        return dynamic_cast<T*>(GetBattleControllerByType(std::type_index(typeid(T))));
    }
    virtual int GetAlivePlayersCount() const = 0;

protected:
    /// The lookup behind GetBattleController<T>.
    virtual IBattleController* GetBattleControllerByType(std::type_index controllerType) = 0;
};

}  // namespace Brawnex
