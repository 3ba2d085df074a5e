#pragma once
// A begun match on a fresh engine and store, its battle under way: the game
// scene's services, the arena with its traps and mechanisms, the fighters
// built by its spawner, the player's under a brain, the brains' tasks on the
// worker pool. Its start-up is left out of any timing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/MatchRun.h"
#include "bench/StepClock.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace bench {

class BenchMatch {
public:
    BenchMatch(const std::filesystem::path& source, int fighters,
               const std::string& arena = "Factory") {
        engine::Debug::ClearSinks();
        engine::DataPath::SetRoot(source / "data");
        engine::PlayerPrefs::UseStore(nullptr);
        engine_ = std::make_unique<engine::Engine>();
        Brawnex::App::Bootstrap();
        run_ = std::make_unique<Brawnex::App::MatchRun>();
        Brawnex::App::MatchOptions options;
        options.arena = arena;
        options.fighters = fighters;
        ok_ = run_->Start(options, error_);
    }
    ~BenchMatch() {
        run_.reset();
        engine_.reset();
        engine::PlayerPrefs::UseStore(nullptr);
        engine::Debug::ResetSinks();
    }
    BenchMatch(const BenchMatch&) = delete;
    BenchMatch& operator=(const BenchMatch&) = delete;

    /// False, with the benchmark skipped, when the match did not start.
    bool Ok(benchmark::State& state) {
        if (!ok_) state.SkipWithError(("the match did not start: " + error_).c_str());
        return ok_;
    }
    /// Seconds per step over `steps` steps (fewer if the battle ends).
    StepCost Time(int steps) {
        return TimeSteps(steps, [this] { return run_->Step(); });
    }
    bool Step() { return run_->Step(); }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Brawnex::App::MatchRun> run_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace bench
