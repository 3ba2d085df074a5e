// Many brains built and torn down while their worker halves run: each half
// scans every fighter's cached position and the game clock, asks for
// switches and spins a little; the main thread moves the fighters meanwhile.
// Half of the brains are de-initialised first, the rest only destroyed, at
// random steps. Run under the asan and tsan presets; a report fails it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/ai/AiTestSupport.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class AiBrainStress : public AiBrainFixture {};

TEST_F(AiBrainStress, ManyBrainsBuiltAndDestroyedWhileTheirTasksRun) {
    constexpr int kRounds = 60;
    constexpr int kBrains = 8;
    std::atomic<long> halves{0};
    engine::Rng rng(7);

    struct Entry {
        FakeAiFighter* fighter = nullptr;
        std::unique_ptr<AiCharacterBaseLogicComponent> brain;
        int lifeSteps = 0;
    };
    std::vector<FakeAiFighter*> everyone;

    for (int round = 0; round < kRounds; ++round) {
        std::vector<Entry> entries(kBrains);
        everyone.clear();
        for (auto& e : entries) {
            e.fighter = &MakeFighter();
            e.fighter->position.Store({rng.Range(-5.0f, 5.0f), 0, rng.Range(-5.0f, 5.0f)});
            everyone.push_back(e.fighter);
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            auto a = MakeState<StateA>(*e.fighter, nullptr, "A");
            auto b = MakeState<StateB>(*e.fighter, nullptr, "B");
            const auto think = [&halves, fighters = everyone](ScriptedState& s) {
                // What a decision half reads: every fighter's cached pose and
                // the clock, then a deferred switch.
                const Vector3 own = s.Entity().Position();
                float nearest = 1e9f;
                for (int spin = 0; spin < 20; ++spin)
                    for (const FakeAiFighter* other : fighters)
                        nearest = std::min(nearest, (other->Position() - own).sqrMagnitude());
                const engine::TimeSnapshot now = engine::Time::Snapshot();
                if (std::fmod(now.time + nearest, 0.1f) < 0.05f)
                    s.Machine().SwitchStateAsync<StateB>();
                else
                    s.Machine().SwitchState<StateA>();
                halves.fetch_add(1, std::memory_order_relaxed);
            };
            a->onAsync = think;
            b->onAsync = think;
            const auto steer = [](ScriptedState& s) { s.SetMoveDirection({1, 0, 0}); };
            a->onSync = steer;
            b->onSync = steer;
            e.brain =
                MakeBrain(*e.fighter, {a, b}, MakeState<ArenaState>(*e.fighter, nullptr, "Arena"));
            e.brain->Initialize();
            e.lifeSteps = rng.Range(1, 6);
        }
        for (int step = 0; step < 6; ++step) {
            for (auto& e : entries)
                if (e.brain)
                    e.fighter->position.Store(e.fighter->Position() + Vector3(0.01f, 0, 0));
            RunFrames(1);
            for (size_t i = 0; i < entries.size(); ++i) {
                Entry& e = entries[i];
                if (!e.brain || step + 1 < e.lifeSteps) continue;
                if (i % 2 == 0) e.brain->DeInitialize();
                e.brain.reset();  // a task may still be running: the brain waits for it
            }
        }
        for (auto& e : entries) e.brain.reset();
        for (auto& e : entries) engine::Object::Destroy(e.fighter->gameObject());
        RunFrames(1);
    }
    EXPECT_GT(halves.load(), kRounds * kBrains);
    EXPECT_EQ(tickables->FixedCount(), 0u);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Exception).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
