#pragma once
// AiLeaguePowerTable: the computer opponents' difficulty per league, a record
// of the game settings (GameSettingsInstaller's aiLeaguePowerTable). Each AI
// fighter's difficulty component rolls its strength from the row of the
// player's league and draws its release distance and aim point from the
// trap-point table of the difficulty it rolled.
//
// Chances are weights of a weighted draw (only their ratios matter); an entry
// whose chance is not above 0 never wins.

#include <vector>

#include "ai/contracts/CharacterAiComplexity.h"
#include "library/containers/SerializableDictionary.h"
#include "services/league/LeagueType.h"
#include "world/contracts/traps/TrapPointType.h"

namespace Brawnex::Characters {

/// One league's row.
struct AiLeaguePower {
    /// The weight of each difficulty in the opponent roll.
    Module::General::SerializableDictionary<CharacterAiComplexity, float> aiProbability;
    /// Chance (0..1) that a carry of an opponent of that difficulty aims ideally.
    Module::General::SerializableDictionary<CharacterAiComplexity, float>
        idealAccuracyProbabilityChance;
    /// The band an opponent's upgrade levels are clamped into.
    int minAiLevel = 0;
    int maxAiLevel = 0;

    const auto& AiProbability() const { return aiProbability; }
    const auto& IdealAccuracyProbabilityChance() const { return idealAccuracyProbabilityChance; }
    int MinAiLevel() const { return minAiLevel; }
    int MaxAiLevel() const { return maxAiLevel; }

    template <class V>
    void Fields(V& v) {
        v("aiProbability", aiProbability);
        v("idealAccuracyProbabilityChance", idealAccuracyProbabilityChance);
        v("minAiLevel", minAiLevel);
        v("maxAiLevel", maxAiLevel);
    }
};

/// A level offset of weak (or strong) opponents and its weight.
struct AiPowerOffset {
    int Offset = 0;
    float Probability = 0;

    template <class V>
    void Fields(V& v) {
        v("Offset", Offset);
        v("Probability", Probability);
    }
};

/// Where a carrying opponent of one difficulty lets go: the distance to the
/// trap's aim point (m) and which kind of aim point, each with weights.
struct TrapPointDistanceUseProbability {
    float NearTrapPointDistance = 0;
    float MediumTrapPointDistance = 0;
    float FarTrapPointDistance = 0;
    float NearTrapPointDistanceUseProbability = 0;
    float MediumTrapPointDistanceUseProbability = 0;
    float FarTrapPointDistanceUseProbability = 0;
    Module::General::SerializableDictionary<Brawnex::TrapPointType, float>
        trapPointTypeUseProbabilityChance;

    const auto& TrapPointTypeUseProbabilityChance() const {
        return trapPointTypeUseProbabilityChance;
    }

    template <class V>
    void Fields(V& v) {
        v("NearTrapPointDistance", NearTrapPointDistance);
        v("MediumTrapPointDistance", MediumTrapPointDistance);
        v("FarTrapPointDistance", FarTrapPointDistance);
        v("NearTrapPointDistanceUseProbability", NearTrapPointDistanceUseProbability);
        v("MediumTrapPointDistanceUseProbability", MediumTrapPointDistanceUseProbability);
        v("FarTrapPointDistanceUseProbability", FarTrapPointDistanceUseProbability);
        v("trapPointTypeUseProbabilityChance", trapPointTypeUseProbabilityChance);
    }
};

struct AiLeaguePowerTable {
    /// One row per league the player can be in.
    Module::General::SerializableDictionary<League::LeagueType::Type, AiLeaguePower> PowerTable;
    Module::General::SerializableDictionary<CharacterAiComplexity, TrapPointDistanceUseProbability>
        trapPointDistanceUseProbability;
    std::vector<AiPowerOffset> WeakAiPowerOffset;
    std::vector<AiPowerOffset> StrongAiPowerOffset;
    /// Win streaks above this make opponents stronger...
    int WinStreakIgnoreThreshold = 0;
    /// ...by this much weight per win (half of it to each of the strong and
    /// matched weights, all of it off the weak weight).
    float WinStreakAiStrongAiMultiplier = 0;

    const auto& AiTrapPointDistanceUseProbability() const {
        return trapPointDistanceUseProbability;
    }

    template <class V>
    void Fields(V& v) {
        v("PowerTable", PowerTable);
        v("trapPointDistanceUseProbability", trapPointDistanceUseProbability);
        v("WeakAiPowerOffset", WeakAiPowerOffset);
        v("StrongAiPowerOffset", StrongAiPowerOffset);
        v("WinStreakIgnoreThreshold", WinStreakIgnoreThreshold);
        v("WinStreakAiStrongAiMultiplier", WinStreakAiStrongAiMultiplier);
    }
};

}  // namespace Brawnex::Characters
