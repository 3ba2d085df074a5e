/*
 * Watches a battle's deaths and raises an event when fewer than two of the other fighters are left
 * alive. Construct subscribes, each death triggers a fresh count, and firing or destruction
 * unsubscribes and lets go of the service.
 */
#include "world/mechanisms/OneEnemyTriggerControl.h"

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::World {

void OneEnemyTriggerControl::Construct(std::shared_ptr<IBattleService> service) {
    // Drops an earlier subscription, so that a second injection does not listen twice.
    Unsubscribe();
    battleService = std::move(service);
    if (!battleService) return;
    deathHandle_ = battleService->OnAnyFighterDeath().Subscribe(
        [this](Characters::ICharacterEntity& fighter) { OnAnyFighterDeath(fighter); });
    subscribed_ = true;
}

void OneEnemyTriggerControl::OnDestroy() {
    Unsubscribe();
}

void OneEnemyTriggerControl::OnAnyFighterDeath(Characters::ICharacterEntity& fighter) {
    if (!battleService || &fighter == battleService->PlayerFighter()) return;
    int alive = 0;
    for (const auto& other : battleService->OtherFighters()) {
        const Characters::ICharacterEntity* entity = other.get();
        if (!entity) continue;
        const Characters::ICharacterLiveComponent* live = entity->CharacterLiveComponent();
        // Empty entries and fighters without a live component do not count as alive.
        if (live && live->IsAlive()) ++alive;
    }
    // Two alive: keep waiting. One or none: fire.
    if (alive >= 2) return;
    triggered_ = true;
    // Comes before the event, so a death caused by a listener cannot fire it again.
    Unsubscribe();
    OnPlayerTriggered.Invoke();
}

void OneEnemyTriggerControl::Unsubscribe() {
    // Needs the service still held, so the reset comes last; a repeated call does nothing.
    if (subscribed_ && battleService) battleService->OnAnyFighterDeath().Unsubscribe(deathHandle_);
    subscribed_ = false;
    battleService.reset();
}

}  // namespace Brawnex::World
