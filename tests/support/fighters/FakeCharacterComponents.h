/*
 * A small template, Fake, supplies Initialize and DeInitialize for whatever contract it is given,
 * and the structs after it fill in the rest of each contract. Answers are either constants or
 * public fields, and most setters are empty, so a test usually changes state by writing the field
 * instead of calling the contract. Events are handed out by reference but no fake raises one: a
 * test that wants listeners to run invokes the event itself. Fakes made with the same journal
 * append to one list, so it shows the order of calls across components.
 */
#pragma once
// Test doubles of the twenty fighter component contracts, shared by every test
// that needs a fighter. Made with a journal, each records its Initialize and
// DeInitialize there under its slot's name; made without one, it records
// nothing. Every other member answers with a plain default, except what
// tests drive: the knock-out and wake-up flip consciousness, and a carrier
// becomes the last carrier.

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "fighters/contracts/CharacterComponents.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "services/wardrobe/SkinData.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters::test {

/// What every fake component writes to: "Init:<name>" and "DeInit:<name>".
struct Journal {
    std::vector<std::string> lines;
    // Compares whole lines, so the prefix must be given: with "Init:Live", "DeInit:Live",
    // "Init:Live" recorded, "Init:Live" counts 2 and "Live" counts 0.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

// The contract must declare both methods as virtual, or the overrides here do not compile. Its
// other pure methods stay pure, so a contract that has more of them needs a derived struct.
template <class I>
class Fake : public I {
public:
    Fake() = default;
    // Keeps the address only. The journal must outlive the last Initialize or DeInitialize call
    // made on this fake.
    Fake(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    void Initialize() override {
        // The null test is what lets a default-made fake go through the same life cycle silently.
        if (journal) journal->lines.push_back("Init:" + name);
    }
    void DeInitialize() override {
        if (journal) journal->lines.push_back("DeInit:" + name);
    }

    Journal* journal = nullptr;
    // The part after the colon in the journal lines; FakeNickname also answers with it.
    std::string name;
};

// Inheriting the constructors gives both forms, silent and journalled; the other structs derived
// directly from Fake do the same.
struct FakeBaseLogic : Fake<ICharacterBaseLogicComponent> {
    using Fake::Fake;
    bool IsControlBlocked() const override { return false; }
    // The request is dropped: control still reads as unblocked after a call with true.
    void SetIsControlBlocked(bool) override {}
    void HandleBaseLogic() override {}
};

struct FakeAnimation : Fake<ICharacterAnimationComponent<>> {
    using Fake::Fake;
    bool IsAnimationPunchReleased() const override { return punchReleased; }
    void SetAnimatorActive(bool) override {}
    // Set by the test; nothing here clears it again after a punch.
    bool punchReleased = false;
};

struct FakeConscious : Fake<ICharacterConsciousEffectComponent> {
    using Fake::Fake;
    float ConsciousTime() const override { return 0; }
    engine::Event<ICharacterEntity&>& OnPlayerConscious() override { return onConscious; }
    engine::Event<ICharacterEntity&>& OnPlayerUnconscious() override { return onUnconscious; }
    engine::Event<ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() override {
        return onTimeUpdate;
    }
    bool IsConscious() const override { return conscious; }
    bool IsWakeUpLocked() const override { return wakeUpLocked; }
    float ConsciousTimeProgress() const override { return wakeUpProgress; }
    /// Wakes (and counts the calls).
    void SetConscious(bool) override {
        // The argument is ignored, so true and false both wake. onConscious is not raised, and
        // waking a fighter already awake still adds to the count.
        conscious = true;
        ++wakeUps;
    }
    /// Knocks out (and counts the calls).
    void SetUnconscious() override {
        // Two calls in a row leave conscious false and knockOuts at 2. onUnconscious is left for
        // the test to raise.
        conscious = false;
        ++knockOuts;
    }
    void SetUncontrollable() override {}
    void SetControllable() override {}
    // Locking does not touch wakeUpLocked; a test that needs the lock sets the field.
    void LockWakeUp() override {}
    void UnlockWakeUp() override {}

    engine::Event<ICharacterEntity&> onConscious, onUnconscious;
    engine::Event<ICharacterEntity&, float> onTimeUpdate;
    bool conscious = true;
    bool wakeUpLocked = false;
    float wakeUpProgress = 0;
    int wakeUps = 0;
    int knockOuts = 0;
};

struct FakePickUp : Fake<ICharacterPickUpComponent> {
    using Fake::Fake;
    engine::Event<IPickableItemController&>& onItemPicked() override { return picked; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return dropped; }
    bool IsItemPickupAvailable() const override { return false; }
    // Derived from held, as PickedItem is, so the two answers cannot disagree.
    bool HasActiveItem() const override { return held != nullptr; }
    float DropItemAccessProgress() const override { return 1; }
    IPickableItemController* PickedItem() const override { return held; }
    Characters::PickUpItemControl* PickUpItemControl() const override { return nullptr; }
    void PickUpNearestItem() override {}
    // Refuses every item and leaves held as it was.
    bool TryPickupItem(IPickableItemController*) override { return false; }
    // The hands stay full after a drop until the test sets held to null.
    void DropCurrentItem(bool) override {}

    engine::Event<IPickableItemController&> picked, dropped;
    /// What the hands hold; null when empty.
    IPickableItemController* held = nullptr;
};

struct FakeSound : Fake<ICharacterSoundComponent<>> {
    using Fake::Fake;
    void PlayDeathSound(DeathSounds) override {}
    void StopCharacterSounds() override {}
};

struct FakeMotion : Fake<ICharacterMotionComponent> {
    using Fake::Fake;
    float MoveSpeed() const override { return 0; }
    float RotationSpeed() const override { return 0; }
    // A factor of 1 leaves a speed multiplied by it unchanged, and the setter below does not alter
    // it.
    float MoveSpeedMultiplier() const override { return 1; }
    void SetMoveSpeedMultiplier(float) override {}
    float RotationSpeedMultiplier() const override { return 1; }
    void SetRotationSpeedMultiplier(float) override {}
    bool IsWalk() const override { return false; }
    void SetIsWalk(bool) override {}
    // Moves nothing. A test that needs real movement derives from this struct and overrides Move
    // and Rotate, as SteeringMotion does.
    void Move(const engine::Vector3&) override {}
    void Rotate(const engine::Vector3&) override {}
};

struct FakeAttack : Fake<ICharacterAttackComponent> {
    using Fake::Fake;
    bool IsAttackActive() const override { return attackActive; }
    float Damage() const override { return damage; }
    ICharacterEntity* AttackTarget() const override { return nullptr; }
    void SetAttackTarget(ICharacterEntity*) override {}
    // Neither Attack nor StopAttack changes attackActive; the test switches it directly.
    void Attack() override {}
    void StopAttack() override {}
    void EnableHandAttack() override {}
    void DisableHandAttack() override {}
    float damage = 1;
    bool attackActive = false;
};

/// The swapped-in variant the container makes.
struct FakeGiantAttack : FakeAttack {
    using Inject = engine::InjectCtor<Journal&>;
    // The container reads the Inject alias to build this, so a Journal must be bound in it. The
    // fixed name keeps its lines apart from those of the ordinary "Attack" fake. Damage is set in
    // the body because an inherited member cannot appear in the initializer list; 10 against the
    // usual 1 shows which variant answers.
    explicit FakeGiantAttack(Journal& journal) : FakeAttack(journal, "GiantAttack") { damage = 10; }
};

struct FakeNickname : Fake<ICharacterNicknameComponent> {
    using Fake::Fake;
    // Returns the slot name given at construction, so a fake named "Nickname" answers "Nickname"
    // and a default-made one answers an empty string.
    std::string Nickname() const override { return name; }
};

struct FakeSkin : Fake<ICharacterSkinComponent> {
    using Fake::Fake;
    // A reference to the field below, so a test's write to skin shows at once; SetSkin does not
    // change it.
    const Services::Wardrobe::SkinData& SkinData() const override { return skin; }
    Services::Wardrobe::SkinData skin;
    void SetSkin(const CharacterVisualData&) override {}
};

struct FakeEffects : Fake<ICharacterEffectsComponent<>> {
    using Fake::Fake;
    void ActivateDeathEffect(DeathType::Type) override {}
    void ActivateCharacterSkinEffect(VisualEffectType) override {}
};

// Adds nothing to the journalled life cycle.
struct FakeWeapon : Fake<ICharacterWeaponComponent> {
    using Fake::Fake;
};

// Keeps no score: after AddKill or SetScore the getters still answer 0.
struct FakeStatistic : Fake<ICharacterStatisticComponent> {
    using Fake::Fake;
    int BattlePlace() const override { return 0; }
    int Kills() const override { return 0; }
    int Deaths() const override { return 0; }
    int Score() const override { return 0; }
    void SetScore(int) override {}
    int BaseScore() const override { return 0; }
    int TotalScore() const override { return 0; }
    void AddKill() override {}
    void AddDeath(ICharacterStatisticComponent*) override {}
    void SetPlace(int) override {}
};

struct FakePickable : Fake<ICharacterPickableComponent> {
    using Fake::Fake;
    ICharacterEntity* TakenBy() const override { return takenBy; }
    ICharacterEntity* LastTakenBy() const override { return lastTakenBy; }
    bool CanBePickable() const override { return canBePickable; }
    bool IsTaken() const override { return takenBy != nullptr; }
    Brawnex::IPickableItemController* PickableItemController() const override { return nullptr; }
    void SetTakenBy(ICharacterEntity* entity) override {
        takenBy = entity;
        // Null clears the current carrier but keeps the last one: after a take by A and then null,
        // IsTaken is false and LastTakenBy is still A.
        if (entity) lastTakenBy = entity;
    }
    void SetDropped() override {
        takenBy = nullptr;
        // Counts calls, even when nobody was carrying; this is how a drop differs from SetTakenBy
        // with null.
        ++dropped;
    }
    void SetTakenCharacterCommandDrop() override {}
    void Reset() override {}
    ICharacterEntity* takenBy = nullptr;
    ICharacterEntity* lastTakenBy = nullptr;
    bool canBePickable = true;
    int dropped = 0;
};

struct FakeLive : Fake<ICharacterLiveComponent> {
    using Fake::Fake;
    engine::Event<ICharacterEntity&>& OnPlayerDeath() override { return onDeath; }
    engine::Event<ICharacterEntity&>& OnPlayerAlive() override { return onAlive; }
    engine::Event<>& OnHealthChanged() override { return onHealth; }
    engine::Event<ICharacterEntity&>& OnDamageReceived() override { return onDamage; }
    engine::Event<ICharacterEntity&>& OnWeaponDamageReceived() override { return onWeapon; }
    bool IsAlive() const override { return alive; }
    bool IsImmortal() const override { return immortal; }
    void SetIsImmortal(bool value) override { immortal = value; }
    // Follows alive alone, 100 or 0. Recorded hits and SetHealth do not lower it.
    float Health() const override { return alive ? 100.0f : 0.0f; }
    float HealthMax() const override { return 100; }
    /// Records every hit offered; takes it when `acceptsDamage`.
    bool TrySetDamage(int damage, engine::Transform* point, ICharacterEntity* attacker, bool,
                      bool isWeaponDamage) override {
        // Recorded before the answer, so refused hits are listed too. The unnamed flag is not
        // kept, and an accepted hit neither kills nor raises onDamage.
        hits.push_back({damage, point, attacker, isWeaponDamage});
        return acceptsDamage;
    }
    // Neither flips alive nor raises onDeath. FakeFighter::Die does both, clearing alive first so
    // that listeners already see a dead fighter.
    void TriggerDeath(DeathType::Type, DeathSounds) override {}
    void TriggerAlive() override {}
    void SetHealth(float) override {}

    // The pointers are borrowed, so read through them only while the test's own objects still
    // exist.
    struct Hit {
        int damage;
        engine::Transform* point;
        ICharacterEntity* attacker;
        bool isWeaponDamage;
    };
    bool alive = true;
    // Off by default: hits are refused until a test turns this on.
    bool acceptsDamage = false;
    std::vector<Hit> hits;
    bool immortal = false;
    engine::Event<ICharacterEntity&> onDeath, onAlive, onDamage, onWeapon;
    engine::Event<> onHealth;
};

struct FakeSpawn : Fake<ICharacterSpawnComponent> {
    using Fake::Fake;
    engine::Transform* SpawnPoint() const override { return nullptr; }
    void SetSpawnPoint(engine::Transform*) override {}
    void ReturnCharacterToSpawnPoint() override {}
};

struct FakeToss : Fake<ICharacterTossComponent> {
    using Fake::Fake;
    bool IsTossActive() const override { return false; }
    void Fly(const engine::Vector3&, const engine::Vector3&) override {}
    void StopFly() override {}
};

struct FakeVibration : Fake<ICharacterVibrationComponent> {
    using Fake::Fake;
    void ActivatePunchVibration() override {}
};

struct FakeRaycast : Fake<ICharacterRaycastComponent> {
    using Fake::Fake;
    bool IsOnGround() const override { return onGround; }
    bool IsOnAnotherFighter() const override { return false; }
    float GroundFriction() const override { return 0; }
    bool IsRaycastActive() const override { return true; }
    void SetIsRaycastActive(bool) override {}
    std::vector<engine::Collider*> GetOverlapHitColliders(int& hitsCount) override {
        // The count is an output and must match the empty list; left unset, the caller would keep
        // whatever value it passed in.
        hitsCount = 0;
        return {};
    }
    bool onGround = true;
};

struct FakeSpecialAbilities : Fake<ICharacterSpecialAbilitiesComponent> {
    using Fake::Fake;

protected:
    // Null for every type, so no ability is ever found here.
    ISpecialAbility* GetSpecialAbilityByType(std::type_index) override { return nullptr; }
    void ActivateSpecialAbilityByType(std::type_index) override {}
    void DeactivateSpecialAbilityByType(std::type_index) override {}
};

/// Calculated tuning with a settable punch damage (not in a slot).
struct FakeCalculatableParams : ICharacterCalculatableParamsComponent {
    float Health() const override { return 100; }
    float Damage() const override { return damage; }
    float DistanceToDrop() const override { return 0; }
    float Accuracy() const override { return 0; }
    float WeaponPickupSelectionProbability() const override { return 0; }
    // The method has the same name as its enum, hence the qualified return type. Empty braces give
    // the enum's zero value.
    Brawnex::TrapPointType TrapPointType() const override { return {}; }
    float damage = 0;
};

struct FakeCompleteBattleAction : Fake<ICharacterCompleteBattleActionComponent> {
    using Fake::Fake;
    void SetVictoryStatus() override {}
};

}  // namespace Brawnex::Characters::test
