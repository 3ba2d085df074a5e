/*
 * The fighter's constructor passes the stub a callback that makes the hand points, creates the
 * components of the chosen style and rebinds them with the recording fakes. Once the stub exists,
 * the health fake learns its entity and the body item is built, since both need the finished
 * control. A test then fills the sensing list, switches consciousness, calls the pick-up or
 * pickable component and reads what the fakes recorded. Weapons are built the same way as the body
 * item: configured while inactive, then activated. The fixture supplies the tuning and services
 * that the fighters are constructed with.
 */
#pragma once
// Fighters with real hands, pick-up and pickable components on the stub
// entity (one floating rigid body as the main body; hand points beside it,
// each with its fist), the fakes of what a pick-up touches (the shared
// recording attack, motion and animation; sensing and health here), and
// weapons and knocked-out fighters as items, for the pick-up and carrying
// tests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/di/TickableManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/AssetRefCodec.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/pickable/CharacterPickableAutoRotationComponent.h"
#include "fighters/pickable/CharacterPickableComponent.h"
#include "fighters/pickup/CharacterPickUpAutoRotationComponent.h"
#include "fighters/pickup/CharacterPickUpComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeGameTimeService.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/StubFighter.h"
#include "world/items/FighterPickableItemController.h"
#include "world/items/WeaponController.h"

namespace Brawnex::Characters::test {

using Action = FighterCharacterAnimationType::Action;
using Value = FighterCharacterAnimationType::Value;

/// Sensing that reports the colliders a test lays out.
struct ListRaycast : FakeRaycast {
    std::vector<engine::Collider*> GetOverlapHitColliders(int& hitsCount) override {
        // The count matches the list here, so an empty list reports 0. The list is returned by
        // value; the colliders in it still belong to the scene.
        hitsCount = static_cast<int>(colliders.size());
        return colliders;
    }
    std::vector<engine::Collider*> colliders;
};

/// Health that records the flags of every hit offered (refusing them all),
/// and dies as the real one does: the killer is read from the pickable
/// component's last carrier before the death is announced.
struct FlagsLive : FakeLive {
    bool TrySetDamage(int damage, engine::Transform* point, ICharacterEntity* attacker,
                      bool isMassiveDamage, bool isWeaponDamage) override {
        // Both flags are stored before the base class answers, so a refused hit is recorded too.
        massive.push_back(isMassiveDamage);
        weapon.push_back(isWeaponDamage);
        return FakeLive::TrySetDamage(damage, point, attacker, isMassiveDamage, isWeaponDamage);
    }
    void TriggerDeath(DeathType::Type, DeathSounds) override {
        // A second call after death does nothing, so one death gives one entry in killers. Revive
        // the fake by setting alive again before expecting another.
        if (!alive || !self) return;
        const ICharacterPickableComponent* pickable = self->CharacterPickableComponent();
        // Read before the event, because a listener may make the carrier drop the body or reset
        // it. Null is stored when there is no pickable component or no last carrier, which keeps
        // one entry per death.
        killers.push_back(pickable ? pickable->LastTakenBy() : nullptr);
        // Cleared before the event, so a listener that triggers death again stops at the check
        // above.
        alive = false;
        onDeath.Invoke(*self);
    }
    // Set by StubHandsFighter once the control exists; until then TriggerDeath is ignored.
    ICharacterEntity* self = nullptr;
    // Parallel lists: index i in both describes the same hit.
    std::vector<bool> massive, weapon;
    /// The fighter credited with each death (null: nobody).
    std::vector<ICharacterEntity*> killers;
};

/// A fighter entity with two hands (take-up points with fists), the real
/// pick-up and pickable components of its style, its own body as an item (a
/// FighterPickableItemController with its take-up box, held by the main body,
/// a chest and a tail), and recording fakes.
struct StubHandsFighter {
    // Chooses between the base components and the derived pair, which also take the tick list.
    enum class Style { Tail, AutoRotation };

    // Declared first, so it outlives the stub and the components. Nothing in this struct drives
    // it: a test has to tick it for components that registered there to advance.
    engine::TickableManager ticks;
    // Each fake is both kept here and bound in the container, so a test reads the calls the
    // components made.
    std::shared_ptr<RecordingAnimation> animation = std::make_shared<RecordingAnimation>();
    std::shared_ptr<RecordingAttack> attack = std::make_shared<RecordingAttack>();
    std::shared_ptr<RecordingMotion> motion = std::make_shared<RecordingMotion>();
    std::shared_ptr<ListRaycast> raycast = std::make_shared<ListRaycast>();
    std::shared_ptr<FlagsLive> live = std::make_shared<FlagsLive>();
    std::shared_ptr<CharacterPickUpComponent> pickUp;
    std::shared_ptr<CharacterPickableComponent> pickable;
    std::unique_ptr<StubFighter> stub;
    // The scene owns the objects behind this and the following raw pointers. The hand points and
    // fists are filled in by the constructor's callback, the item parts by MakeItem.
    engine::Rigidbody* rightPoint = nullptr;
    engine::Rigidbody* leftPoint = nullptr;
    DamageDealerCollision* rightFist = nullptr;
    DamageDealerCollision* leftFist = nullptr;
    Items::FighterPickableItemController* item = nullptr;
    engine::BoxCollider* itemBox = nullptr;
    engine::Rigidbody* chest = nullptr;
    engine::Rigidbody* tail = nullptr;

    StubHandsFighter(const std::string& name, const engine::Vector3& at,
                     const CharacterBaseParameters& parameters, Services::IGameTimeService& time,
                     IBattleService& battle, CharacterType type = CharacterType::PlayerAI,
                     Style style = Style::Tail) {
        // The callback works on its argument s, because the stub member is not assigned until
        // make_unique returns.
        stub = std::make_unique<StubFighter>(
            name, at, type, [&](engine::DiContainer& c, StubFighter& s) {
                // Offsets are from the root. For a fighter at (0, 0, 1) the right hand is at (0.3,
                // 0.4, 1.2) and the left at (-0.3, 0.4, 1.2).
                rightPoint = MakePoint(s, name + "RightHand", {0.3f, 0.4f, 0.2f}, rightFist);
                leftPoint = MakePoint(s, name + "LeftHand", {-0.3f, 0.4f, 0.2f}, leftFist);
                auto& body = s.control->bodyData;
                // The hand controls work through these bodies, so both are in place before the
                // pick-up component is created.
                body.rightHandParameters.takeUpPointRigidbody = rightPoint;
                body.leftHandParameters.takeUpPointRigidbody = leftPoint;
                // Each hand gets one set of joint options for weapons and another for fighters,
                // loaded from the project's own assets, so joints made in these tests use those
                // settings.
                for (auto* hand : {&body.rightHandParameters, &body.leftHandParameters}) {
                    hand->jointInstaller.weaponOptions =
                        engine::AssetRef<Items::TakeUpItemJointOptions>::Load(
                            "Joints/WeaponJointOptions");
                    hand->jointInstaller.characterOptions =
                        engine::AssetRef<Items::TakeUpItemJointOptions>::Load(
                            "Joints/CharacterJointOptions");
                }
                CharacterControl& control = *s.control;
                // The control is passed several times because it fills several roles in the
                // constructors. The derived components fit in the base-typed members, so tests
                // handle both styles alike.
                if (style == Style::AutoRotation) {
                    pickUp = std::make_shared<CharacterPickUpAutoRotationComponent>(
                        control, parameters, control, time, ticks, battle);
                    pickable = std::make_shared<CharacterPickableAutoRotationComponent>(
                        control, control, control, battle, ticks, parameters);
                } else {
                    pickUp = std::make_shared<CharacterPickUpComponent>(control, parameters,
                                                                        control, time);
                    pickable = std::make_shared<CharacterPickableComponent>(control, control,
                                                                            control, battle);
                }
                // The cast gives the container a pointer to the bound interface type while sharing
                // ownership with the member.
                c.Rebind<ICharacterPickUpComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickUpComponent>(pickUp));
                c.Rebind<ICharacterPickableComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickableComponent>(pickable));
                c.Rebind<ICharacterAnimationComponent<>>().FromInstance(
                    std::static_pointer_cast<ICharacterAnimationComponent<>>(animation));
                c.Rebind<ICharacterAttackComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterAttackComponent>(attack));
                c.Rebind<ICharacterMotionComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterMotionComponent>(motion));
                // Replaces real overlap queries: candidates are exactly the colliders put in
                // raycast->colliders, whatever their distance.
                c.Rebind<ICharacterRaycastComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterRaycastComponent>(raycast));
                c.Rebind<ICharacterLiveComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterLiveComponent>(live));
            });
        // Must follow the stub's construction, which creates the control. MakeItem comes after for
        // the same reason: it also needs the stub's root and body.
        live->self = stub->control;
        MakeItem(name);
    }
    // Runs while every member is still alive. The check covers a stub that has no control to
    // deinitialize.
    ~StubHandsFighter() {
        // Leave the tick lists and the death event before the fakes go.
        if (stub && stub->control) stub->control->DeInitialize();
    }

    // The same object as Control(), as the interface pointer that owners, carriers and killers are
    // compared with.
    ICharacterEntity* Entity() const { return stub->control; }
    CharacterControl& Control() const { return *stub->control; }
    FighterHandControl& RightHand() const { return stub->control->bodyData.RightHandControl(); }
    FighterHandControl& LeftHand() const { return stub->control->bodyData.LeftHandControl(); }
    // The stub owns this fake, unlike those held above, so it is reached through the stub.
    FakeConscious& Conscious() const { return *stub->conscious; }
    /// Knocked out: others may carry it.
    void KnockOut() { stub->conscious->conscious = false; }
    /// Woken up: conscious again, the carriers forgotten (as the consciousness
    /// component does when the fighter becomes controllable).
    void WakeUp() {
        // The flag comes first, so whatever the drop sets off already finds the fighter conscious.
        stub->conscious->conscious = true;
        // Makes a current carrier let go.
        pickable->SetTakenCharacterCommandDrop();
        // Comes after the drop, which ends the carrying but can leave the last carrier remembered.
        // Without it, a later death would still be credited to that fighter.
        pickable->Reset();
    }

private:
    // Makes one hand: a child object of the root with a body and a fist. The body is returned and
    // the fist comes back through the reference, so one call fills both members.
    static engine::Rigidbody* MakePoint(StubFighter& s, const std::string& name,
                                        const engine::Vector3& offset,
                                        DamageDealerCollision*& fist) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetParent(s.root->transform());
        // The offset is added in world axes, so it does not turn with the root.
        point->transform()->SetPosition(s.root->transform()->position() + offset);
        auto* body = point->AddComponent<engine::Rigidbody>();
        // Without gravity the hand stays where it was put and a test needs no floor.
        body->SetUseGravity(false);
        fist = point->AddComponent<DamageDealerCollision>();
        return body;
    }
    // Like MakePoint but without a fist, for the parts of the body item. It reads the stub member,
    // so it can run only after the stub is assigned.
    engine::Rigidbody* Part(const std::string& name, const engine::Vector3& offset) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->transform()->SetParent(stub->root->transform());
        part->transform()->SetPosition(stub->root->transform()->position() + offset);
        auto* body = part->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        return body;
    }
    void MakeItem(const std::string& name) {
        // For a fighter at (0, 0, 1) the chest floats at (0, 0.3, 1) and the tail at (0, 0, 0.8),
        // so a test can tell by position which part is held.
        chest = Part(name + "Chest", {0, 0.3f, 0});
        tail = Part(name + "Tail", {0, 0, -0.2f});
        // Set up before its first activation, as on the template.
        engine::GameObject* itemObject = engine::GameObject::Create(name + "Body");
        itemObject->SetActive(false);
        itemObject->transform()->SetParent(stub->root->transform());
        itemObject->transform()->SetPosition(stub->root->transform()->position());
        // Fighters' bodies and weapons lie on different layers; TestWeapon uses PickableItem.
        itemObject->SetLayer(engine::LayerMask::NameToLayer("PickableCharacter"));
        itemBox = itemObject->AddComponent<engine::BoxCollider>();
        // A trigger can be found by overlap but pushes nothing, so the box does not disturb the
        // floating bodies around it.
        itemBox->SetIsTrigger(true);
        item = itemObject->AddComponent<Items::FighterPickableItemController>();
        item->passedOutFighter = stub->control;
        item->takeUpCollider = itemBox;
        // The item object has no body of its own. These entries map each part to a body elsewhere
        // on the fighter, with the stub's main body as the main part.
        item->itemPickableRigidbodies.Add(ItemPickablePart::MainPart, stub->body);
        item->itemPickableRigidbodies.Add(ItemPickablePart::AddedPart, chest);
        item->itemPickableRigidbodies.Add(ItemPickablePart::TailPart, tail);
        // The controller becomes active here for the first time, with its fighter, collider and
        // three bodies already set.
        itemObject->SetActive(true);
        // Links the control to its item, so code that starts from the fighter can find the body to
        // carry.
        stub->control->pickupData.fighterPickableControl = item;
    }
};

/// A weapon: a floating body with its take-up box.
struct TestWeapon {
    Items::WeaponController* controller = nullptr;
    engine::BoxCollider* box = nullptr;
    engine::Rigidbody* body = nullptr;

    // Unlike a fighter's item, the weapon carries its body and box on one object, so moving the
    // body moves the box. The object stays inactive until the controller's fields are filled.
    TestWeapon(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(at);
        object->SetLayer(engine::LayerMask::NameToLayer("PickableItem"));
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        box = object->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        controller = object->AddComponent<Items::WeaponController>();
        // The single body is the main part; a weapon made here has no chest or tail entry.
        controller->itemPickableRigidbodies.Add(ItemPickablePart::MainPart, body);
        controller->takeUpCollider = box;
        object->SetActive(true);
    }
};

// No floor is created, because the stub bodies and weapons float.
class PickUpFixture : public engine::test::EngineFixture {
protected:
    PickUpFixture() {
        RegisterGameTypes();
        // Fixed values instead of the shipped tuning, so retuning the game does not shift what
        // these tests expect. Fields not set here keep their defaults.
        parameters.itemPickupDistance = 1.3f;
        // Differs from the default multiplier below, 0.6 against 1.0, so a test can tell which of
        // the two is in force.
        parameters.takeUpRotationSpeedMultiplier = 0.6f;
        parameters.defaultRotationSpeedMultiplier = 1.0f;
        parameters.blockGrabAfterFallTime = 1.0f;
    }

    // A test may change a value before it constructs a fighter, as these are handed over at
    // construction.
    CharacterBaseParameters parameters;
    FakeGameTimeService time;
    NullBattleService battle;
};

}  // namespace Brawnex::Characters::test
