/*
 * Stands in for the battle service with fixed answers: no player, no context, no battle in any
 * phase, zero fighters alive. Its commands discard their arguments and change no state, so calling
 * BeginBattle neither raises an event nor makes IsBattle true. What does work is the event
 * accessors, which return references to events held by this object; a test raises one through the
 * same accessor that the listeners subscribed through. Methods are virtual and the class is not
 * final, so a derived double can override just the answers it needs.
 */
#pragma once
// A battle service that answers nothing; tests raise its events themselves
// (the fighter entity only receives it at injection, the sound system listens
// to its prepare, ready and end events).

#include "services/battle/IBattleService.h"
#include "services/battle/ICharacterBattleResultController.h"

namespace Brawnex::Characters::test {

/// Results of no battle: every figure 0.
class NullBattleResults final : public ICharacterBattleResultController {
public:
    int PlayerPlace() const override { return 0; }
    int PlayerKills() const override { return 0; }
    int TotalCoinsReward() const override { return 0; }
    int TotalCupsReward() const override { return 0; }
    int TotalGemsReward() const override { return 0; }
    int CoinsByKill() const override { return 0; }
    int CoinsByPlace() const override { return 0; }
    int GemsByPlace() const override { return 0; }
    void InitializeStartMatch(IBattleContext&) override {}
    void InitializeResults(ICharacterStatisticComponent*) override {}
    void ReturnToMainMenuTransition(int) override {}
};

// Several accessors share one event object where the argument types match, so the members below
// number fewer than the accessors.
class NullBattleService : public IBattleService {
public:
    engine::Event<IBattleContext&>& OnBattlePrepare() override { return prepare; }
    engine::Event<IBattleContext&>& OnBattleReady() override { return ready; }
    engine::Event<Brawnex::BattlePauseReason>& OnBattlePause() override { return pause; }
    // Returns the same event as OnBattlePause, so one raise reaches the subscribers of both, and a
    // listener subscribed through both accessors is called twice.
    engine::Event<Brawnex::BattlePauseReason>& OnBattleContinue() override { return pause; }
    engine::Event<IBattleContext&, BattleResult, BattleEndReason>& OnBattleEnd() override {
        return end;
    }
    engine::Event<ICharacterEntity&>& OnAnyFighterDeath() override { return fighter; }
    engine::Event<>& OnPlayerFighterDeath() override { return none; }
    // Shares its event with OnAnyFighterDeath; a raise through either accessor reaches the
    // listeners of both.
    engine::Event<ICharacterEntity&>& OnAnyFighterConclusion() override { return fighter; }
    engine::Event<const std::string&>& OnBattlePrepareFailed() override { return failed; }
    ICharacterEntity* PlayerFighter() const override { return nullptr; }
    void SetPlayerFighter(ICharacterEntity*) override {}
    // Hands out the list itself, so entries a caller adds stay for the next call, whereas
    // SetOtherFighters drops the list it is given.
    std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return others; }
    void SetOtherFighters(std::vector<engine::Ref<ICharacterEntity>>) override {}
    IBattleContext* BattleContext() const override { return nullptr; }
    bool IsBattle() const override { return false; }
    bool IsBattlePreparation() const override { return false; }
    bool IsBattleReady() const override { return false; }
    bool IsBattlePaused() const override { return false; }
    Brawnex::BattlePauseReason BattlePauseReason() const override {
        return Brawnex::BattlePauseReason::None;
    }
    void SetBattlePauseReason(Brawnex::BattlePauseReason) override {}
    ICharacterBattleResultController& PlayerCharacterBattleResultsController() const override {
        // Going through the pointer lets this const method return a non-const reference, since
        // constness of the service does not extend to what the pointer refers to.
        return *results;
    }
    void BeginBattle(std::shared_ptr<IBattleContext>) override {}
    void AbandonBattlePreparation(const std::string&) override {}
    void EndBattle(BattleResult, BattleEndReason) override {}
    void PauseBattle(Brawnex::BattlePauseReason) override {}
    void ContinueBattle() override {}
    void AuthorizePlayer(ICharacterEntity&) override {}
    void RequestPreprocessorExecution(IBattlePreprocessor&) override {}
    void CompletePreprocessor(IBattlePreprocessor&) override {}
    int GetAlivePlayersCount() const override { return 0; }

protected:
    IBattleController* GetBattleControllerByType(std::type_index) override { return nullptr; }

private:
    engine::Event<IBattleContext&> prepare;
    engine::Event<IBattleContext&> ready;
    engine::Event<Brawnex::BattlePauseReason> pause;
    engine::Event<IBattleContext&, BattleResult, BattleEndReason> end;
    engine::Event<ICharacterEntity&> fighter;
    engine::Event<> none;
    engine::Event<const std::string&> failed;
    std::vector<engine::Ref<ICharacterEntity>> others;
    mutable NullBattleResults nullResults_;
    // Points at this object's own nullResults_, so the reference handed out is valid only as long
    // as the service lives.
    ICharacterBattleResultController* results = &nullResults_;
};

}  // namespace Brawnex::Characters::test
