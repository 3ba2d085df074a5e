/*
 * Declares the health variant of the upgrade button. The base class runs the click, the texts and
 * the purchase, and asks this class for the price, the value and the level. Setup takes two
 * Construct calls: the base overload wires the button, and the one added here supplies the
 * calculator and loads the record.
 */
#pragma once
// The upgrade button of the player fighter's health: the PlayerHealth level of
// the saved PlayerParametersProgressSaveState, priced and valued by the
// player's CharacterParametersCalculator.

#include <memory>
#include <optional>

#include "fighters/installers/PlayerInstaller.h"
#include "fighters/parameters/CharacterParametersCalculator.h"
#include "ui/screens/upgrades/UpgradeButtonController.h"

namespace Brawnex::UI {

class UpgradeButtonControllerHealth final : public UpgradeButtonController {
public:
    using UpgradeButtonController::Construct;
    // Differs from the base Construct in its parameters, so it overloads rather than overrides it.
    // The using line above keeps the eight-parameter version visible under the same name.
    void Construct(engine::Optional<Services::IPreferenceManager> preferenceManager,
                   Currency::ICurrencyService& currencyService,
                   engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Characters::PlayerInstaller::Settings> playerSettings);
    // Each cast picks one Construct overload by its exact parameter list, so a changed signature
    // must be changed here too.
    static constexpr auto InjectMethods = std::tuple{
        static_cast<void (UpgradeButtonController::*)(
            engine::Optional<Services::IPreferenceManager>, Currency::ICurrencyService&,
            engine::Optional<UiSoundManager>, ICanvasService&, engine::Optional<Statistics>,
            UpgradeButtonCanvasWindowElementController&, engine::Optional<Services::Ads::IAdsService>,
            engine::Optional<Services::Ads::AdsPlacementsSettings>)>(&UpgradeButtonController::Construct),
        static_cast<void (UpgradeButtonControllerHealth::*)(
            engine::Optional<Services::IPreferenceManager>, Currency::ICurrencyService&,
            engine::Optional<UiSoundManager>, engine::Optional<Characters::PlayerInstaller::Settings>)>(
            &UpgradeButtonControllerHealth::Construct)};

    int CostValue() const override;
    UpgradeButtonParameterType upgradeButtonParameterButtonType() const override {
        return UpgradeButtonParameterType::PlayerHealth;
    }
    int GetLevelProgress() override;
    void SaveLevelProgress(int level) override;

protected:
    int ParameterValue(int level) const override;

private:
    /// Made from the player's base parameters (none before Construct: the
    /// button then prices and values nothing).
    std::optional<Characters::CharacterParametersCalculator> characterParametersCalculator;
    // The record last loaded or saved. CostValue is const and cannot call the non-const
    // LoadProgress, so it prices from this copy, or from level 1 while it is null.
    std::shared_ptr<Characters::PlayerParametersProgressSaveState> playerProgressData;
};

}  // namespace Brawnex::UI
