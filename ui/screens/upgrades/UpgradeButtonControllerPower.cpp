/*
 * Ties the shared upgrade button to the saved power level. Reading the level reloads the record,
 * while the price comes from the copy held since the last load or save.
 */
#include "ui/screens/upgrades/UpgradeButtonControllerPower.h"

#include "fighters/parameters/PlayerParametersProgressSaveState.h"

namespace Brawnex::UI {

void UpgradeButtonControllerPower::Construct(
    engine::Optional<Services::IPreferenceManager> preferences, engine::Optional<UiSoundManager>,
    Currency::ICurrencyService& currency, engine::Optional<Characters::PlayerInstaller::Settings> settings) {
    preferenceManager = preferences.Get().get();
    currencyService = &currency;
    // Without settings the calculator stays empty, and both price and value come out as 0.
    if (settings) characterParametersCalculator.emplace(settings->PlayerCharacterBaseParameters());
    playerProgressData = LoadProgress();
}

int UpgradeButtonControllerPower::CostValue() const {
    const int level = playerProgressData ? playerProgressData->PowerProgressLevel() : 1;
    return characterParametersCalculator ? characterParametersCalculator->PowerUpgradeCost(level) : 0;
}

int UpgradeButtonControllerPower::ParameterValue(int level) const {
    return characterParametersCalculator ? characterParametersCalculator->PowerValue(level) : 0;
}

// Refreshes the held record as well, so a later CostValue sees the level returned here.
int UpgradeButtonControllerPower::GetLevelProgress() {
    playerProgressData = LoadProgress();
    return playerProgressData->PowerProgressLevel();
}

void UpgradeButtonControllerPower::SaveLevelProgress(int level) {
    auto progress = LoadProgress();
    progress->SetPowerProgressLevel(level);
    SaveProgress(progress);
    // Keeps the saved record, so after a save of level 4 CostValue asks for PowerUpgradeCost(4)
    // without a reload.
    playerProgressData = progress;
}

}  // namespace Brawnex::UI
