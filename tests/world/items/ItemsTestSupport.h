#pragma once
// What the item tests hold weapons and fighters with: a fighter with a hand
// (a kinematic body at the hand point, joined to what it holds by the item
// joint, as the fighters' hands do), a damage dealer that lands hits on
// demand, a chain handle, and a fixture with the shipped effect pools and the
// weapon factory.

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/Resources.h"
#include "fighters/contracts/IChainHandle.h"
#include "fighters/contracts/IDamageDealerCollision.h"
#include "fighters/contracts/components/IPickUpItemSystem.h"
#include "fighters/damage/DamageTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/fighters/FakeFighter.h"
#include "fighters/hands/ConfigurableJointInstaller.h"
#include "world/effects/EffectsTypes.h"
#include "world/effects/VisualEffectsService.h"
#include "world/items/WeaponController.h"
#include "world/items/WeaponControllerFactory.h"
#include "world/items/WorldItemsTypes.h"

namespace Brawnex::Items::test {

/// A damage dealer whose hits the test lands with Hit().
class FakeDamageDealer : public engine::MonoBehaviour, public Characters::IDamageDealerCollision {
public:
    engine::Event<>& onCharacterAttacked() override { return attacked; }
    void ActivateDamageCollision(Characters::ICharacterEntity* owner, bool throwDamage) override {
        fighter = owner;
        active = true;
        canMakeThrowDamage = throwDamage;
    }
    void DeactivateDamageCollision(bool needDeleteFighterInfo) override {
        active = false;
        if (needDeleteFighterInfo) fighter = nullptr;
    }
    void SetDamageDealerParameters(const ItemGameplayParametersData& data) override {
        parameters = data;
    }
    void Hit() { attacked.Invoke(); }

    engine::Event<> attacked;
    Characters::ICharacterEntity* fighter = nullptr;
    bool active = false;
    bool canMakeThrowDamage = false;
    ItemGameplayParametersData parameters;
};

class FakeChain : public engine::MonoBehaviour, public Characters::IChainHandle {
public:
    void SetActive(engine::Transform* hand) override { handTransform = hand; }
    void SetDeactive() override { handTransform = nullptr; }
    engine::Transform* handTransform = nullptr;
};

/// One hand: the hand point (a kinematic body) and its joint installer.
struct TestHand : Characters::IPickUpItemSystem {
    engine::Rigidbody* point = nullptr;
    ConfigurableJointInstaller installer;
    IPickableItemController* item = nullptr;

    bool IsFree() const override { return item == nullptr; }
    engine::ConfigurableJoint* PointJoint() const override { return nullptr; }
    engine::Transform* PointTransform() const override { return point->transform(); }
};

/// The pick-up component of a one-handed fighter: takes an item by its main
/// part (a fighter by the part asked for) and lets go through the hand.
struct HandPickUp : Characters::test::FakePickUp {
    Characters::ICharacterEntity* owner = nullptr;
    TestHand hand;

    bool HasActiveItem() const override { return hand.item != nullptr; }
    IPickableItemController* PickedItem() const override { return hand.item; }
    bool TryPickupItem(IPickableItemController* item) override {
        return item && Take(*item, ItemPickablePart::MainPart);
    }
    bool Take(IPickableItemController& item, ItemPickablePart part) {
        if (!hand.IsFree() || !item.TryBecomePickedUp(*owner, hand, part)) return false;
        hand.item = &item;
        engine::Ref<engine::Rigidbody> body;
        item.ItemPickableRigidbodies().TryGetValue(part, body);
        hand.installer.InstallNewItemConfigurableJoint(hand.point->gameObject(), body.get());
        return true;
    }
    void DropCurrentItem(bool) override {
        if (!hand.item) return;
        IPickableItemController* item = hand.item;
        hand.item = nullptr;
        hand.installer.DestroyConfigurableJoint();
        item->Drop();
    }
};

/// A fighter with one hand, its point `handHeight` above the fighter's root.
struct TestFighter {
    Characters::test::FakeFighter* entity = nullptr;
    HandPickUp pickUp;
    Characters::test::FakePickable pickable;

    explicit TestFighter(const std::string& name, float handHeight = 1.0f) {
        engine::GameObject* root = engine::GameObject::Create(name);
        entity = root->AddComponent<Characters::test::FakeFighter>();
        entity->pickUp = &pickUp;
        entity->pickable = &pickable;
        pickUp.owner = entity;
        engine::GameObject* point = engine::GameObject::Create(name + "HandPoint");
        point->transform()->SetParent(root->transform());
        point->transform()->SetLocalPosition({0, handHeight, 0});
        pickUp.hand.point = point->AddComponent<engine::Rigidbody>();
        pickUp.hand.point->SetIsKinematic(true);
        pickUp.hand.installer.weaponOptions =
            engine::AssetRef<TakeUpItemJointOptions>::Load("Joints/WeaponJointOptions");
        pickUp.hand.installer.characterOptions =
            engine::AssetRef<TakeUpItemJointOptions>::Load("Joints/CharacterJointOptions");
    }
    Characters::ICharacterEntity& Entity() const { return *entity; }
    TestHand& Hand() { return pickUp.hand; }
};

/// A fresh engine with the game's types and data, the shipped effect pools
/// and a container that injects what the weapon factory makes.
class ItemsFixture : public engine::test::EngineFixture {
protected:
    ItemsFixture() {
        engine::RegisterEngineTypes();
        Characters::RegisterDamageTypes();  // the weapons' damage dealers
        RegisterEffectsTypes();
        RegisterWorldItemsTypes();
        engine::DataPath::SetRoot(engine::test::DataDir());
        library = engine::Assets::Load<VisualEffectsLibrary>();
        effects = std::make_shared<VisualEffectsService>(*library);
        container.Bind<IVisualEffectService>().FromInstance(
            std::static_pointer_cast<IVisualEffectService>(effects));
    }

    /// A copy of the shipped weapon template `kind`, injected.
    WeaponController* SpawnWeapon(const std::string& kind) {
        const engine::GameObject* weaponTemplate =
            engine::Resources::Load<engine::GameObject>("Weapons/" + kind);
        auto weapon = factory.Create(weaponTemplate, nullptr);
        return dynamic_cast<WeaponController*>(weapon.get());
    }
    /// Gives the weapon a fake damage dealer.
    FakeDamageDealer* ArmWithDealer(WeaponController* weapon) {
        auto* dealer = weapon->gameObject()->AddComponent<FakeDamageDealer>();
        weapon->damageDealerCollision = dealer;
        return dealer;
    }
    /// Effects made from the template `templateName` that are showing now.
    static int ActiveEffects(const std::string& templateName) {
        int n = 0;
        for (auto* p : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
            n += p->name().rfind(templateName, 0) == 0;
        return n;
    }

    std::shared_ptr<VisualEffectsLibrary> library;
    std::shared_ptr<VisualEffectsService> effects;
    engine::DiContainer container;
    WeaponControllerFactory factory{container};
};

}  // namespace Brawnex::Items::test
