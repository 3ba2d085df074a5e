/*
 * Ties the shared upgrade button to the saved health level. Construct loads the record,
 * GetLevelProgress and SaveLevelProgress replace it, and CostValue prices from the copy last held.
 */
#include "ui/screens/upgrades/UpgradeButtonControllerHealth.h"

#include "fighters/parameters/PlayerParametersProgressSaveState.h"

namespace Brawnex::UI {

void UpgradeButtonControllerHealth::Construct(
    engine::Optional<Services::IPreferenceManager> preferences, Currency::ICurrencyService& currency,
    engine::Optional<UiSoundManager>, engine::Optional<Characters::PlayerInstaller::Settings> settings) {
    // Must precede LoadProgress below, which reads through this pointer.
    preferenceManager = preferences.Get().get();
    currencyService = &currency;
    if (settings) characterParametersCalculator.emplace(settings->PlayerCharacterBaseParameters());
    playerProgressData = LoadProgress();
}

int UpgradeButtonControllerHealth::CostValue() const {
    const int level = playerProgressData ? playerProgressData->HealthProgressLevel() : 1;
    return characterParametersCalculator ? characterParametersCalculator->HealthUpgradeCost(level) : 0;
}

int UpgradeButtonControllerHealth::ParameterValue(int level) const {
    return characterParametersCalculator ? characterParametersCalculator->HealthValue(level) : 0;
}

int UpgradeButtonControllerHealth::GetLevelProgress() {
    playerProgressData = LoadProgress();
    return playerProgressData->HealthProgressLevel();
}

// Changes a freshly loaded record because it also holds the power level. If the copy held here has
// power 2 and the power button has since saved 3, writing that copy would put 2 back.
void UpgradeButtonControllerHealth::SaveLevelProgress(int level) {
    auto progress = LoadProgress();
    progress->SetHealthProgressLevel(level);
    SaveProgress(progress);
    playerProgressData = progress;
}

}  // namespace Brawnex::UI
