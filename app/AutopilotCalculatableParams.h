#pragma once
// The autopilot fighter's tuning: health and punch damage are the player's own
// (its saved upgrade levels), while the values only a brain reads (release
// distance, aim, weapon pickup chance, aim-point kind) are drawn as for a
// computer fighter rolled in the player's league.
//
// Main thread (the AI draws use the engine's shared random generator).

#include "ai/parameters/AiCharacterLegacyCalculatableParams.h"
#include "engine/di/Inject.h"
#include "fighters/parameters/PlayerCharacterCalculatableParams.h"

namespace Brawnex::App {

class AutopilotCalculatableParams final : public Characters::ICharacterCalculatableParamsComponent {
public:
    using Inject =
        engine::InjectCtor<const Characters::CharacterBaseParameters&, Currency::ICurrencyService&,
                           const League::LeagueProgressInstaller::LeagueProgress&,
                           Services::IPreferenceManager&, const Characters::AiLeaguePowerTable&,
                           IStatisticsService<StatisticsData>&>;

    AutopilotCalculatableParams(
        const Characters::CharacterBaseParameters& characterBaseParameters,
        Currency::ICurrencyService& currencyService,
        const League::LeagueProgressInstaller::LeagueProgress& leagueProgress,
        Services::IPreferenceManager& preferenceManager,
        const Characters::AiLeaguePowerTable& powerTable,
        IStatisticsService<StatisticsData>& statisticsService)
        : player_(characterBaseParameters, preferenceManager),
          ai_(characterBaseParameters, currencyService, leagueProgress, preferenceManager,
              powerTable, statisticsService) {}

    float Health() const override { return player_.Health(); }
    float Damage() const override { return player_.Damage(); }
    float DistanceToDrop() const override { return ai_.DistanceToDrop(); }
    float Accuracy() const override { return ai_.Accuracy(); }
    float WeaponPickupSelectionProbability() const override {
        return ai_.WeaponPickupSelectionProbability();
    }
    Brawnex::TrapPointType TrapPointType() const override { return ai_.TrapPointType(); }

    /// The computer fighter's roll the draws come from.
    const Characters::AiCharacterLegacyCalculatableParams& AiRoll() const { return ai_; }

private:
    Characters::PlayerCharacterCalculatableParams player_;
    Characters::AiCharacterLegacyCalculatableParams ai_;
};

}  // namespace Brawnex::App
