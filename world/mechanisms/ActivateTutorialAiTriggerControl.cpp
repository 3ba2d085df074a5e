/*
 * Lifts the control block from the battle's other fighters when the player's main body enters the
 * trigger. The fighters come from the battle service that Construct stores.
 */
#include "world/mechanisms/ActivateTutorialAiTriggerControl.h"

#include "engine/core/GameObject.h"
#include "fighters/CharacterMainBoneElement.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::World {

void ActivateTutorialAiTriggerControl::Construct(IBattleService& service) {
    battleService = &service;
}

void ActivateTutorialAiTriggerControl::OnTriggerEnter(engine::Collider& other) {
    Characters::CharacterControl* fighter =
        Characters::CharacterMainBoneElement::MainBodyCharacter(other);
    // Bots crossing the volume stop here, so they can't release each other.
    if (!fighter || fighter->CharacterType() != Characters::CharacterType::Player) return;
    // Empty references and fighters without a logic component are skipped.
    if (battleService)
        for (const auto& other_fighter : battleService->OtherFighters())
            if (Characters::ICharacterEntity* bot = other_fighter.get())
                if (Characters::ICharacterBaseLogicComponent* logic =
                        bot->CharacterBaseLogicComponent())
                    logic->SetIsControlBlocked(false);
    // With the flag off, the object stays active and each later entry unblocks the bots again.
    if (isDisableAfterTriggered) gameObject()->SetActive(false);
}

}  // namespace Brawnex::World
