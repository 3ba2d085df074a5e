#pragma once
// BattleService: runs one battle at a time. BeginBattle stores the context and
// raises the preparation on which the arena loads and its spawners register
// as preprocessors; the last completed preprocessor with a player fighter
// present starts the battle. Fighters are authorised as they are built; the
// battle ends one second (unscaled) after a death that leaves at most one
// fighter alive. Bound once in the game scene behind IBattleService.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {

class BattleService final : public IBattleService {
public:
    /// Seconds from the deciding death to the end of the battle, unscaled.
    static constexpr float END_BATTLE_DELAY = 1.0f;

    using Contracts = std::tuple<IBattleService>;
    using Inject = engine::InjectCtor<std::vector<std::shared_ptr<IBattleController>>,
                                      std::shared_ptr<ICharacterBattleResultController>>;

    BattleService(std::vector<std::shared_ptr<IBattleController>> controllers,
                  std::shared_ptr<ICharacterBattleResultController> battleResultController);
    ~BattleService() override;
    BattleService(const BattleService&) = delete;
    BattleService& operator=(const BattleService&) = delete;

    engine::Event<IBattleContext&>& OnBattlePrepare() override { return onBattlePrepare; }
    engine::Event<IBattleContext&>& OnBattleReady() override { return onBattleReady; }
    engine::Event<Brawnex::BattlePauseReason>& OnBattlePause() override { return onBattlePause; }
    engine::Event<Brawnex::BattlePauseReason>& OnBattleContinue() override {
        return onBattleContinue;
    }
    engine::Event<IBattleContext&, BattleResult, BattleEndReason>& OnBattleEnd() override {
        return onBattleEnd;
    }
    engine::Event<ICharacterEntity&>& OnAnyFighterDeath() override { return onAnyFighterDeath; }
    engine::Event<>& OnPlayerFighterDeath() override { return onPlayerFighterDeath; }
    engine::Event<ICharacterEntity&>& OnAnyFighterConclusion() override {
        return onAnyFighterConclusion;
    }
    engine::Event<const std::string&>& OnBattlePrepareFailed() override {
        return onBattlePrepareFailed;
    }

    ICharacterEntity* PlayerFighter() const override { return playerFighter.get(); }
    void SetPlayerFighter(ICharacterEntity* value) override;
    std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return otherFighters; }
    void SetOtherFighters(std::vector<engine::Ref<ICharacterEntity>> value) override {
        otherFighters = std::move(value);
    }
    IBattleContext* BattleContext() const override { return battleContext.get(); }
    bool IsBattle() const override { return isBattle; }
    bool IsBattlePreparation() const override { return isBattlePreparation; }
    bool IsBattleReady() const override;
    bool IsBattlePaused() const override { return isBattlePaused; }
    Brawnex::BattlePauseReason BattlePauseReason() const override { return battlePauseReason; }
    void SetBattlePauseReason(Brawnex::BattlePauseReason value) override {
        battlePauseReason = value;
    }
    ICharacterBattleResultController& PlayerCharacterBattleResultsController() const override {
        return *playerCharacterBattleResultsController;
    }

    void BeginBattle(std::shared_ptr<IBattleContext> context) override;
    void AbandonBattlePreparation(const std::string& reason) override;
    void EndBattle(BattleResult result, BattleEndReason reason) override;
    void PauseBattle(Brawnex::BattlePauseReason reason) override;
    void ContinueBattle() override;
    void AuthorizePlayer(ICharacterEntity& fighter) override;
    void RequestPreprocessorExecution(IBattlePreprocessor& preprocessor) override;
    void CompletePreprocessor(IBattlePreprocessor& preprocessor) override;
    int GetAlivePlayersCount() const override;

protected:
    IBattleController* GetBattleControllerByType(std::type_index controllerType) override;

private:
    void StartBattle();
    void OnFighterDeath(ICharacterEntity& fighter);
    /// The delayed end: the result by the fighters alive now.
    void EndBattleByAliveCount();

    engine::Event<IBattleContext&> onBattlePrepare;
    engine::Event<IBattleContext&> onBattleReady;
    engine::Event<Brawnex::BattlePauseReason> onBattlePause;
    engine::Event<Brawnex::BattlePauseReason> onBattleContinue;
    engine::Event<IBattleContext&, BattleResult, BattleEndReason> onBattleEnd;
    engine::Event<ICharacterEntity&> onAnyFighterDeath;
    engine::Event<> onPlayerFighterDeath;
    engine::Event<ICharacterEntity&> onAnyFighterConclusion;
    engine::Event<const std::string&> onBattlePrepareFailed;
    /// Set while OnBattlePrepare is raised; an abandon asked for then waits
    /// in abandonReason until the event is through.
    bool isRaisingPrepare = false;
    std::optional<std::string> abandonReason;

    /// Pending preprocessors, compared by identity only.
    std::vector<const IBattlePreprocessor*> battlePreprocessors;
    /// By the controller's run-time type, in construction order.
    std::vector<std::pair<std::type_index, std::shared_ptr<IBattleController>>> battleControllers;
    std::shared_ptr<IBattleContext> battleContext;
    engine::Ref<ICharacterEntity> lastDeathCharacterEntity;
    bool isGameEndProcess = false;
    engine::Tween tween;

    engine::Ref<ICharacterEntity> playerFighter;
    std::vector<engine::Ref<ICharacterEntity>> otherFighters;
    bool isBattle = false;
    bool isBattlePreparation = false;
    bool isBattlePaused = false;
    Brawnex::BattlePauseReason battlePauseReason = Brawnex::BattlePauseReason::None;
    std::shared_ptr<ICharacterBattleResultController> playerCharacterBattleResultsController;
};

}  // namespace Brawnex
