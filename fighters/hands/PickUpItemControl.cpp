/*
 * Moves one item through check, consent, joint and release. TryPickUpItem runs the holder's own
 * checks, asks the item and then calls CreateConfigurationJoint; TryDropItem goes back through
 * DestroyConfigurableJoint. pickedItem is the state both paths share: it is set at the end of
 * joining and cleared at the end of release. The joining and releasing steps are virtual, so a
 * derived hand can add its own work around them.
 */
#include "fighters/hands/PickUpItemControl.h"

#include "engine/core/GameObject.h"
#include "fighters/hands/ConfigurableJointInstaller.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

engine::Transform* PickUpItemControl::PointTransform() const {
    engine::Rigidbody* point = takeUpPointRigidbody.get();
    return point ? point->transform() : nullptr;
}

void PickUpItemControl::Initialize(ICharacterEntity& owner, engine::Rigidbody* takeUpPoint,
                                   engine::ConfigurableJoint* joint,
                                   Items::ConfigurableJointInstaller* installer) {
    // Owner and installer are kept as plain pointers and not owned, so both must outlive the
    // holder's use of them.
    characterEntityOwner = &owner;
    takeUpPointRigidbody = takeUpPoint;
    SetPointJoint(joint);
    jointInstaller = installer;
}

bool PickUpItemControl::IsCanPickedItem(const IPickableItemController* item) const {
    if (!item) return false;
    // Only a fighter item has a passed-out fighter to compare; for other items the cast gives null
    // and the test is skipped. It keeps a fighter from picking up its own body.
    if (const auto* fighter = dynamic_cast<const IFighterPickableItemController*>(item);
        fighter && fighter->PassedOutFighter() == characterEntityOwner)
        return false;
    return IsFree();
}

bool PickUpItemControl::TryPickUpItem(IPickableItemController* newItem, ItemPickablePart takeBy) {
    if (!characterEntityOwner || !IsCanPickedItem(newItem)) return false;
    // The item is asked last, after the holder's own checks, so it never accepts a holder that
    // then turns it down.
    if (!newItem->TryBecomePickedUp(*characterEntityOwner, *this, takeBy)) return false;
    CreateConfigurationJoint(*newItem, takeBy,
                             dynamic_cast<IFighterPickableItemController*>(newItem) != nullptr);
    return true;
}

void PickUpItemControl::CreateConfigurationJoint(IPickableItemController& pickableItem,
                                                 ItemPickablePart itemRigidbody,
                                                 bool isCharacterPickable) {
    engine::Ref<engine::Rigidbody> body;
    pickableItem.ItemPickableRigidbodies().TryGetValue(itemRigidbody, body);
    engine::Transform* point = PointTransform();
    // The joint depends on an installer and a take-up point; the item is recorded as held below
    // either way.
    if (jointInstaller && point) {
        if (isCharacterPickable)
            jointInstaller->InstallNewCharacterConfigurableJoint(
                point->gameObject(), body.get(), itemRigidbody == ItemPickablePart::TailPart);
        else
            jointInstaller->InstallNewItemConfigurableJoint(point->gameObject(), body.get());
    }
    pickedItem = &pickableItem;
}

bool PickUpItemControl::TryDropItem() {
    if (!pickedItem) return false;
    DestroyConfigurableJoint();
    return true;
}

// Can be called on an empty holder: the installer drops any joint it has and no item is told.
void PickUpItemControl::DestroyConfigurableJoint() {
    if (jointInstaller) jointInstaller->DestroyConfigurableJoint();
    // The item is told while the holder still holds it; it may look back.
    if (IPickableItemController* item = pickedItem) item->Drop();
    pickedItem = nullptr;
}

}  // namespace Brawnex::Characters
