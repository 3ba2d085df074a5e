// The fighter layer's cost over bare physics: six fighters made from the
// template (data/prefabs/Fighter.json: 22 limbs, body modes, animated limbs
// following an animator-driven twin skeleton, the anchor resolver) against
// six engine-layer ragdolls of the same size without any of that
// (bench/RagdollBaseline.h).
// Everything stands on a floor and is kept awake; one physics step per frame
// of 0.02 s.
//
//   BM_Ragdolls/6        the engine-layer ragdolls (the baseline)
//   BM_FightersIdle/6    fighters standing in Idle
//   BM_FightersWalk/6    fighters in Walk, the walk clip playing, each moved
//                        along a line at 1.5 m/s as the motion component does
//   BM_FightersVsRagdolls/6   the baseline and the walking fighters timed in
//                        turn, 500 steps each per repetition, so that the
//                        machine's load weighs on both alike: ragdoll_us and
//                        fighter_us per step and their ratio (the goal is
//                        below 1.3); cpu_ratio, the same on the stepping
//                        thread's CPU clock, which a loaded machine sways less
// Counters: head_y, the mean head height at the end (about 1.6 standing).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "bench/RagdollBaseline.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "fighters/CharacterControl.h"

namespace {

using namespace engine;
using Brawnex::Characters::BodyMode;
using Brawnex::Characters::CharacterControl;

constexpr float kStep = 0.02f;
constexpr int kSteps = 500;
constexpr float kSpacing = 2.0f;
const std::filesystem::path kSource = BRAWLER_SOURCE_DIR;

/// What the motion component does each physics step.
class LineWalker : public MonoBehaviour {
public:
    Rigidbody* body = nullptr;
    void FixedUpdate() override {
        const Vector3 v = body->velocity();
        body->SetVelocity({0, v.y, 1.5f});
    }
};

enum class Kind { FighterIdle, FighterWalk };

struct Scene {
    Scene(Kind kind, int count) {
        Debug::ClearSinks();
        Brawnex::RegisterGameTypes();
        DataPath::SetRoot(kSource / "data");
        engine = std::make_unique<Engine>();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        GameObject* prefab = Resources::Load<GameObject>("Fighter");
        for (int i = 0; i < count; ++i) {
            GameObject* go =
                Object::Instantiate(prefab, Vector3(kSpacing * i, 0, 0), Quaternion::identity());
            for (Rigidbody* body : go->GetComponentsInChildren<Rigidbody>())
                body->SetSleepThreshold(0.0f);
            // The body as the fighter's injection sets it up.
            auto* control = go->GetComponent<CharacterControl>();
            control->bodyData.BodyPartsControl()->Initialize();
            heads.push_back(control->CharacterHead()->transform());
            if (kind == Kind::FighterWalk) {
                control->bodyData.BodyPartsControl()->SetBodyMode(BodyMode::Walk);
                control->animationData.Animator()->SetBool(
                    control->animationData.MoveAnimationName(), true);
                go->AddComponent<LineWalker>()->body = control->CharacterRigidbody();
            }
        }
    }
    ~Scene() {
        heads.clear();
        engine.reset();
        Debug::ResetSinks();
    }
    float MeanHeadHeight() const {
        float sum = 0;
        for (Transform* head : heads) sum += head->position().y;
        return sum / static_cast<float>(heads.size());
    }
    /// Seconds per step over `steps` steps.
    bench::StepCost Time(int steps) {
        return bench::TimeSteps(steps, [this] { return engine->RunFrame(kStep) >= 0; });
    }

    std::unique_ptr<Engine> engine;
    std::vector<Transform*> heads;
};

void Run(benchmark::State& state, Kind kind) {
    Scene scene(kind, static_cast<int>(state.range(0)));
    for (auto _ : state) scene.engine->RunFrame(kStep);
    state.counters["head_y"] = scene.MeanHeadHeight();
}

void BM_Ragdolls(benchmark::State& state) {
    bench::RagdollBaseline scene(static_cast<int>(state.range(0)), kSource,
                                 &Brawnex::RegisterGameTypes);
    for (auto _ : state) scene.engine().RunFrame(kStep);
    state.counters["head_y"] = scene.MeanHeadHeight();
}
void BM_FightersIdle(benchmark::State& state) {
    Run(state, Kind::FighterIdle);
}
void BM_FightersWalk(benchmark::State& state) {
    Run(state, Kind::FighterWalk);
}

// One engine exists at a time, so the two scenes are timed one after the
// other, each from a fresh start.
void BM_FightersVsRagdolls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::StepCost ragdoll, fighter;
    float head = 0;
    for (auto _ : state) {
        {
            bench::RagdollBaseline scene(count, kSource, &Brawnex::RegisterGameTypes);
            ragdoll += scene.Time(kSteps);
        }
        Scene scene(Kind::FighterWalk, count);
        fighter += scene.Time(kSteps);
        head = scene.MeanHeadHeight();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ragdoll_us"] = ragdoll.wall / n * 1e6;
    state.counters["fighter_us"] = fighter.wall / n * 1e6;
    state.counters["ratio"] = fighter.wall / ragdoll.wall;
    state.counters["cpu_ratio"] = fighter.cpu / ragdoll.cpu;
    state.counters["head_y"] = head;
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_Ragdolls)
    ->Arg(6)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightersIdle)
    ->Arg(6)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightersWalk)
    ->Arg(6)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightersVsRagdolls)->Arg(6)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
