/*
 * Declares the power variant of the upgrade button. The inherited purchase and text code reaches
 * the power level, its price and its value through the overrides here. Two Construct overloads are
 * listed for injection: the inherited one for the button's services and a second one for the
 * player settings, from which the calculator is built.
 */
#pragma once
// The upgrade button of the player fighter's power: the PlayerPower level of
// the saved PlayerParametersProgressSaveState, priced and valued by the
// player's CharacterParametersCalculator.

#include <memory>
#include <optional>

#include "fighters/installers/PlayerInstaller.h"
#include "fighters/parameters/CharacterParametersCalculator.h"
#include "ui/screens/upgrades/UpgradeButtonController.h"

namespace Brawnex::UI {

class UpgradeButtonControllerPower final : public UpgradeButtonController {
public:
    using UpgradeButtonController::Construct;
    // Takes the sound manager before the currency service, so the cast in InjectMethods has to
    // list the parameters in this same order.
    void Construct(engine::Optional<Services::IPreferenceManager> preferenceManager,
                   engine::Optional<UiSoundManager> uiSoundManager,
                   Currency::ICurrencyService& currencyService,
                   engine::Optional<Characters::PlayerInstaller::Settings> playerSettings);
    // Names both overloads explicitly, since &Construct alone would be ambiguous. The base entry
    // points at the base class's member, which this class does not override.
    static constexpr auto InjectMethods = std::tuple{
        static_cast<void (UpgradeButtonController::*)(
            engine::Optional<Services::IPreferenceManager>, Currency::ICurrencyService&,
            engine::Optional<UiSoundManager>, ICanvasService&, engine::Optional<Statistics>,
            UpgradeButtonCanvasWindowElementController&, engine::Optional<Services::Ads::IAdsService>,
            engine::Optional<Services::Ads::AdsPlacementsSettings>)>(&UpgradeButtonController::Construct),
        static_cast<void (UpgradeButtonControllerPower::*)(
            engine::Optional<Services::IPreferenceManager>, engine::Optional<UiSoundManager>,
            Currency::ICurrencyService&, engine::Optional<Characters::PlayerInstaller::Settings>)>(
            &UpgradeButtonControllerPower::Construct)};

    int CostValue() const override;
    UpgradeButtonParameterType upgradeButtonParameterButtonType() const override {
        return UpgradeButtonParameterType::PlayerPower;
    }
    int GetLevelProgress() override;
    void SaveLevelProgress(int level) override;

protected:
    int ParameterValue(int level) const override;

private:
    /// Made from the player's base parameters (none before Construct: the
    /// button then prices and values nothing).
    std::optional<Characters::CharacterParametersCalculator> characterParametersCalculator;
    // Null until the first load. It is a snapshot: a level saved elsewhere shows up in CostValue
    // only after GetLevelProgress has loaded the record again.
    std::shared_ptr<Characters::PlayerParametersProgressSaveState> playerProgressData;
};

}  // namespace Brawnex::UI
