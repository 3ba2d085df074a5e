#pragma once
// What the trap tests build arenas from: a trap of any kind on a trigger box,
// a fighter entity (the real CharacterControl) whose main body and one arm are
// kinematic bodies carrying the fighter's bone element, with fakes that record
// deaths, speed multipliers and who carried it last, and a trap that records
// its hooks. The weapons and their holders come from the item tests' fixture.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fighters/CharacterControl.h"
#include "fighters/CharacterMainBoneElement.h"
#include "fighters/FighterTypes.h"
#include "tests/support/fighters/FakeComponentBindings.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/world/items/ItemsTestSupport.h"
#include "world/traps/InteractableObjectElement.h"
#include "world/traps/Trap.h"
#include "world/traps/TrapsTypes.h"

namespace Brawnex::Traps::test {

using Characters::DeathType;
using engine::Vector3;

/// Dies once, as the live component does: records how and who carried the
/// fighter last (the kill's credit), then announces the death.
struct DyingLive : Characters::test::FakeLive {
    struct Death {
        DeathType::Type type;
        DeathSounds sound;
        Characters::ICharacterEntity* creditedTo;
    };
    void TriggerDeath(DeathType::Type type, DeathSounds sound) override {
        if (!alive) return;
        alive = false;
        deaths.push_back({type, sound, pickable ? pickable->LastTakenBy() : nullptr});
        if (entity) onDeath.Invoke(*entity);
    }
    Characters::ICharacterEntity* entity = nullptr;
    Characters::ICharacterPickableComponent* pickable = nullptr;
    std::vector<Death> deaths;
};

/// Remembers who carried it last; the carrier's drop command lets go of it.
struct CarriedPickable : Characters::test::FakePickable {
    Characters::ICharacterEntity* LastTakenBy() const override { return lastTakenBy; }
    void SetTakenCharacterCommandDrop() override {
        takenBy = nullptr;
        ++dropCommands;
    }
    int dropCommands = 0;
};

/// Counts the wake-up locks (IsWakeUpLocked follows them).
struct LockingConscious : Characters::test::FakeConscious {
    void LockWakeUp() override {
        wakeUpLocked = true;
        ++locks;
    }
    void UnlockWakeUp() override {
        wakeUpLocked = false;
        ++unlocks;
    }
    int locks = 0, unlocks = 0;
};

/// Records the flights asked for and their stops.
struct RecordingToss : Characters::test::FakeToss {
    struct Flight {
        Vector3 to, force;
    };
    bool IsTossActive() const override { return active; }
    void Fly(const Vector3& to, const Vector3& force) override {
        flights.push_back({to, force});
        active = true;
    }
    void StopFly() override {
        ++stops;
        active = false;
    }
    std::vector<Flight> flights;
    int stops = 0;
    bool active = false;
};

/// Records the abilities activated, by type.
struct RecordingAbilities : Characters::test::FakeSpecialAbilities {
    std::vector<std::type_index> activated;

protected:
    void ActivateSpecialAbilityByType(std::type_index type) override { activated.push_back(type); }
};

/// The fakes a fighter's sub-container would hand the entity, with the
/// recording ones in their slots.
struct FighterFakes {
    Characters::test::Journal journal;
    std::shared_ptr<DyingLive> live = std::make_shared<DyingLive>();
    std::shared_ptr<LockingConscious> conscious = std::make_shared<LockingConscious>();
    std::shared_ptr<Characters::test::RecordingMotion> motion =
        std::make_shared<Characters::test::RecordingMotion>();
    std::shared_ptr<CarriedPickable> pickable = std::make_shared<CarriedPickable>();
    // Bound by Bind only: a template fighter keeps its own.
    std::shared_ptr<RecordingToss> toss = std::make_shared<RecordingToss>();
    std::shared_ptr<Characters::test::RecordingPickUp> pickUp =
        std::make_shared<Characters::test::RecordingPickUp>();
    std::shared_ptr<RecordingAbilities> abilities = std::make_shared<RecordingAbilities>();

    /// Binds them (and fakes for the other slots) into `c`.
    void Bind(engine::DiContainer& c, float defaultMoveSpeedMultiplier = 1.0f) {
        Characters::test::BindFakeComponents(c, journal);
        Rebind(c, defaultMoveSpeedMultiplier);
        c.Rebind<Characters::ICharacterTossComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterTossComponent>(toss));
        c.Rebind<Characters::ICharacterPickUpComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterPickUpComponent>(pickUp));
        c.Rebind<Characters::ICharacterSpecialAbilitiesComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterSpecialAbilitiesComponent>(abilities));
    }
    /// Puts them in place of the slots' fakes already bound in `c`.
    void Rebind(engine::DiContainer& c, float defaultMoveSpeedMultiplier = 1.0f) {
        c.Rebind<Characters::ICharacterLiveComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterLiveComponent>(live));
        c.Rebind<Characters::ICharacterConsciousEffectComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterConsciousEffectComponent>(conscious));
        c.Rebind<Characters::ICharacterMotionComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterMotionComponent>(motion));
        c.Rebind<Characters::ICharacterPickableComponent>().FromInstance(
            std::static_pointer_cast<Characters::ICharacterPickableComponent>(pickable));
        Characters::CharacterBaseParameters parameters;
        parameters.defaultMoveSpeedMultiplier = defaultMoveSpeedMultiplier;
        c.Rebind<Characters::CharacterBaseParameters>().FromInstance(parameters);
    }
    /// After the injection: the live component knows its fighter.
    void Attach(Characters::ICharacterEntity& entity) {
        live->entity = &entity;
        live->pickable = pickable.get();
    }
};

/// A fighter whose main body (the hips, 1 m above its root) and right arm
/// (1 m beside the hips) are kinematic bodies with a 0.2 m sphere each, both
/// carrying the bone element, as on the fighter template.
struct TrapFighter : FighterFakes {
    Characters::CharacterControl* control = nullptr;
    engine::Rigidbody* hips = nullptr;
    engine::Rigidbody* arm = nullptr;

    explicit TrapFighter(const std::string& name, const Vector3& at = {},
                         float defaultMoveSpeedMultiplier = 1.0f,
                         Characters::CharacterType type = Characters::CharacterType::PlayerAI) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->transform()->SetPosition(at);
        control = root->AddComponent<Characters::CharacterControl>();
        hips = Limb(name + "Hips", {0, 1, 0});
        arm = Limb(name + "Arm", {1, 1, 0});
        control->physicalData.characterRigidbody = hips;
        engine::DiContainer c;
        Bind(c, defaultMoveSpeedMultiplier);
        c.Rebind<Characters::CharacterType>().FromInstance(type);
        c.Inject(*control);
        Attach(*control);
    }
    Characters::CharacterControl& Control() const { return *control; }
    void MoveTo(const Vector3& at) { control->transform()->SetPosition(at); }
    bool Dead() const { return !live->alive; }

private:
    engine::Rigidbody* Limb(const std::string& name, const Vector3& local) {
        engine::GameObject* limb = engine::GameObject::Create(name);
        limb->SetLayer(engine::LayerMask::NameToLayer("Actor"));
        limb->transform()->SetParent(control->transform(), false);
        limb->transform()->SetLocalPosition(local);
        limb->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        auto* body = limb->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        limb->AddComponent<Characters::CharacterMainBoneElement>()->character = control;
        return body;
    }
};

/// A trap that records its hooks.
class RecordingTrap : public Trap {
public:
    TrapType TrapTypes() const override { return type; }
    void OnCharacterTrapIn(Characters::CharacterControl& c) override {
        calls.push_back("CharacterIn:" + c.gameObject()->name());
    }
    void OnCharacterTrapOut(Characters::CharacterControl& c) override {
        calls.push_back("CharacterOut:" + c.gameObject()->name());
    }
    void OnItemTrapIn(Items::PickableItemController& i) override {
        calls.push_back("ItemIn:" + i.gameObject()->name());
    }
    void OnItemTrapOut(Items::PickableItemController& i) override {
        calls.push_back("ItemOut:" + i.gameObject()->name());
    }
    void OnInteractableObjectTrapIn(InteractableObjectElement& p) override {
        calls.push_back("PropIn:" + p.gameObject()->name());
    }
    void OnInteractableObjectTrapOut(InteractableObjectElement& p) override {
        calls.push_back("PropOut:" + p.gameObject()->name());
    }

    TrapType type = TrapType::Push;
    std::vector<std::string> calls;
};

/// The item tests' world (data, effects, weapons) with the fighters' and the
/// traps' types.
class TrapsFixture : public Items::test::ItemsFixture {
protected:
    TrapsFixture() {
        Characters::RegisterFighterTypes();
        RegisterTrapsTypes();
    }

    /// A trap of kind T on a trigger box of `size` centred at `center`, on the
    /// trap layer, with its sound point made.
    template <class T>
    static T* MakeTrap(const std::string& name, const Vector3& center, const Vector3& size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(engine::LayerMask::NameToLayer("Trap"));
        object->transform()->SetPosition(center);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        T* trap = object->AddComponent<T>();
        trap->InitializeAudio(nullptr);
        return trap;
    }
};

}  // namespace Brawnex::Traps::test
