#pragma once
// What a fighter's hands may hold, as fakes: a plain item (a bat), a weapon
// (an axe), a knocked-out fighter as the item its carrier holds, and a pick-up
// component whose held item the test sets. For the code that looks at what a
// fighter carries (slow motion, its camera, the motion and base logic, the weapon-hit effect).

#include <string>

#include "tests/support/fighters/FakeCharacterComponents.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters::test {

struct PlainItem : IPickableItemController {
    ICharacterEntity* ItemOwner() const override { return nullptr; }
    const PickableRigidbodies& ItemPickableRigidbodies() const override { return bodies; }
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Rotation() const override { return {}; }
    std::string ItemName() const override { return "Bat"; }
    bool IsTaken() const override { return true; }
    bool CanItemBreak() const override { return false; }
    bool TryBecomePickedUp(ICharacterEntity&, IPickUpItemSystem&, ItemPickablePart) override {
        return false;
    }
    void Drop() override {}
    void SetStartPosition(const engine::Vector3&) override {}

    PickableRigidbodies bodies;
    engine::Vector3 position;
};

/// A weapon in the hands.
struct HeldWeapon : PlainItem, ICharacterWeapon {
    std::string ItemName() const override { return "Axe"; }
    bool IsTaken() const override { return true; }
    engine::Vector3 Position() const override { return {}; }
    engine::Vector3 Rotation() const override { return {}; }
    engine::Transform* WeaponTransform() const override { return nullptr; }
    int AttackCounterMax() const override { return 10; }
    int AttackCounter() const override { return 10; }
    void SetWeaponParameters(const ItemGameplayParametersData&) override {}
};

/// A knocked-out fighter as the item its carrier holds.
struct CarriedFighterItem : PlainItem, IFighterPickableItemController {
    ICharacterEntity* PassedOutFighter() const override { return fighter; }
    void SetDamageDealerStyleType(FightStyleType) override {}

    ICharacterEntity* fighter = nullptr;
};

struct WeaponItem : PlainItem, ICharacterWeapon {
    bool IsTaken() const override { return true; }
    engine::Transform* WeaponTransform() const override { return nullptr; }
    engine::Vector3 Position() const override { return {}; }
    engine::Vector3 Rotation() const override { return {}; }
    int AttackCounterMax() const override { return 10; }
    int AttackCounter() const override { return 10; }
    void SetWeaponParameters(const ItemGameplayParametersData&) override {}
};

struct HoldingPickUp : FakePickUp {
    IPickableItemController* PickedItem() const override { return held; }
    bool HasActiveItem() const override { return held != nullptr; }

    IPickableItemController* held = nullptr;
};

}  // namespace Brawnex::Characters::test
