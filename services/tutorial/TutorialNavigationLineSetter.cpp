/*
 * Draws a guide line from the player to one chosen opponent while the setter is active. Construct
 * supplies the battle service and has to come before Start, which picks the opponent from it and
 * subscribes to the knockout; Update then redraws each frame. Deactivate, called from Start,
 * Update or the knockout handler, clears isActive, and Update returns at once until Construct sets
 * it again.
 */
#include "services/tutorial/TutorialNavigationLineSetter.h"

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/CharacterType.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {

using Characters::CharacterType;
using Characters::ICharacterEntity;

void TutorialNavigationLineSetter::Construct(IBattleService& service) {
    battleService = &service;
    isActive = true;
    if (navigationLine) navigationLine->SetActive(true);
}

void TutorialNavigationLineSetter::Start() {
    if (battleService)
        for (const engine::Ref<ICharacterEntity>& fighter : battleService->OtherFighters())
            if (fighter && fighter->CharacterType() == CharacterType::TutorialNotWalkingAI) {
                enemy = fighter;
                break;
            }
    if (!enemy) {
        engine::Debug::LogError(
            "TutorialNavigationLineSetter found no TutorialNotWalkingAI fighter to lead to; the "
            "navigation line stays hidden");
        Deactivate();
        return;
    }
    enemyConscious = enemy->CharacterConsciousEffectComponent();
    if (enemyConscious)
        unconsciousHandle = enemyConscious->OnPlayerUnconscious().Subscribe(
            [this](ICharacterEntity&) { Deactivate(); });
}

void TutorialNavigationLineSetter::Update() {
    if (!isActive || !battleService || !navigationLine) return;
    if (!enemy) {
        Deactivate();
        return;
    }
    ICharacterEntity* player = battleService->PlayerFighter();
    engine::Rigidbody* from = player ? player->CharacterRigidbody() : nullptr;
    engine::Rigidbody* to = enemy->CharacterRigidbody();
    // A missing body only skips this frame: the line is neither redrawn nor hidden.
    if (!from || !to) return;
    navigationLine->TryDrawPath(from->transform()->position(),
                                to->transform()->position() + enemyTargetPositionOffset);
}

// The knockout handler captures this, so it has to be removed before the setter goes away. When
// the service lists no other fighters, enemyConscious is not dereferenced and only the pointer is
// cleared.
void TutorialNavigationLineSetter::OnDestroy() {
    // The subscribed component lives as long as its fighter.
    if (enemy && enemyConscious && battleService && !battleService->OtherFighters().empty())
        enemyConscious->OnPlayerUnconscious().Unsubscribe(unconsciousHandle);
    enemyConscious = nullptr;
}

void TutorialNavigationLineSetter::Deactivate() {
    isActive = false;
    if (navigationLine) navigationLine->SetActive(false);
}

}  // namespace Brawnex
