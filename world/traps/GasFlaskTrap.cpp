/*
 * A touch passes one gate, which asks for an awake toucher and a finished cooldown, and then the
 * effects run in a fixed order: animation, time stamp, dropping the held item, the special
 * ability, the push. The push walks the battle service's fighters and compares squared distances
 * with the value derived in Start. Construct supplies that service; without it the other effects
 * still happen, but nobody is pushed.
 */
#include "world/traps/GasFlaskTrap.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterSpecialAbilitiesComponent.h"
#include "services/battle/IBattleService.h"
#include "world/items/WeaponController.h"

namespace Brawnex::Traps {

using Characters::ICharacterEntity;

namespace {

// A fighter lacking either component counts as not awake, so it can neither set off the flask nor
// be pushed.
bool IsAwake(const ICharacterEntity& fighter) {
    auto* live = fighter.CharacterLiveComponent();
    auto* conscious = fighter.CharacterConsciousEffectComponent();
    return live && live->IsAlive() && conscious && conscious->IsConscious();
}

}  // namespace

void GasFlaskTrap::Construct(std::shared_ptr<IBattleService> service) {
    battleService = std::move(service);
}

void GasFlaskTrap::Start() {
    Trap::Start();
    // Squared once, so changing pushBackDistance later does not alter the range. A distance of 3 m
    // gives 9, which is compared with sqrMagnitude without taking a root.
    pushBackSqrDistance = pushBackDistance * pushBackDistance;
}

void GasFlaskTrap::OnCharacterTrapIn(Characters::CharacterControl& character) {
    ActivateGasFlask(character);
}

bool GasFlaskTrap::IsTrapAtCooldown() const {
    // The 0 test lets the first touch through even when game time is still below cooldown. After a
    // use at 25 s with a cooldown of 10, touches are refused until 35 s.
    return lastActivationTime != 0.0f && engine::Time::time() - lastActivationTime < cooldown;
}

bool GasFlaskTrap::IsGasFlaskActivationAvailableFor(ICharacterEntity& fighter) const {
    if (!IsAwake(fighter)) return false;
    return !IsTrapAtCooldown();
}

void GasFlaskTrap::ActivateGasFlask(ICharacterEntity& fighter) {
    if (!IsGasFlaskActivationAvailableFor(fighter)) return;
    PlayGasFlaskActivationAnimation();
    lastActivationTime = engine::Time::time();
    if (auto* pickUp = fighter.CharacterPickUpComponent()) {
        // Read before the drop, so that the weapon can still be reached once it has left the hand.
        // With nothing held the cast gives null and no object is switched off.
        IPickableItemController* held = pickUp->PickedItem();
        pickUp->DropCurrentItem(true);
        if (auto* weapon = dynamic_cast<Items::WeaponController*>(held))
            weapon->gameObject()->SetActive(false);
    }
    if (auto* abilities = fighter.CharacterSpecialAbilitiesComponent())
        abilities->ActivateSpecialAbility<Characters::CharacterHulkPowerSpecialAbility>();
    PushBackOtherFighters(fighter);
}

void GasFlaskTrap::PushBackOtherFighters(ICharacterEntity& toucher) {
    if (!battleService) return;
    std::vector<ICharacterEntity*> candidates;
    for (const auto& ref : battleService->OtherFighters())
        if (ICharacterEntity* f = ref.get()) candidates.push_back(f);
    if (ICharacterEntity* player = battleService->PlayerFighter()) candidates.push_back(player);
    std::vector<ICharacterEntity*> seen;
    const engine::Vector3 at = transform()->position();
    for (ICharacterEntity* candidate : candidates) {
        // A fighter listed twice, such as a player who is also among OtherFighters, gets a single
        // impulse.
        if (std::find(seen.begin(), seen.end(), candidate) != seen.end()) continue;
        seen.push_back(candidate);
        if (candidate == &toucher || !IsAwake(*candidate)) continue;
        engine::Rigidbody* body = candidate->CharacterRigidbody();
        if (!body || (body->transform()->position() - at).sqrMagnitude() > pushBackSqrDistance)
            continue;
        PushBackFighter(*candidate);
    }
}

void GasFlaskTrap::PushBackFighter(ICharacterEntity& fighter) {
    engine::Rigidbody* body = fighter.CharacterRigidbody();
    if (!body || !pushBackPointTransform) return;
    // The direction is the same for every fighter, wherever it stands, and normalizing keeps the
    // distance to the push point out of the strength.
    const engine::Vector3 direction =
        (pushBackPointTransform->position() - transform()->position()).normalized();
    body->AddForce(direction * pushBackForceMultiplier, engine::ForceMode::Impulse);
}

void GasFlaskTrap::PlayGasFlaskActivationAnimation() {
    if (animator && !gasFlaskActivationAnimationName.empty())
        animator->Play(gasFlaskActivationAnimationName);
}

}  // namespace Brawnex::Traps
