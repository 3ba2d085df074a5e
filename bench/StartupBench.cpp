// Start-up time of the game, headless, from an empty preference store: what a
// player waits for between launching and the main menu, on this machine.
//
//   BM_ComposeGameScene  a fresh engine, the bootstrap (type registration and
//                        the self-instancing services) and the game scene's
//                        load, in which its context builds every service
//   BM_StartToMainMenu   the same for a returning player (the first run's
//                        tutorial battle done), then headless frames of
//                        1/60 s until the entry point has shown the main menu
//                        (its delay is game time, so these frames run back
//                        to back)
//
// Counter frames: the frames run until the menu showed. The goal is a start
// to the menu under 0.5 s; read the composition against it to see where the
// time goes.
//
//   build/release/bench/StartupBench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/MainMenuWatch.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/tutorial/TutorialBehavior.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 600;

// A fresh engine on an empty store (every default is saved), the bootstrap
// and the game scene; null (the run skipped) when the scene did not load.
// A returning player's store holds only the fight tutorial's completion.
std::unique_ptr<engine::Engine> StartGame(benchmark::State& state, bool returning = false) {
    engine::DataPath::SetRoot(std::filesystem::path(BRAWLER_SOURCE_DIR) / "data");
    engine::PlayerPrefs::UseStore(nullptr);
    if (returning)
        engine::PlayerPrefs::SetInt(
            std::string(Module::General::TutorialBehavior::PREFS_KEY) + "StandartFightTutorial", 1);
    auto engine = std::make_unique<engine::Engine>();
    Brawnex::App::Bootstrap();
    if (Brawnex::App::LoadGameScene()) return engine;
    state.SkipWithError("the game scene did not load");
    return nullptr;
}

void BM_ComposeGameScene(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = StartGame(state);
        if (!engine) return;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComposeGameScene)->Unit(benchmark::kMillisecond);

void BM_StartToMainMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        auto engine = StartGame(state, true);
        if (!engine) return;
        {
            const Brawnex::App::MainMenuWatch menu(Brawnex::App::kGameScene);
            for (frames = 0; !menu.Shown() && frames < kMaxFrames; ++frames)
                engine->RunFrame(kFrame);
            if (!menu.Shown()) {
                state.SkipWithError("the main menu did not show");
                return;
            }
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
