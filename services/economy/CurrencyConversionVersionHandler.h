#pragma once
// The one-time conversion of gems into coins for players updating across
// version 1.4.0.0 (a fresh install counts as such an update). A settings asset
// in the version handler's list: Execute, at start-up before any scene, only
// marks the conversion as due; Construct, when the game scene's settings-asset
// context injects the asset, converts every gem into a coin and clears the mark.

#include <string>

#include "engine/assets/SettingsAsset.h"
#include "library/version/VersionComparer.h"
#include "services/economy/ICurrencyService.h"

namespace Brawnex::Currency {

class CurrencyConversionVersionHandler : public engine::SettingsAsset,
                                         public Module::General::IVersionChangeHandler {
public:
    Module::General::VersionComparer GetVersionComparer() const override {
        return Module::General::VersionComparer::Greater;
    }
    void Execute(const Module::General::VersionChangeInfo& info) override;
    void Construct(ICurrencyService& currencyService);

    bool IsConversionDue() const { return isConversionDue; }

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("currencyConversionVersion", currencyConversionVersion);
    }

    std::string currencyConversionVersion = "1.4.0.0";

private:
    bool isConversionDue = false;
};

}  // namespace Brawnex::Currency
