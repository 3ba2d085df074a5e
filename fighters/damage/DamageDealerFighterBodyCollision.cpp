/*
 * Lets the body of a knocked-out fighter hurt whoever it hits. Start subscribes to the owner's
 * wake-up event and OnDestroy drops that subscription. Two overrides, IsDamageAvailable and
 * IsWrongAttackTarget, answer when a hit counts and whom it must spare. Both look the owner up
 * again on each call, so they follow its present state rather than one remembered from Start.
 */
#include "fighters/damage/DamageDealerFighterBodyCollision.h"

#include "fighters/CharacterControl.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/damage/DamageGetterCollision.h"

namespace Brawnex::Characters {

void DamageDealerFighterBodyCollision::Start() {
    CharacterControl* owner = fighterCharacterOwnerControl.get();
    // Remembered so that OnDestroy unsubscribes from this same component. It stays null without an
    // owner, and then nothing is subscribed.
    subscribedConscious = owner ? owner->CharacterConsciousEffectComponent() : nullptr;
    if (subscribedConscious)
        consciousHandle = subscribedConscious->OnPlayerConscious().Subscribe(
            [this](ICharacterEntity&) { OnOwnerConscious(); });
}

void DamageDealerFighterBodyCollision::OnDestroy() {
    // The owner keeps its components alive while it exists.
    if (subscribedConscious && fighterCharacterOwnerControl)
        subscribedConscious->OnPlayerConscious().Unsubscribe(consciousHandle);
    subscribedConscious = nullptr;
}

void DamageDealerFighterBodyCollision::OnOwnerConscious() {
    DeactivateDamageCollision(true);
}

bool DamageDealerFighterBodyCollision::IsDamageAvailable() const {
    const CharacterControl* owner = fighterCharacterOwnerControl.get();
    if (!owner) return false;
    const ICharacterConsciousEffectComponent* conscious =
        owner->CharacterConsciousEffectComponent();
    const ICharacterRaycastComponent* raycast = owner->CharacterRaycastComponent();
    // A missing component counts as a refusal: without a raycast component, for instance, even a
    // knocked-out owner deals no damage.
    return conscious && !conscious->IsConscious() && raycast && !raycast->IsOnGround();
}

bool DamageDealerFighterBodyCollision::IsWrongAttackTarget(
    const DamageGetterCollision& getter) const {
    const ICharacterEntity* victim = getter.FighterCharacterControl();
    const ICharacterEntity* owner = fighterCharacterOwnerControl.get();
    return victim == Fighter() || victim == owner;
}

}  // namespace Brawnex::Characters
