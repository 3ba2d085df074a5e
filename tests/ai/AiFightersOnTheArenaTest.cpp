// AI fighters made from the fighter template, their brains and states built
// by the fighter's container as the AI installers bind them. Each brain ticks
// on the physics step, its state steers by the navigation mesh on the main
// thread and decides on a worker (from the cached pose) when it has arrived.
// On the navigation test arena they walk around the wall; in a shipped arena
// they walk around its pit on the arena's baked mesh. The entity's tear-down
// waits for the tasks.

#include <gtest/gtest.h>

#include <cmath>

#include "fighters/spawn/CharacterSpawnPoint.h"
#include "tests/support/ai/AiArenaFixture.h"
#include "tests/support/ai/AiWalkers.h"
#include "tests/support/world/ArenaGameFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

struct Walker {
    Vector3 from, to;
    std::unique_ptr<TemplateFighter> fighter;
    bool enteredForbiddenArea = false;
    float lowest = 1e9f;
};

/// Builds and starts the walkers, runs `frames` frames, checking `forbidden`
/// on the way, and checks that each arrived and stopped.
void WalkAndCheck(std::vector<Walker>& walkers, const std::function<void(Walker&)>& make,
                  int frames, const std::function<bool(const Vector3&)>& forbidden,
                  const std::function<void()>& frame) {
    for (Walker& w : walkers) {
        make(w);
        ASSERT_NE(w.fighter->control, nullptr);
    }
    for (int i = 0; i < frames; ++i) {
        frame();
        for (Walker& w : walkers) {
            const Vector3 hips = w.fighter->Hips()->position();
            w.enteredForbiddenArea |= forbidden(hips);
            w.lowest = std::min(w.lowest, hips.y);
        }
    }
    for (Walker& w : walkers) {
        SCOPED_TRACE(::testing::Message() << "to " << w.to.x << ", " << w.to.z);
        AiCharacterBaseLogicComponent& brain = BrainOf(*w.fighter);
        auto* arrived = brain.GetStateInstance<ArrivedState>();
        EXPECT_EQ(brain.CurrentState(), arrived);
        EXPECT_EQ(arrived->arrivals, 1);
        Vector3 offset = w.fighter->Hips()->position() - w.to;
        offset.y = 0;
        EXPECT_LT(offset.magnitude(), 1.5f);
        EXPECT_FALSE(w.enteredForbiddenArea);
        EXPECT_GT(w.lowest, 0.5f);                 // never fell
        EXPECT_GT(w.fighter->HeadHeight(), 1.3f);  // and stands at the end
    }
}

class AiFightersOnTheTestArena : public AiArenaFixture {};

TEST_F(AiFightersOnTheTestArena, TheyWalkAroundTheWallToTheirTargetsAndStop) {
    ASSERT_NE(surface, nullptr);
    auto shared = std::make_shared<AiInputParameters>();
    std::vector<Walker> walkers(2);
    walkers[0].from = {0, 0, -4};
    walkers[0].to = {2.5f, 0, 4};
    walkers[1].from = {-2, 0, 5};
    walkers[1].to = {-1, 0, -5};
    battle.context.SetPlayersCount(2);
    WalkAndCheck(
        walkers,
        [&](Walker& w) {
            w.fighter = MakeWalkingAiFighter(w.from, battle, tickables, shared);
            if (!w.fighter->control) return;
            BrainOf(*w.fighter)
                .GetStateInstance<WalkToTargetState>()
                ->SetGoal(Marker("Target", w.to));
            w.fighter->control->Initialize();
            if (battle.OtherFighters().empty())
                battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(w.fighter->control));
        },
        750,  // 15 s
        [](const Vector3& hips) { return std::fabs(hips.x) < 3.9f && std::fabs(hips.z) < 0.4f; },
        [&] { RunFrames(1); });
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;

    // The entity's tear-down de-initialises the brain, which waits for its task.
    EXPECT_EQ(tickables->FixedCount(), 2u);
    for (Walker& w : walkers) engine::Object::Destroy(w.fighter->root);
    RunFrames(1);
    EXPECT_EQ(tickables->FixedCount(), 0u);
}

/// The game scene's services with a shipped arena loaded, the scheduler and a
/// tickable manager on the physics step.
class AiFightersInAShippedArena : public Locations::test::ArenaGameFixture {
protected:
    AiFightersInAShippedArena() {
        RegisterGameTypes();
        engine::GameObject::Create("Scheduler")->AddComponent<Services::Scheduler>()->Initialize();
        engine().AddHook(
            engine::EnginePhase::FixedUpdate, [t = tickables] { t->FixedUpdate(); }, 100);
        Compose(0);
    }
    std::shared_ptr<engine::TickableManager> tickables =
        std::make_shared<engine::TickableManager>();
};

TEST_F(AiFightersInAShippedArena, TheyCrossTheFactoryAroundItsFirePit) {
    Begin(LocationTypes::Factory);
    RunFrames(5);
    std::vector<Vector3> spawns;
    for (auto* point :
         InScene<CharacterSpawnPoint>(engine::SceneManager::GetSceneByName("Factory")))
        spawns.push_back(point->SpawnPoint()->position());
    ASSERT_EQ(spawns.size(), 6u);
    // From the north spawn point to the south one, straight over the pit; and
    // along the west side.
    auto shared = std::make_shared<AiInputParameters>();
    std::vector<Walker> walkers(2);
    walkers[0].from = spawns[1];
    walkers[0].to = spawns[4];
    walkers[1].from = spawns[3];
    walkers[1].to = spawns[2];
    std::vector<engine::Transform*> targets;
    WalkAndCheck(
        walkers,
        [&](Walker& w) {
            w.fighter = MakeWalkingAiFighter(w.from, Battle(), tickables, shared);
            if (!w.fighter->control) return;
            engine::GameObject* target = engine::GameObject::Create("Target");
            target->transform()->SetPosition(w.to);
            BrainOf(*w.fighter).GetStateInstance<WalkToTargetState>()->SetGoal(target->transform());
            w.fighter->control->Initialize();
        },
        750,
        [](const Vector3& hips) { return std::fabs(hips.x) < 1.5f && std::fabs(hips.z) < 1.5f; },
        [&] { RunFrames(1); });
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    for (Walker& w : walkers) engine::Object::Destroy(w.fighter->root);
    RunFrames(1);
}

}  // namespace
}  // namespace Brawnex::Characters::test
