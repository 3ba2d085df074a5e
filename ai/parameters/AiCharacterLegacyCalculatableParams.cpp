/*
 * Turns the player's progress into one opponent's fixed difficulty, then answers random queries
 * from it. The constructor draws weak or matched first, because that result selects the trap-point
 * table, the level offsets and the accuracy chance. Levels are rolled next and converted into
 * health and damage. Later queries build a fresh weighted pool on each call and leave the rolled
 * state unchanged.
 */
#include "ai/parameters/AiCharacterLegacyCalculatableParams.h"

#include <climits>
#include <cmath>

#include "engine/log/Debug.h"
#include "fighters/parameters/CharacterParametersCalculator.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "library/extensions/Extensions.h"
#include "library/pools/RandomObjectPool.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Characters {

namespace {

using Module::General::RandomObjectPool;
using Module::General::SafeStringFormat;
using Module::General::SerializableDictionary;

/// The chance of `key`, 0 (logged) when the table lacks it; NaN counts as 0.
template <class K>
float ChanceOf(const SerializableDictionary<K, float>& chances, K key, std::string_view table) {
    if (!chances.ContainsKey(key)) {
        engine::Debug::LogError(
            SafeStringFormat("{0} has no chance for {1}; 0 is used", std::string(table), key));
        return 0;
    }
    // NaN has to be removed here, before the caller adds its win-streak shift, since NaN plus or
    // minus any number is still NaN.
    const float chance = chances.Get(key);
    return std::isnan(chance) ? 0.0f : chance;
}

}  // namespace

// The referenced services and tables are read during construction and not stored, so later changes
// to cups, saved levels or win streak do not alter an opponent already rolled.
AiCharacterLegacyCalculatableParams::AiCharacterLegacyCalculatableParams(
    const CharacterBaseParameters& characterBaseParameters,
    Currency::ICurrencyService& currencyService,
    const League::LeagueProgressInstaller::LeagueProgress& leagueProgress,
    Services::IPreferenceManager& preferenceManager, const AiLeaguePowerTable& powerTable,
    IStatisticsService<StatisticsData>& statisticsService) {
    const CharacterParametersCalculator calculator(characterBaseParameters);
    const auto progress = preferenceManager.LoadValue<PlayerParametersProgressSaveState>();
    // A player without saved progress is treated as being at the minimal level for both upgrades.
    const int healthProgressLevel =
        progress ? progress->HealthProgressLevel() : PlayerParametersProgressSaveState::MINIMAL_LVL;
    const int powerProgressLevel =
        progress ? progress->PowerProgressLevel() : PlayerParametersProgressSaveState::MINIMAL_LVL;
    const League::LeagueType::Type league = leagueProgress.GetLeagueTypeByCups(
        currencyService.GetCurrencyValue(Currency::CurrencyType::Cups));

    // The difficulty draw.
    RandomObjectPool<int> aiParamsRandomPool;
    const bool leagueFound = powerTable.PowerTable.ContainsKey(league);
    const AiLeaguePower missingRow = leagueFound ? AiLeaguePower{} : MissingLeagueRow();
    const AiLeaguePower* row = &missingRow;
    if (leagueFound) {
        row = &powerTable.PowerTable.Get(league);
        const int winStreak = statisticsService.StatisticsData().winStreak;
        float k = 0;
        float s = 0;
        // A streak above the threshold moves weight k from the weak entry and gives half to each
        // of the others, so the sum is unchanged. With a multiplier of 0.02 and a streak of 5, k
        // is 0.1 and s is 0.05: chances of 0.2, 0.5 and 0.3 become 0.25, 0.55 and 0.2. A streak
        // equal to the threshold shifts nothing.
        if (winStreak > powerTable.WinStreakIgnoreThreshold) {
            k = powerTable.WinStreakAiStrongAiMultiplier * static_cast<float>(winStreak);
            s = 0.5f * k;
        }
        const auto& chances = row->AiProbability();
        const std::string table = SafeStringFormat("AiLeaguePowerTable row {0}", league);
        aiParamsRandomPool.AddItem(STRONG_AI_POWER_OFFSET,
                                   ChanceOf(chances, CharacterAiComplexity::StrongAi, table) + s);
        aiParamsRandomPool.AddItem(MATCH_AI_POWER_OFFSET,
                                   ChanceOf(chances, CharacterAiComplexity::MiddleAi, table) + s);
        aiParamsRandomPool.AddItem(WEAK_AI_POWER_OFFSET,
                                   ChanceOf(chances, CharacterAiComplexity::WeakAi, table) - k);
    } else {
        engine::Debug::LogError(SafeStringFormat("{0} doest not contains league {1}",
                                                 std::string("AiLeaguePowerTable"), league));
    }
    int offset = 0;
    // A failed draw, as with the empty pool of a missing league, falls back to offset 0 and
    // therefore to a matched opponent.
    if (!aiParamsRandomPool.TryTake(offset)) offset = 0;

    // The strong and the matched entries both carry 0: only weak and matched
    // opponents come out of the draw.
    isWeak_ = offset < 0;
    weaponPickupSelectionProbability = isWeak_ ? 0.0f : 1.0f;
    const CharacterAiComplexity complexity =
        isWeak_ ? CharacterAiComplexity::WeakAi : CharacterAiComplexity::MiddleAi;
    if (powerTable.AiTrapPointDistanceUseProbability().ContainsKey(complexity))
        trapPointDistanceUseProbability =
            powerTable.AiTrapPointDistanceUseProbability().Get(complexity);
    else
        engine::Debug::LogError(SafeStringFormat(
            "AiLeaguePowerTable has no trap point distances for {0}; none are used", complexity));

    // Health and power are rolled separately, so a weak opponent can draw a different offset for
    // each and end up with unequal levels.
    healthLevel_ = RollLevel(healthProgressLevel, *row, powerTable.WeakAiPowerOffset);
    powerLevel_ = RollLevel(powerProgressLevel, *row, powerTable.WeakAiPowerOffset);
    // The calculator is asked only for levels from 1 up. A league band that reaches below 1 can
    // yield a lower level, which gets the fixed very weak value instead; damage follows the same
    // rule.
    health = healthLevel_ >= 1 ? static_cast<float>(calculator.HealthValue(healthLevel_))
                               : VERY_WEAK_AI_HEALTH;
    damage = powerLevel_ >= 1 ? static_cast<float>(calculator.PowerValue(powerLevel_))
                              : VERY_WEAK_AI_POWER;

    if (leagueFound) {
        const auto& accuracy = row->IdealAccuracyProbabilityChance();
        const std::string table = SafeStringFormat("AiLeaguePowerTable accuracy of {0}", league);
        const float weak = ChanceOf(accuracy, CharacterAiComplexity::WeakAi, table);
        const float middle = ChanceOf(accuracy, CharacterAiComplexity::MiddleAi, table);
        // The strong chance is looked up just for its side effect: a table without that entry is
        // logged, although the value is not used.
        ChanceOf(accuracy, CharacterAiComplexity::StrongAi, table);
        idealAccuracyProbability = isWeak_ ? weak : middle;
    }
}

// The lower bound still lifts a level under the minimum, while INT_MAX leaves the upper side open.
AiLeaguePower AiCharacterLegacyCalculatableParams::MissingLeagueRow() {
    AiLeaguePower row;
    row.minAiLevel = PlayerParametersProgressSaveState::MINIMAL_LVL;
    row.maxAiLevel = INT_MAX;
    return row;
}

// The clamp comes after the offset, so the league band has the last word. A weak opponent of a
// level 5 player drawing -2 gets 3, which a band of 4 to 8 raises to 4. A matched opponent skips
// the draw but is clamped too: level 10 becomes 8 in that band. If no offset can be drawn, the
// player's level is used.
int AiCharacterLegacyCalculatableParams::RollLevel(
    int playerLevel, const AiLeaguePower& row,
    const std::vector<AiPowerOffset>& weakOffsets) const {
    int level = playerLevel;
    if (isWeak_) {
        RandomObjectPool<int> offsets;
        for (const AiPowerOffset& entry : weakOffsets)
            offsets.AddItem(entry.Offset, entry.Probability);
        int drawn = 0;
        if (offsets.TryTake(drawn)) level += drawn;
    }
    if (level < row.MinAiLevel())
        level = row.MinAiLevel();
    else if (level > row.MaxAiLevel())
        level = row.MaxAiLevel();
    return level;
}

// The chances are relative weights taken from the table chosen at construction, so weak and
// matched opponents can favour different distances.
float AiCharacterLegacyCalculatableParams::DistanceToDrop() const {
    const TrapPointDistanceUseProbability& p = trapPointDistanceUseProbability;
    RandomObjectPool<float> disanceToDropRandomPool;
    disanceToDropRandomPool.AddItem(p.NearTrapPointDistance, p.NearTrapPointDistanceUseProbability);
    disanceToDropRandomPool.AddItem(p.MediumTrapPointDistance,
                                    p.MediumTrapPointDistanceUseProbability);
    disanceToDropRandomPool.AddItem(p.FarTrapPointDistance, p.FarTrapPointDistanceUseProbability);
    float distance = 0;
    return disanceToDropRandomPool.TryTake(distance) ? distance : p.MediumTrapPointDistance;
}

// The two weights are complementary: a stored chance of 0.7 gives ideal aim weight 0.7 and bad aim
// 0.3, while a chance of 0 leaves weight on bad aim alone.
float AiCharacterLegacyCalculatableParams::Accuracy() const {
    RandomObjectPool<float> accuracyRandomPool;
    accuracyRandomPool.AddItem(IDEAL_ACCURACY_VALUE, idealAccuracyProbability);
    accuracyRandomPool.AddItem(BAD_ACCURACY_VALUE, 1.0f - idealAccuracyProbability);
    float accuracy = 0;
    return accuracyRandomPool.TryTake(accuracy) ? accuracy : BAD_ACCURACY_VALUE;
}

// The chances are looked up on every call, so a kind missing from the table is logged each time
// and takes part with weight 0.
Brawnex::TrapPointType AiCharacterLegacyCalculatableParams::TrapPointType() const {
    const auto& chances = trapPointDistanceUseProbability.TrapPointTypeUseProbabilityChance();
    RandomObjectPool<Brawnex::TrapPointType> trapPointTypeRandomPool;
    for (auto type : {Brawnex::TrapPointType::NearestPoint, Brawnex::TrapPointType::MiddlePoint,
                      Brawnex::TrapPointType::FarPoint})
        trapPointTypeRandomPool.AddItem(
            type, ChanceOf(chances, type, "trapPointTypeUseProbabilityChance"));
    Brawnex::TrapPointType type{};
    return trapPointTypeRandomPool.TryTake(type) ? type : Brawnex::TrapPointType::MiddlePoint;
}

}  // namespace Brawnex::Characters
