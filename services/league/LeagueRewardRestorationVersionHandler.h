#pragma once
// The one-time reset of battle-pass progress for players updating across
// version 1.4.0.0 (a fresh install counts as such an update). A settings asset
// in the version handler's list: Execute, at start-up before any scene, only
// marks the reset as due; Construct, when the game scene's settings-asset
// context injects the asset, clears the reward list and the last active
// league, saves the record and clears the mark. The season number stays.

#include <memory>
#include <string>

#include "engine/assets/SettingsAsset.h"
#include "library/version/VersionComparer.h"
#include "services/league/LeagueProgressSaveData.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::League {

class LeagueRewardRestorationVersionHandler : public engine::SettingsAsset,
                                              public Module::General::IVersionChangeHandler {
public:
    Module::General::VersionComparer GetVersionComparer() const override {
        return Module::General::VersionComparer::Greater;
    }
    void Execute(const Module::General::VersionChangeInfo& info) override;
    void Construct(Services::IPreferenceManager& preferenceManager);

    bool IsRestorationAvailable() const { return isRestorationAvailable; }

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("currencyConversionVersion", currencyConversionVersion);
    }

    std::string currencyConversionVersion = "1.4.0.0";

private:
    bool isRestorationAvailable = false;
    std::shared_ptr<LeagueProgressSaveData> leagueProgressSaveData;
    Services::IPreferenceManager* preferenceManager = nullptr;
};

}  // namespace Brawnex::League
