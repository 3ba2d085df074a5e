#pragma once
// What the AI fighter state tests build on: fighters of fakes whose pose,
// hands, attack and carrier a test sets, arena weapons of fakes in a weapon
// container, and a fixture that gives an AI fighter the brain with the
// target-selection, fight, pick-up and drop states (the arena state too) on an
// arena with a traps manager.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "ai/states/AiCharacterPickupWeaponState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "tests/support/ai/AiTestSupport.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/ILocationCharacterWeaponHolderContainer.h"
#include "world/contracts/items/LocationCharacterWeaponHolder.h"
#include "world/traps/FakeKillTrap.h"
#include "world/traps/TrapsManager.h"

namespace Brawnex::Characters::test {

/// Whether two vectors agree to 1e-4 in every coordinate.
inline bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).magnitude() < 1e-4f;
}

/// Hands whose content, readiness and answer to a pick-up the test sets; it
/// records what it was asked.
struct ControlledPickUp : FakePickUp {
    bool IsItemPickupAvailable() const override { return available; }
    bool HasActiveItem() const override { return held != nullptr; }
    IPickableItemController* PickedItem() const override { return held; }
    void PickUpNearestItem() override { ++nearestCalls; }
    bool TryPickupItem(IPickableItemController* item) override {
        attempts.push_back(item);
        if (!accepts || !item) return false;
        held = item;
        return true;
    }
    void DropCurrentItem(bool immediately) override {
        drops.push_back(immediately);
        held = nullptr;
    }

    float DropItemAccessProgress() const override { return throwPower; }

    IPickableItemController* held = nullptr;
    float throwPower = 0;
    bool available = true;
    bool accepts = true;
    int nearestCalls = 0;
    std::vector<IPickableItemController*> attempts;
    std::vector<bool> drops;
};

struct ControlledAttack : FakeAttack {
    bool IsAttackActive() const override { return active; }
    ICharacterEntity* AttackTarget() const override { return target; }
    void SetAttackTarget(ICharacterEntity* value) override { target = value; }
    bool active = false;
    ICharacterEntity* target = nullptr;
};

/// A fighter of fakes; its cached pose is a snapshot, as the real entity's.
class StatesFighter final : public FakeAiFighter {
public:
    StatesFighter() {
        FakeFighter::pickUp = &hands;
        FakeFighter::attack = &attackControl;
        FakeFighter::pickable = &pickableFake;
    }
    engine::Rigidbody* CharacterRigidbody() const override { return body; }
    engine::Vector3 ForwardDirection() const override { return forward; }
    engine::Vector3 RightDirection() const override { return {forward.z, 0, -forward.x}; }

    /// Knocked out and, optionally, carried by `carrier`.
    void KnockOut(ICharacterEntity* carrier = nullptr) {
        conscious.conscious = false;
        pickableFake.takenBy = carrier;
    }
    void Place(const engine::Vector3& at) {
        transform()->SetPosition(at);
        position.Store(at);
    }

    /// The fighter as the item its carrier holds.
    struct Pickable : FakePickable {
        IPickableItemController* PickableItemController() const override { return item; }
        IPickableItemController* item = nullptr;
    };

    ControlledPickUp hands;
    ControlledAttack attackControl;
    Pickable pickableFake;
    CarriedFighterItem asItem;
    /// A kinematic body on the fighter's object: the states steer toward it.
    engine::Rigidbody* body = nullptr;
    engine::Vector3 forward{0, 0, 1};
};

/// An arena weapon: where it lies and whether someone holds it.
class FakeArenaWeapon final : public engine::MonoBehaviour,
                              public ICharacterWeapon,
                              public IPickableItemController {
public:
    bool IsTaken() const override { return taken; }
    engine::Transform* WeaponTransform() const override { return transform(); }
    engine::Vector3 Position() const override { return position.Load(); }
    engine::Vector3 Rotation() const override { return {}; }
    int AttackCounterMax() const override { return 5; }
    int AttackCounter() const override { return 5; }
    void SetWeaponParameters(const ItemGameplayParametersData&) override {}

    ICharacterEntity* ItemOwner() const override { return nullptr; }
    const PickableRigidbodies& ItemPickableRigidbodies() const override { return bodies; }
    std::string ItemName() const override { return name(); }
    bool CanItemBreak() const override { return false; }
    bool TryBecomePickedUp(ICharacterEntity&, IPickUpItemSystem&, ItemPickablePart) override {
        return false;
    }
    void Drop() override {}
    void SetStartPosition(const engine::Vector3&) override {}

    void Place(const engine::Vector3& at) {
        transform()->SetPosition(at);
        position.Store(at);
    }

    engine::Snapshot<engine::Vector3> position;
    bool taken = false;
    PickableRigidbodies bodies;
};

class FakeWeaponContainer final : public engine::MonoBehaviour,
                                  public ILocationCharacterWeaponHolderContainer {
public:
    std::vector<engine::Ref<ICharacterWeapon>> Weapons() const override { return weapons; }
    std::vector<engine::Ref<ICharacterWeapon>> weapons;
};

/// The difficulty numbers the states draw.
struct SettableCalculatableParams : FakeCalculatableParams {
    float WeaponPickupSelectionProbability() const override { return weaponPickup; }
    float DistanceToDrop() const override { return distanceToDrop; }
    float Accuracy() const override { return accuracy; }
    float weaponPickup = 1;
    float distanceToDrop = 1;
    float accuracy = 0;
};

class AiStatesFixture : public AiBrainFixture {
protected:
    /// One AI fighter with its brain and states.
    struct Ai {
        StatesFighter* fighter = nullptr;
        std::shared_ptr<AiCharacterTargetSelectionState> selection;
        std::shared_ptr<AiCharacterFightState> fight;
        std::shared_ptr<AiCharacterPickupWeaponState> pickupWeapon;
        std::shared_ptr<AiCharacterPickupEnemyState> pickupEnemy;
        std::shared_ptr<AiCharacterDropEnemyState> drop;
        std::shared_ptr<AiCharacterLocationActivityState> arena;
        std::unique_ptr<TestBrain> brain;

        IAiCharacterBaseLogicState* Current() const { return brain->CurrentState(); }
    };

    AiStatesFixture() {
        baseParameters.itemPickupDistance = 1.0f;
        parameters.SetReassignTargetDistance(2.0f);
        parameters.SetWeaponEnterAttackDistance(2.0f);
        parameters.SetWeaponExitAttackDistance(3.0f);
        parameters.SetMinimalDistanceForAttack(1.0f);
        parameters.SetTargetEnemyWakeUpProgressForDrop(0.85f);
        // The nearer of an enemy and a weapon wins.
        parameters.SetPlayerSelectionProbability(1);
        parameters.SetWeaponSelectionProbability(1);
        container = engine::GameObject::Create("Weapons")->AddComponent<FakeWeaponContainer>();
        holder.SetContainer(container);
        battle.context.SetPlayersCount(1);
        auto* traps = engine::GameObject::Create("Traps")->AddComponent<Traps::TrapsManager>();
        trapsManager = std::shared_ptr<Traps::ITrapsManager>(traps, [](auto*) {});
        Trap("Kill trap", {0, 0, 30});
    }
    ~AiStatesFixture() override {
        for (auto& ai : ais_)
            if (ai->brain) ai->brain->DeInitialize();
    }

    StatesFighter& Fighter(const std::string& name, const engine::Vector3& at) {
        auto* f = engine::GameObject::Create(name)->AddComponent<StatesFighter>();
        f->body = f->gameObject()->AddComponent<engine::Rigidbody>();
        f->body->SetIsKinematic(true);
        f->Place(at);
        f->asItem.fighter = f;
        f->pickableFake.item = &f->asItem;
        return *f;
    }
    /// A fighter of the battle (not this AI), listed among the other fighters.
    StatesFighter& Enemy(const std::string& name, const engine::Vector3& at) {
        StatesFighter& f = Fighter(name, at);
        battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(&f));
        return f;
    }
    /// A kill trap of the arena's traps manager.
    Traps::FakeKillTrap& Trap(const std::string& name, const engine::Vector3& at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* trap = go->AddComponent<Traps::FakeKillTrap>();
        static_cast<Traps::TrapsManager*>(trapsManager.get())->allTraps.emplace_back(trap);
        return *trap;
    }
    FakeArenaWeapon& Weapon(const std::string& name, const engine::Vector3& at) {
        auto* w = engine::GameObject::Create(name)->AddComponent<FakeArenaWeapon>();
        w->Place(at);
        container->weapons.emplace_back(static_cast<ICharacterWeapon*>(w));
        return *w;
    }

    /// The brain of an AI fighter at `at`, initialised; its first state (target
    /// selection) begins when the battle has all its fighters.
    using ArenaFactory =
        std::function<std::shared_ptr<AiCharacterLocationActivityState>(StatesFighter&)>;

    /// `arena` makes the arena's state (the plain one when not given).
    Ai& MakeAi(const engine::Vector3& at, const std::string& name = "Ai",
               const ArenaFactory& arena = {}) {
        Ai& ai = *ais_.emplace_back(std::make_unique<Ai>());
        ai.fighter = &Fighter(name, at);
        StatesFighter& f = *ai.fighter;
        ai.selection = std::make_shared<AiCharacterTargetSelectionState>(
            f, parameters, battle, holder, calculatable);
        ai.fight = std::make_shared<AiCharacterFightState>(f, parameters);
        ai.pickupWeapon =
            std::make_shared<AiCharacterPickupWeaponState>(f, parameters, baseParameters);
        ai.pickupEnemy =
            std::make_shared<AiCharacterPickupEnemyState>(f, parameters, baseParameters);
        ai.drop = std::make_shared<AiCharacterDropEnemyState>(
            f, parameters, battle, engine::Optional<Traps::ITrapsManager>(trapsManager),
            calculatable);
        ai.arena =
            arena ? arena(f) : std::make_shared<AiCharacterLocationActivityState>(f, parameters);
        ai.brain = MakeBrain(f, {ai.selection, ai.fight, ai.pickupWeapon, ai.pickupEnemy, ai.drop},
                             ai.arena);
        ai.brain->Initialize();
        return ai;
    }

    /// The enemy pick-up's wall clock becomes the test's, which only
    /// AdvanceWallClock moves.
    void UseTestWallClock(Ai& ai) {
        ai.pickupEnemy->SetWallClock([clock = wallClock_] {
            return std::chrono::system_clock::time_point(
                std::chrono::system_clock::duration(clock->load()));
        });
    }
    void AdvanceWallClock(double seconds) {
        wallClock_->fetch_add(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                  std::chrono::duration<double>(seconds))
                                  .count());
    }

    /// Runs physics steps and joins the last worker half.
    void Steps(int count) {
        RunFrames(count);
        for (auto& ai : ais_)
            if (ai->brain) ai->brain->JoinAsyncUpdate();
    }

    LocationCharacterWeaponHolder holder;
    FakeWeaponContainer* container = nullptr;
    /// The arena's traps (one kill trap 30 m away); null for an arena without them.
    std::shared_ptr<Traps::ITrapsManager> trapsManager;
    SettableCalculatableParams calculatable;
    CharacterBaseParameters baseParameters;

private:
    std::vector<std::unique_ptr<Ai>> ais_;
    std::shared_ptr<std::atomic<int64_t>> wallClock_ =
        std::make_shared<std::atomic<int64_t>>(1'000'000'000);
};

}  // namespace Brawnex::Characters::test
