/*
 * Plays one battle to its end in fixed frames and reports the outcome. Start seeds the random
 * generator, loads and checks the game scene, puts in the autopilot and pumps frames until the
 * battle is under way; Step then runs one frame per call until the battle ends or a limit is
 * reached. Between them the battle service's events do the bookkeeping: a death adds to the
 * tallies and rereads the fighters, the battle's end records time, result and reason. Result
 * gathers these into a MatchResult, which FormatMatchResult prints.
 */
#include "app/MatchRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "app/GameStart.h"
#include "app/MatchAutopilot.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/live/CharacterLiveComponent.h"
#include "engine/reflect/EnumNames.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "library/tutorial/TutorialBehavior.h"
#include "library/tutorial/TutorialSettings.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "world/contracts/locations/ILocationsService.h"
#include "services/locations/LocationsDataInstaller.h"

namespace Brawnex::App {

namespace {

using Characters::ICharacterEntity;
using Characters::CharacterLiveComponent;
using Characters::DeathType;

/// Frames for the arena's load and the spawn before the battle must have begun.
constexpr int kBeginFrames = 60;
/// A battle paused or slowed for good is stuck too: the frames run are capped
/// at this many times the limit's frames.
constexpr int kFrameLimitFactor = 4;

/// The enemy pick-up's cooldown runs on the wall clock, which a run faster
/// than real time would cross at a different step each run: in a match it
/// runs on the unscaled game time instead, the same every run.
void UseGameTimeAsWallClock(ICharacterEntity& fighter) {
    auto* brain =
        dynamic_cast<Characters::IAiStateMachineBehaviour*>(fighter.CharacterBaseLogicComponent());
    if (!brain) return;
    auto* pickupEnemy = brain->GetStateInstance<Characters::AiCharacterPickupEnemyState>();
    if (!pickupEnemy) return;
    // Waits for the brain's asynchronous update first, since that may be reading the clock about
    // to be replaced.
    brain->WaitForAsyncUpdate();
    pickupEnemy->SetWallClock([] {
        // Game seconds are counted from the clock's epoch, so a reading is no real date and only
        // differences matter: readings at 10 s and 12.5 s lie 2.5 s apart, as a cooldown needs.
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(engine::Time::unscaledTime())));
    });
}

/// The fighters of the battle, in spawning order, and the state of each
/// as last seen (a fighter's object may go before the end).
struct Roster {
    // The two vectors run in parallel: index i is the same fighter in both. Take sizes them
    // together and nothing reorders them afterwards.
    std::vector<engine::Ref<ICharacterEntity>> entities;
    std::vector<MatchFighterResult> last;

    void Take(IBattleService& battle) {
        entities.clear();
        // The player goes in first, so the fighter at index 0, printed as fighter 1, is the
        // player.
        if (ICharacterEntity* player = battle.PlayerFighter()) entities.emplace_back(player);
        for (const auto& other : battle.OtherFighters())
            if (other) entities.push_back(other);
        last.assign(entities.size(), {});
        Refresh();
    }
    void Refresh() {
        // A fighter whose object has gone yields null here and keeps its last reading, so it stays
        // in the results.
        for (size_t i = 0; i < entities.size(); ++i)
            if (ICharacterEntity* fighter = entities[i].get()) last[i] = Read(*fighter);
    }
    // A missing component leaves its fields at their defaults; a fighter without a live component
    // therefore reads as dead with health 0.
    static MatchFighterResult Read(ICharacterEntity& fighter) {
        MatchFighterResult r;
        r.type = fighter.CharacterType();
        if (auto* nickname = fighter.CharacterNicknameComponent())
            r.nickname = nickname->Nickname();
        if (auto* live = fighter.CharacterLiveComponent()) {
            r.alive = live->IsAlive();
            r.health = live->Health();
        }
        if (auto* statistic = fighter.CharacterStatisticComponent()) {
            r.place = statistic->BattlePlace();
            r.kills = statistic->Kills();
            r.deaths = statistic->Deaths();
        }
        if (engine::Rigidbody* body = fighter.CharacterRigidbody())
            r.position = body->transform()->position();
        return r;
    }
};

int64_t Rounded(float value, float step) {
    return static_cast<int64_t>(std::llround(static_cast<double>(value) / step));
}

// An arena needs both an entry in the scene name table and a scene file on disk. The error_code
// overload makes a failed file query return false instead of throwing.
bool ArenaHasScene(LocationsDataInstaller::LocationsData& arenas, LocationTypes arena) {
    const auto& names = arenas.SceneNamesDictionary();
    auto it = names.find(arena);
    if (it == names.end()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(
        engine::DataPath::Root() / "scenes" / (it->second + ".json"), ec);
}

/// Marks every tutorial of the tutorial settings completed.
void MarkTutorialsCompleted() {
    const Module::General::TutorialSettings* settings =
        Module::General::TutorialSettings::Instance();
    if (!settings) return;
    for (const auto& entry : settings->Behaviors())
        if (Module::General::TutorialBehavior* tutorial = entry.get())
            if (!tutorial->IsTutorialCompleted()) tutorial->SetIsTutorialCompleted(true);
}

}  // namespace

// Kept behind a pointer and defined only here, which is why MatchRun's constructor and destructor
// are defined in this file too. The heap address stays put, so the death handler can hold a plain
// pointer to it.
struct MatchRunState {
    Roster roster;
    engine::EventHandle deathHandle{};
    std::map<std::string, int> deathsByCause;
    std::map<std::string, int> killsByNpc;

    void CountDeath(ICharacterEntity& fighter) {
        // The cause and the killer are read from the concrete live component, not its interface.
        // With any other implementation the death is still counted, under None and with no killer.
        const auto* live = dynamic_cast<const CharacterLiveComponent*>(fighter.CharacterLiveComponent());
        const DeathType::Type cause = live ? live->LastDeathType() : DeathType::Type::None;
        ++deathsByCause[engine::EnumName(cause)];
        const ICharacterEntity* killer = live ? live->KillerCharacter() : nullptr;
        if (killer && killer->CharacterType() == Characters::CharacterType::Npc && killer->RootObject()) {
            std::string name = killer->RootObject()->name();
            // Cuts the name from the clone marker on, so that all instances of one template share
            // a count: "Guard(Clone)" is counted as "Guard".
            if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
                name.erase(clone);
            ++killsByNpc[name];
        }
    }
};

// A winner must be the only one alive. Alive flags of false, true, false give 1; two survivors
// give -1, as do none at all.
int MatchResult::Winner() const {
    if (!ended) return -1;
    int winner = -1;
    for (size_t i = 0; i < fighters.size(); ++i) {
        if (!fighters[i].alive) continue;
        if (winner >= 0) return -1;
        winner = static_cast<int>(i);
    }
    return winner;
}

// Each value is mixed as eight bytes, lowest first, so the hash does not depend on the machine's
// byte order. The order of the fields and of the fighters counts: changing either, or adding a
// field, changes the hashes and breaks comparison with recorded ones.
uint64_t MatchStateHash(const std::vector<MatchFighterResult>& fighters) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const MatchFighterResult& f : fighters) {
        mix(static_cast<int64_t>(f.type));
        mix(f.alive ? 1 : 0);
        mix(f.place);
        mix(f.kills);
        mix(f.deaths);
        mix(Rounded(f.health, kMatchHashHealthStep));
        mix(Rounded(f.position.x, kMatchHashPositionStep));
        mix(Rounded(f.position.y, kMatchHashPositionStep));
        mix(Rounded(f.position.z, kMatchHashPositionStep));
    }
    return hash;
}

MatchRun::MatchRun() = default;

// The handlers hold this run and its state, so they have to be removed before either is destroyed.
// The service is held by a plain pointer and must outlive the run.
MatchRun::~MatchRun() {
    if (!battle_) return;
    battle_->OnBattleEnd().Unsubscribe(endHandle_);
    battle_->OnAnyFighterDeath().Unsubscribe(state_->deathHandle);
}

bool MatchRun::Start(const MatchOptions& options, std::string& error) {
    options_ = options;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        error = "no engine is running";
        return false;
    }
    // Seeded before the scene loads, so that random draws made while it composes follow from the
    // seed as well.
    engine::Random::InitState(options.seed);
    // A match is a returning player's: every tutorial is done. Else the fight
    // tutorial would begin the tutorial room's battle of its own, and the
    // league tutorial's popup in the menu would pause the battle for good.
    MarkTutorialsCompleted();
    if (!LoadGameScene()) {
        error = "the game scene did not load from " + engine::DataPath::Root().string();
        return false;
    }
    engine::SceneContext* scene = engine::SceneContext::FindByName(kGameScene);
    // Loading and composing are checked apart: a scene can be found by name and still not be
    // built, and its container is used right below.
    if (!scene || !scene->IsBuilt()) {
        error = "the game scene did not compose (see the errors above)";
        return false;
    }
    engine::DiContainer& game = *scene->Container();
    auto battle = game.TryResolve<IBattleService>();
    auto locations = game.TryResolve<ILocationsService>();
    auto arenas = game.TryResolve<LocationsDataInstaller::LocationsData>();
    auto battleOptions = game.TryResolve<BattleDataInstaller::BattleOptions>();
    if (!battle || !locations || !arenas || !battleOptions) {
        error = "the game scene has no battle, arena service or arena table";
        return false;
    }

    // The arena: the named one, else the arena service's next, as the game picks it.
    if (options.arena.empty()) {
        arena_ = locations->CurrentLocationType();
    } else if (!engine::TryParseEnum(options.arena, arena_) || arena_ == LocationTypes::None) {
        error = "unknown arena '" + options.arena + "'";
        return false;
    }
    LocationData arenaData;
    // The tutorial room is refused even when it is named. The table lookup also fills arenaData,
    // whose player count sets the upper limit below.
    if (arena_ == LocationTypes::TutorialRoom ||
        !arenas->scenesDictionary.TryGetValue(arena_, arenaData) ||
        !ArenaHasScene(*arenas, arena_)) {
        error = "arena '" + engine::EnumName(arena_) + "' cannot host a match (no arena scene in " +
                engine::DataPath::Root().string() + ")";
        return false;
    }
    // The smaller limit holds: an arena for 8 under battle options for 6 takes 2 to 6 fighters.
    // Without a count in the options there is nothing to check.
    const int maxFighters = std::min(arenaData.playersCount, battleOptions->MaxPlayersCount());
    if (options.fighters && (*options.fighters < 2 || *options.fighters > maxFighters)) {
        error = "--fighters must be between 2 and " + std::to_string(maxFighters) + " in " +
                engine::EnumName(arena_) + ", not " + std::to_string(*options.fighters);
        return false;
    }

    // Has to follow the scene's composing, whose installer sources it rebinds, and come before the
    // battle builds its fighters, or the player's would get no brain.
    MatchAutopilot::Install(game);
    // The battle controllers are injected at the scheduler's first update.
    engine->RunFrame(kMatchFrameTime);
    auto* creator = battle->GetBattleController<BattleContextCreatorController>();
    context_ = creator ? creator->GenerateBattleContext(options.fighters.value_or(0), arena_,
                                                        GameMode::DeathMatch)
                       : nullptr;
    if (!context_) {
        error = "no battle context could be made (see the errors above)";
        return false;
    }

    // From here on the destructor has handlers to remove, so the failures below can simply return.
    battle_ = battle.get();
    state_ = std::make_unique<MatchRunState>();
    MatchRunState* state = state_.get();
    endHandle_ = battle_->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult result, BattleEndReason reason) {
            OnBattleEnd(result, reason);
        });
    // Reads the roster at each death, as the fighter's object may be gone by the end. Before Take
    // fills the roster the refresh does nothing, but the death is still tallied.
    state->deathHandle = battle_->OnAnyFighterDeath().Subscribe(
        [state](ICharacterEntity& fighter) {
            state->CountDeath(fighter);
            state->roster.Refresh();
        });

    std::string setUpFailure;
    // Subscribed before BeginBattle so that a failure raised within that call is caught too. The
    // handler writes to a local string, so it must be removed before Start returns on any path.
    const engine::EventHandle failedHandle = battle_->OnBattlePrepareFailed().Subscribe(
        [&setUpFailure](const std::string& reason) { setUpFailure = reason; });
    battle_->BeginBattle(context_);
    // At most 60 frames of 0.02 s, or 1.2 s, pass here; the loop leaves early once the battle runs
    // or a failure has been reported.
    for (int i = 0; i < kBeginFrames && !battle_->IsBattle() && setUpFailure.empty(); ++i)
        engine->RunFrame(kMatchFrameTime);
    battle_->OnBattlePrepareFailed().Unsubscribe(failedHandle);
    if (!setUpFailure.empty()) {
        error = setUpFailure;
        return false;
    }
    if (!battle_->IsBattle() || !battle_->PlayerFighter()) {
        error =
            "the battle in " + engine::EnumName(arena_) + " did not begin (see the errors above)";
        return false;
    }
    // Taken only now that the battle has begun and its fighters exist; the clock swap below goes
    // through this list.
    state->roster.Take(*battle_);
    for (const auto& fighter : state->roster.entities)
        if (ICharacterEntity* entity = fighter.get()) UseGameTimeAsWallClock(*entity);
    // The marks are set after the set-up, so the frames spent on loading count neither towards the
    // limit nor in the reported time and physics steps.
    beginTime_ = engine::Time::time();
    beginSteps_ = engine->physicsSteps();
    // The default limit of 600 s makes 30000 frames, times 4 is 120000. A limit shorter than one
    // frame gives 0, and Step then runs nothing.
    frameLimit_ = static_cast<long>(options.gameTimeLimit / kMatchFrameTime) * kFrameLimitFactor;
    return true;
}

// The limits are checked before the frame, the end after it, since OnBattleEnd is raised while the
// frame runs. After a failed Start there is either no battle or a frame limit of 0, so the answer
// is false.
bool MatchRun::Step() {
    if (!battle_ || ended_) return false;
    if (engine::Time::time() - beginTime_ >= options_.gameTimeLimit || frame_ >= frameLimit_)
        return false;
    engine::Engine::Current()->RunFrame(kMatchFrameTime);
    ++frame_;
    return !ended_;
}

void MatchRun::RunToEnd() {
    while (Step()) {
    }
}

// Only the first end counts. The fighters are read at once, while the survivors' objects are still
// there.
void MatchRun::OnBattleEnd(BattleResult result, BattleEndReason reason) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    reason_ = reason;
    endTime_ = engine::Time::time();
    state_->roster.Refresh();
}

int MatchRun::FighterCount() const {
    return state_ ? static_cast<int>(state_->roster.last.size()) : 0;
}

// While the battle runs, each call rereads the fighters; after its end the readings are left as
// they are and the time stops at endTime_. Before Start has made the state, only the arena and the
// defaults come back.
MatchResult MatchRun::Result() const {
    MatchResult r;
    r.arena = arena_;
    r.ended = ended_;
    r.result = result_;
    r.reason = reason_;
    if (!state_) return r;
    if (!ended_) state_->roster.Refresh();
    r.fighters = state_->roster.last;
    r.deathsByCause = state_->deathsByCause;
    r.killsByNpc = state_->killsByNpc;
    r.gameTime = (ended_ ? endTime_ : engine::Time::time()) - beginTime_;
    if (engine::Engine* engine = engine::Engine::Current())
        r.physicsSteps = engine->physicsSteps() - beginSteps_;
    r.hash = MatchStateHash(r.fighters);
    return r;
}

std::string FormatMatchResult(const MatchResult& result, unsigned seed) {
    std::string out;
    char line[256];
    // Winner counts from 0 and the report from 1: an index of 2 is printed as fighter 3.
    const int winner = result.Winner();
    for (size_t i = 0; i < result.fighters.size(); ++i) {
        const MatchFighterResult& f = result.fighters[i];
        std::snprintf(line, sizeof line,
                      "fighter %zu %-8s place %d kills %d deaths %d %s health %.2f at (%.3f, %.3f, "
                      "%.3f)%s\n",
                      i + 1, engine::EnumName(f.type).c_str(), f.place, f.kills, f.deaths,
                      f.alive ? "alive" : "dead", f.health, f.position.x, f.position.y,
                      f.position.z, static_cast<int>(i) == winner ? " winner" : "");
        out += line;
    }
    // The temporary strings behind the c_str() arguments live until the whole call is done, so the
    // pointers stay valid while it formats.
    if (result.ended)
        std::snprintf(
            line, sizeof line,
            "match: %s, seed %u, %zu fighters: %s (%s) after %.2f s of game time, "
            "%lld physics steps; %s\n",
            engine::EnumName(result.arena).c_str(), seed, result.fighters.size(),
            engine::EnumName(result.result).c_str(), engine::EnumName(result.reason).c_str(),
            result.gameTime, static_cast<long long>(result.physicsSteps),
            winner >= 0 ? ("winner fighter " + std::to_string(winner + 1)).c_str() : "no winner");
    else
        std::snprintf(line, sizeof line,
                      "match: %s, seed %u, %zu fighters: no winner, the battle did not end "
                      "within %.0f s of game time (%lld physics steps)\n",
                      engine::EnumName(result.arena).c_str(), seed, result.fighters.size(),
                      result.gameTime, static_cast<long long>(result.physicsSteps));
    out += line;
    std::string causes;
    // The maps are sorted by name, so equal tallies print the same text.
    for (const auto& [cause, count] : result.deathsByCause)
        causes += (causes.empty() ? "" : ", ") + cause + " " + std::to_string(count);
    out += "match: deaths by cause: " + (causes.empty() ? std::string("none") : causes) + "\n";
    // Unlike the causes, which print "none" when empty, this line is left out when no NPC killed.
    if (!result.killsByNpc.empty()) {
        std::string npcs;
        for (const auto& [npc, count] : result.killsByNpc)
            npcs += (npcs.empty() ? "" : ", ") + npc + " " + std::to_string(count);
        out += "match: kills by NPC: " + npcs + "\n";
    }
    // Prints the rounding steps with the hash, as two hashes compare only when made with the same
    // steps.
    std::snprintf(
        line, sizeof line, "match: end-state hash %016llx (positions to %.3f m, health to %.2f)\n",
        static_cast<unsigned long long>(result.hash), kMatchHashPositionStep, kMatchHashHealthStep);
    out += line;
    return out;
}

}  // namespace Brawnex::App
