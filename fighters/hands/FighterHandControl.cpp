/*
 * Adds a fist to the plain holder so that a hand either punches or holds. Initialize and a
 * successful drop switch the fist on; joining an item switches it off before the base class makes
 * the joint. isHandActive records the last switch and does not depend on a damage dealer being
 * present.
 */
#include "fighters/hands/FighterHandControl.h"

#include "engine/log/Debug.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

void FighterHandControl::Initialize(ICharacterEntity& owner, engine::Rigidbody* takeUpPoint,
                                    engine::ConfigurableJoint* joint,
                                    Items::ConfigurableJointInstaller* installer) {
    // The base goes first because it stores the owner, which ActivateHandDamageDealer hands to the
    // fist.
    PickUpItemControl::Initialize(owner, takeUpPoint, joint, installer);
    handDamageDealer =
        takeUpPoint ? takeUpPoint->GetComponentInChildren<DamageDealerCollision>(true) : nullptr;
    if (!handDamageDealer) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found hand damage dealer on {0}!",
            takeUpPoint ? takeUpPoint->name() : std::string("an empty take-up point")));
        // The base part is already set up, so a hand without a fist can still take and hold items.
        return;
    }
    ActivateHandDamageDealer();
}

bool FighterHandControl::TryDropItem() {
    // The base refuses when nothing is held, and the fist is then left as it was. On success the
    // item is already released before the fist comes on. DestroyConfigurableJoint called by itself
    // frees the hand but does not bring the fist back.
    if (!PickUpItemControl::TryDropItem()) return false;
    ActivateHandDamageDealer();
    return true;
}

void FighterHandControl::CreateConfigurationJoint(IPickableItemController& pickableItem,
                                                  ItemPickablePart itemRigidbody,
                                                  bool isCharacterPickable) {
    // This also stops the attack in progress, so no punch runs on into the hold.
    DeactivateHandDamageDealer();
    if (engine::Rigidbody* point = takeUpPointRigidbody.get())
        point->AddForce(engine::Vector3::up(), engine::ForceMode::Impulse);
    PickUpItemControl::CreateConfigurationJoint(pickableItem, itemRigidbody, isCharacterPickable);
}

DamageDealerCollision* FighterHandControl::HandDamageDealer() const {
    return handDamageDealer.get();
}

void FighterHandControl::ActivateHandDamageDealer() {
    isHandActive = true;
    if (DamageDealerCollision* fist = handDamageDealer.get())
        fist->ActivateDamageCollision(characterEntityOwner, false);
}

void FighterHandControl::DeactivateHandDamageDealer() {
    isHandActive = false;
    if (DamageDealerCollision* fist = handDamageDealer.get())
        fist->DeactivateDamageCollision(false);
    // Stops the attack even when the hand has no fist; the null checks cover a call before
    // Initialize and a fighter without an attack component.
    if (characterEntityOwner)
        if (ICharacterAttackComponent* attack = characterEntityOwner->CharacterAttackComponent())
            attack->StopAttack();
}

void FighterHandControl::SetThrowPowerPercent(float throwMight) {
    if (DamageDealerCollision* fist = handDamageDealer.get())
        fist->SetThrowPowerPercent(throwMight);
}

}  // namespace Brawnex::Characters
