/*
 * Waits for the battle's end and puts a living player's fighter into its victory state. Initialize
 * subscribes, OnBattleEnd filters the result and the fighter, and SetVictoryStatus applies the
 * change.
 */
#include "fighters/battle/CharacterCompleteBattleActionComponent.h"

#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"

namespace Brawnex::Characters {

void CharacterCompleteBattleActionComponent::Initialize() {
    // A valid handle means already subscribed, so a repeated Initialize does not make the victory
    // run twice.
    if (battleEndHandle) return;
    battleEndHandle = battleService.OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult result, BattleEndReason) { OnBattleEnd(result); });
}

void CharacterCompleteBattleActionComponent::DeInitialize() {
    battleService.OnBattleEnd().Unsubscribe(battleEndHandle);
    // Clearing the handle lets a later Initialize subscribe again and tells the destructor that
    // nothing is left to release.
    battleEndHandle = {};
}

void CharacterCompleteBattleActionComponent::OnBattleEnd(BattleResult result) {
    if (result != BattleResult::Victory) return;
    const ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent();
    if (!live || !live->IsAlive()) return;
    if (characterEntity.CharacterType() != CharacterType::Player) return;
    SetVictoryStatus();
}

// Makes no checks of its own: a direct caller gets the victory state whatever the result or the
// fighter's kind.
void CharacterCompleteBattleActionComponent::SetVictoryStatus() {
    if (ICharacterBaseLogicComponent* baseLogic = characterEntity.CharacterBaseLogicComponent())
        baseLogic->SetIsControlBlocked(true);
    using Animation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                                   FighterCharacterAnimationType::Value>;
    // The cast gives null when the component is missing or uses other animation types. The dance
    // is then skipped, but the body mode below is still set.
    if (auto* animation = dynamic_cast<Animation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(FighterCharacterAnimationType::Action::VictoryDance, true);
    if (CharacterBodyPartsControl* body = characterBodyData.BodyPartsControl())
        body->SetBodyMode(BodyMode::CompleteBattle);
}

}  // namespace Brawnex::Characters
