/*
 * Decides when a battle is over and asks the service to end it after a short delay. Each death
 * triggers a count of the living; once at most one is left, the result is chosen and a delayed
 * call is scheduled. At most one such request is pending, and a battle that ends by any route
 * cancels it. Without a battle service the queries answer null, empty or zero.
 */
#include "ui/framework/GameCanvasWindowElementController.h"

#include "engine/log/Debug.h"
#include "fighters/contracts/IsFighterAlive.h"

namespace Brawnex::UI {

using Characters::IsFighterAlive;

GameCanvasWindowElementController::GameCanvasWindowElementController(
    engine::Optional<IBattleService> battleService,
    engine::Optional<ILocationsService> locationsService)
    : battleService(std::move(battleService)), locationsService(std::move(locationsService)) {
    if (!this->battleService) return;
    deathHandle = this->battleService->OnAnyFighterDeath().Subscribe(
        [this](ICharacterEntity& fighter) { CheckBattleResult(fighter); });
    // A request still pending belongs to the battle that just ended.
    endHandle = this->battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) {
            delayedEndBattleTween.Kill();
            delayedEndBattleTween = nullptr;
        });
}

GameCanvasWindowElementController::~GameCanvasWindowElementController() {
    // The pending call captures this, so it must not outlive the controller.
    delayedEndBattleTween.Kill();
    if (!battleService) return;
    battleService->OnAnyFighterDeath().Unsubscribe(deathHandle);
    battleService->OnBattleEnd().Unsubscribe(endHandle);
}

GameCanvasWindowElementController::ICharacterEntity* GameCanvasWindowElementController::Character()
    const {
    return battleService ? battleService->PlayerFighter() : nullptr;
}

const std::vector<engine::Ref<GameCanvasWindowElementController::ICharacterEntity>>&
GameCanvasWindowElementController::Enemies() const {
    // Static, so the returned reference stays valid when there is no service to own a list.
    static const std::vector<engine::Ref<ICharacterEntity>> none;
    return battleService ? battleService->OtherFighters() : none;
}

void GameCanvasWindowElementController::CheckBattleResult(ICharacterEntity& /*fighter*/) {
    if (!battleService || !battleService->IsBattle()) return;
    ICharacterEntity* lastPlayer = nullptr;
    TryGetLastAlivePlayer(lastPlayer);
    // The battle goes on while two or more live, even if the player is among the dead. With one
    // enemy left the result is Defeat; with only the player left, or nobody, it is Victory.
    if (GetAlivePlayersCount() > 1) return;
    const bool enemyLeft =
        lastPlayer && lastPlayer->CharacterType() != Characters::CharacterType::Player;
    DelayedEndBattle(enemyLeft ? BattleResult::Defeat : BattleResult::Victory,
                     BattleEndReason::None);
}

// The player is looked at first, then the enemies. lastPlayer receives the first living fighter
// found, or null; true means a second one lives too, so lastPlayer is not the only survivor.
bool GameCanvasWindowElementController::TryGetLastAlivePlayer(ICharacterEntity*& lastPlayer) const {
    ICharacterEntity* player = Character();
    lastPlayer = IsFighterAlive(player) ? player : nullptr;
    for (const auto& enemy : Enemies()) {
        ICharacterEntity* fighter = enemy.get();
        if (!IsFighterAlive(fighter)) continue;
        if (lastPlayer) return true;
        lastPlayer = fighter;
    }
    return false;
}

int GameCanvasWindowElementController::GetAlivePlayersCount() const {
    return battleService ? battleService->GetAlivePlayersCount() : 0;
}

void GameCanvasWindowElementController::DelayedEndBattle(BattleResult battleResult,
                                                         BattleEndReason battleEndReason) {
    // Another death during the delay replaces the pending result and starts the wait again.
    delayedEndBattleTween.Kill();
    delayedEndBattleTween = engine::Tween::DelayedCall(
        ENDGAME_DELAY,
        [this, battleResult, battleEndReason] {
            // Cleared before EndBattle, so that if the battle-end handler runs inside that call it
            // does not kill the tween whose callback is still executing.
            delayedEndBattleTween = nullptr;
            if (battleService) battleService->EndBattle(battleResult, battleEndReason);
        },
        true);
}

void GameCanvasWindowElementController::ImmediatelyUnloadScene() {
    if (!locationsService) {
        engine::Debug::LogError("No ILocationsService is bound; the arena scene stays loaded.");
        return;
    }
    locationsService->UnloadScene();
}

}  // namespace Brawnex::UI
