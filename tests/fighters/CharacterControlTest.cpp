// The fighter entity: slot-order life cycle, the physics layer, component
// swaps and their de-initialisation, the camera target and the pose cache
// read from another thread.

#include "fighters/CharacterControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/GameTypes.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "fighters/FighterTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeComponentBindings.h"

namespace Brawnex::Characters::test {
namespace {

// Builds CharacterControl fighters out of fake components and checks their life cycle, component
// swaps, camera target and cached pose. Constructing a FighterRig injects the entity, which
// initialises its components; the fakes note each Init and DeInit in the rig's journal, and the
// tests compare those lines or count them. The order of this list matters: it is the expected
// order of both the journal and Components(), so Motion is slot 5 and Attack slot 6. Tests clear
// the journal when they care only about what follows.
const std::vector<std::string> kSlotNames = {
    "BaseLogic",        "Animation",     "Conscious", "PickUp",  "Sound",     "Motion",
    "Attack",           "Nickname",      "Skin",      "Effects", "Weapon",    "Statistic",
    "Pickable",         "Live",          "Spawn",     "Toss",    "Vibration", "Raycast",
    "SpecialAbilities", "CompleteBattle"};

// Prefixed("Init:") gives "Init:BaseLogic", "Init:Animation" and so on in slot order. Compared as
// a whole with the journal, it catches a missing, extra or misplaced line.
std::vector<std::string> Prefixed(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& n : kSlotNames) out.push_back(prefix + n);
    return out;
}

/// One fighter built the way its sub-container builds it: every component
/// bound as a single instance, the entity injected by the container.
struct FighterRig {
    // Declared first and so destroyed last, after the container and the fakes below that are built
    // with it.
    Journal journal;
    std::shared_ptr<engine::DiContainer> container = std::make_shared<engine::DiContainer>();
    // The rig deletes neither this nor the body; tests remove a fighter by destroying its game
    // object.
    CharacterControl* control = nullptr;
    engine::Rigidbody* body = nullptr;
    std::shared_ptr<FakeAttack> attack;
    std::shared_ptr<FakePickable> pickable;
    std::shared_ptr<FakeMotion> motion;

    // Passing false for withBody leaves characterRigidbody unset, for the camera's fallback.
    explicit FighterRig(const std::string& name, bool withBody = true) {
        engine::GameObject* root = engine::GameObject::Create(name);
        control = root->AddComponent<CharacterControl>();
        engine::GameObject* model = engine::GameObject::Create(name + "Ragdoll");
        model->transform()->SetParent(root->transform());
        control->physicalData.physicsModel = model;
        if (withBody) {
            body = model->AddComponent<engine::Rigidbody>();
            // Kinematic, so gravity does not move the body and a position set by a test still
            // holds after RunFrames.
            body->SetIsKinematic(true);
            control->physicalData.characterRigidbody = body;
        }

        auto& c = *container;
        BindFakeComponents(c, journal);
        // These three are made by hand so that tests can reach them, and they replace the bindings
        // made just above. That has to happen before Inject, which hands the components to the
        // entity.
        attack = std::make_shared<FakeAttack>(journal, "Attack");
        pickable = std::make_shared<FakePickable>(journal, "Pickable");
        motion = std::make_shared<FakeMotion>(journal, "Motion");
        c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
        c.Rebind<ICharacterPickableComponent>().FromInstance(pickable);
        c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
        // Comes last because it also initialises the components: the Init lines are in the journal
        // as soon as the rig is built, so physicalData and the bindings must be complete by now.
        c.Inject(*control);
    }
};

class CharacterControlTest : public engine::test::EngineFixture {
protected:
    CharacterControlTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
    }
};

TEST_F(CharacterControlTest, InjectionInitialisesInSlotOrderAndDestructionDeInitialises) {
    FighterRig rig("Fighter");
    EXPECT_EQ(rig.journal.lines, Prefixed("Init:"));
    EXPECT_EQ(rig.control->CharacterType(), CharacterType::PlayerAI);
    ASSERT_EQ(rig.control->Components().size(), 20u);
    EXPECT_EQ(rig.control->Components()[6], rig.attack.get());
    EXPECT_EQ(rig.control->Components()[5], rig.motion.get());
    const int actor = engine::LayerMask::NameToLayer("Actor");
    ASSERT_GE(actor, 0);
    EXPECT_EQ(rig.control->physicalData.PhysicsModel()->layer(), actor);

    rig.journal.lines.clear();
    engine::Object::Destroy(rig.control->gameObject());
    RunFrames(1);
    // De-initialisation runs in the same slot order as initialisation, not in reverse.
    EXPECT_EQ(rig.journal.lines, Prefixed("DeInit:"));
}

TEST_F(CharacterControlTest, SwappedComponentsAreEachDeInitialisedOnce) {
    FighterRig rig("Fighter");
    rig.journal.lines.clear();
    ICharacterAttackComponent* original = rig.control->CharacterAttackComponent();

    // The swap returns the component it took out, which the caller may keep for a swap back. The
    // old one is de-initialised before the new one is initialised.
    ICharacterAttackComponent* replaced =
        rig.control->SwapComponent<ICharacterAttackComponent, FakeGiantAttack>(original);
    EXPECT_EQ(replaced, original);
    EXPECT_EQ(rig.journal.lines, (std::vector<std::string>{"DeInit:Attack", "Init:GiantAttack"}));
    ICharacterAttackComponent* giant = rig.control->CharacterAttackComponent();
    ASSERT_NE(giant, original);
    EXPECT_FLOAT_EQ(giant->Damage(), 10.0f);  // made by the fighter's container
    // The slot list keeps the original; only the property changes. Destruction therefore has to
    // reach the giant attack, which is not in the list, and skip the original, which the swap has
    // already de-initialised.
    EXPECT_EQ(rig.control->Components()[6], original);

    engine::Object::Destroy(rig.control->gameObject());
    RunFrames(1);
    // The journal was cleared before the swap, so Attack's single line comes from the swap and a
    // second one at destruction would fail.
    for (const auto& name : kSlotNames) EXPECT_EQ(rig.journal.Count("DeInit:" + name), 1) << name;
    EXPECT_EQ(rig.journal.Count("DeInit:GiantAttack"), 1);
}

TEST_F(CharacterControlTest, SwapBackWithTheKeptComponentRestoresTheFirstState) {
    FighterRig rig("Fighter");
    ICharacterAttackComponent* original = rig.control->CharacterAttackComponent();
    ICharacterAttackComponent* kept =
        rig.control->SwapComponent<ICharacterAttackComponent, FakeGiantAttack>(original);
    ICharacterAttackComponent* giant = rig.control->CharacterAttackComponent();
    rig.journal.lines.clear();

    // This overload takes an existing instance instead of having the container make one, so the
    // same original object is initialised again.
    EXPECT_EQ(rig.control->SwapComponent(giant, kept), giant);
    EXPECT_EQ(rig.control->CharacterAttackComponent(), original);
    EXPECT_EQ(rig.journal.lines, (std::vector<std::string>{"DeInit:GiantAttack", "Init:Attack"}));

    engine::Object::Destroy(rig.control->gameObject());
    RunFrames(1);
    // The journal was cleared after the first swap, so this line comes from the destruction: once
    // swapped back, the original is live again.
    EXPECT_EQ(rig.journal.Count("DeInit:Attack"), 1);
    EXPECT_EQ(rig.journal.Count("DeInit:GiantAttack"), 1);  // only the swap back
}

TEST_F(CharacterControlTest, SwapOfAComponentNoMarkedPropertyHoldsIsRefused) {
    FighterRig rig("Fighter");
    rig.journal.lines.clear();
    // The motion component is not exchangeable; a stale attack is not held.
    ICharacterMotionComponent* motion = rig.motion.get();
    // A refusal returns null, logs one error and leaves the journal untouched; the two refusals
    // here make the two errors counted below.
    EXPECT_EQ(rig.control->SwapComponent(motion, motion), nullptr);
    FakeAttack stale(rig.journal, "Stale");
    auto* refused = rig.control->SwapComponent<ICharacterAttackComponent, FakeGiantAttack>(&stale);
    EXPECT_EQ(refused, nullptr);
    EXPECT_TRUE(rig.journal.lines.empty());
    EXPECT_EQ(rig.control->CharacterAttackComponent(), rig.attack.get());
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 2u);
}

/// A variant whose dependency nobody bound.
struct UnbuildableAttack : FakeAttack {
    struct Missing {};
    using Inject = engine::InjectCtor<Journal&, Missing&>;
    UnbuildableAttack(Journal& journal, Missing&) : FakeAttack(journal, "Unbuildable") {}
};

TEST_F(CharacterControlTest, ATargetTheContainerCannotBuildLeavesTheModelAsItWas) {
    FighterRig rig("Fighter");
    rig.journal.lines.clear();
    ICharacterAttackComponent* attack = rig.attack.get();
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_EQ((rig.control->SwapComponent<ICharacterAttackComponent, UnbuildableAttack>(attack)),
              nullptr);
    EXPECT_TRUE(rig.journal.lines.empty());  // the source was not de-initialised
    EXPECT_EQ(rig.control->CharacterAttackComponent(), attack);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(CharacterControlTest, CameraFollowsTheCarrierWhileCarried) {
    FighterRig carried("Carried");
    FighterRig carrier("Carrier");
    carried.body->transform()->SetPosition({1, 2, 3});
    carrier.body->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(carried.control->CameraTargetPosition(), (engine::Vector3{1, 2, 3}));
    carried.pickable->takenBy = carrier.control;
    EXPECT_EQ(carried.control->CameraTargetPosition(), (engine::Vector3{5, 0, 0}));

    FighterRig bodiless("NoBody", false);
    bodiless.pickable->takenBy = carrier.control;
    // Zero, although the carrier stands at (5, 0, 0): a fighter without a body of its own does not
    // get as far as its carrier.
    EXPECT_EQ(bodiless.control->CameraTargetPosition(), engine::Vector3::zero());
}

TEST_F(CharacterControlTest, PoseIsCachedOncePerFrameAndReadWholeFromAnotherThread) {
    FighterRig rig("Fighter");
    rig.body->transform()->SetPosition({4, 0, 0});
    EXPECT_EQ(rig.control->Position(), engine::Vector3::zero());  // not cached yet
    RunFrames(1);
    EXPECT_EQ(rig.control->Position(), (engine::Vector3{4, 0, 0}));
    // Initialising caches it too: the AI reads fighters before their first frame.
    rig.body->transform()->SetPosition({5, 0, 0});
    // No frame runs between the move and the read, so (5, 0, 0) can only have come from
    // Initialize.
    rig.control->DeInitialize();
    rig.control->Initialize();
    EXPECT_EQ(rig.control->Position(), (engine::Vector3{5, 0, 0}));
    EXPECT_NEAR(rig.control->ForwardDirection().z, 1.0f, 1e-5f);
    EXPECT_NEAR(rig.control->RightDirection().x, 1.0f, 1e-5f);

    // A worker sees whole snapshots: position (k, k, k) of frame k. Start from
    // a pose of that form, since the worker may read before the first frame.
    rig.body->transform()->SetPosition({0, 0, 0});
    RunFrames(1);
    std::atomic<bool> stop{false};
    // Atomic because the worker writes them while this thread reads. A read counts as torn if the
    // coordinates differ, such as (7, 7, 8) mixed from frames 7 and 8, or if the attack component
    // is null.
    std::atomic<int> torn{0}, reads{0};
    std::thread worker([&] {
        while (!stop.load()) {
            const engine::Vector3 p = rig.control->Position();
            if (p.x != p.y || p.y != p.z) ++torn;
            if (rig.control->CharacterAttackComponent() == nullptr) ++torn;
            ++reads;
        }
    });
    for (int k = 1; k <= 200; ++k) {
        rig.body->transform()->SetPosition({float(k), float(k), float(k)});
        RunFrames(1);
    }
    while (reads.load() < 100) std::this_thread::yield();
    // Set only after 100 reads, so a worker that starts late cannot let the test pass without
    // having looked.
    stop = true;
    // The worker uses the rig and the counters by reference, so it must end before the final check
    // and before they go out of scope.
    worker.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace Brawnex::Characters::test
