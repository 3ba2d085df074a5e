#pragma once
// One battle of the game, headless and as fast as the machine allows: the
// game scene composes, a battle context is made as the match search makes it,
// the arena loads and its spawner builds the fighters, the player's driven by
// a brain (MatchAutopilot.h), and fixed frames of kMatchFrameTime run back to
// back until the battle service ends the battle or kMatchGameTimeLimit of
// game time has passed. What the game times on the wall clock (the AI's
// enemy pick-up cooldown) runs on the unscaled game time, so that a seed
// plays the same match however fast the machine runs it. Used by `brawler --match`, its tests, the soak and
// the match benchmark.
//
// The caller owns the engine and runs the bootstrap first (GameStart.h); the
// preference store should be a fresh one for a reproducible run. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "fighters/contracts/CharacterType.h"
#include "services/battle/BattleEndReason.h"
#include "services/battle/BattleResult.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex {
class IBattleService;
class IBattleContext;
}  // namespace Brawnex

namespace Brawnex::App {

struct MatchRunState;

/// Seconds of game time after which a battle that has not ended counts as stuck.
inline constexpr float kMatchGameTimeLimit = 600.0f;
/// The frame of a headless match: one physics step.
inline constexpr float kMatchFrameTime = 0.02f;
/// The end-state hash rounds positions to this many metres and health to
/// kMatchHashHealthStep points, so that it names the outcome, not the last bit.
inline constexpr float kMatchHashPositionStep = 0.001f;
inline constexpr float kMatchHashHealthStep = 0.01f;

struct MatchOptions {
    /// An arena's name (LocationTypes); empty: the arena service's next arena.
    std::string arena;
    unsigned seed = 1;
    /// Fighters, the player's included; none: the arena's count.
    std::optional<int> fighters;
    float gameTimeLimit = kMatchGameTimeLimit;
};

struct MatchFighterResult {
    Characters::CharacterType type = Characters::CharacterType::Player;
    std::string nickname;
    bool alive = false;
    int place = 0;
    int kills = 0;
    int deaths = 0;
    float health = 0.0f;
    engine::Vector3 position;
};

struct MatchResult {
    LocationTypes arena = LocationTypes::None;
    /// False when the game-time limit came first.
    bool ended = false;
    BattleResult result = BattleResult::None;
    BattleEndReason reason = BattleEndReason::None;
    /// Game seconds from the battle's begin to its end (or to the limit).
    float gameTime = 0.0f;
    int64_t physicsSteps = 0;
    /// In spawning order, the player's first.
    std::vector<MatchFighterResult> fighters;
    uint64_t hash = 0;
    /// Deaths during the battle by what dealt them (the death type's name),
    /// by name; not part of the hash.
    std::map<std::string, int> deathsByCause;
    /// Deaths credited to an NPC hazard (the robot teacher throws its
    /// victims out), by the NPC's template name; not part of the hash.
    std::map<std::string, int> killsByNpc;

    /// Index into `fighters` of the last one alive at an ended battle; -1 for none.
    int Winner() const;
};

/// The hash of the fighters' end state: kind, alive, place, kills, deaths,
/// health and position, rounded as stated above, 64-bit FNV-1a.
uint64_t MatchStateHash(const std::vector<MatchFighterResult>& fighters);

class MatchRun {
public:
    MatchRun();
    ~MatchRun();
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    /// Loads the game scene, checks the options against its data and begins the
    /// battle; false with `error` set (an unknown arena, a fighter count out of
    /// range, a game scene that does not compose, a battle that does not begin).
    bool Start(const MatchOptions& options, std::string& error);
    /// Runs one frame; false once the battle has ended or the limit is reached.
    bool Step();
    /// Runs Step until it returns false.
    void RunToEnd();
    /// The state now (final after RunToEnd).
    MatchResult Result() const;

    /// Fighters of the battle, the player's included.
    int FighterCount() const;

private:
    void OnBattleEnd(BattleResult result, BattleEndReason reason);

    MatchOptions options_;
    IBattleService* battle_ = nullptr;
    std::shared_ptr<IBattleContext> context_;
    std::unique_ptr<MatchRunState> state_;
    engine::EventHandle endHandle_{};
    LocationTypes arena_ = LocationTypes::None;
    float beginTime_ = 0.0f;
    long frame_ = 0;
    long frameLimit_ = 0;
    int64_t beginSteps_ = 0;
    bool ended_ = false;
    float endTime_ = 0.0f;
    BattleResult result_ = BattleResult::None;
    BattleEndReason reason_ = BattleEndReason::None;
};

/// The run's report: a line per fighter and the hash line.
std::string FormatMatchResult(const MatchResult& result, unsigned seed);

}  // namespace Brawnex::App
