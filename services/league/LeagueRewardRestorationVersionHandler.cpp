/*
 * Resets progress in two steps joined by an in-memory flag: Execute raises it, and Construct acts
 * on it. Execute has to run first, or Construct returns early.
 */
#include "services/league/LeagueRewardRestorationVersionHandler.h"

#include "library/version/VersionHandler.h"

namespace Brawnex::League {

void LeagueRewardRestorationVersionHandler::Execute(
    const Module::General::VersionChangeInfo& info) {
    const int32_t version =
        Module::General::VersionHandler::AppVersionToInt(currencyConversionVersion);
    if (info.LastVersionNumber < version && info.CurrentVersionNumber >= version &&
        info.ComparisonResult == Module::General::VersionComparisonResult::Upgrade)
        isRestorationAvailable = true;
}

void LeagueRewardRestorationVersionHandler::Construct(Services::IPreferenceManager& preferences) {
    preferenceManager = &preferences;
    if (!isRestorationAvailable) return;
    leagueProgressSaveData = preferences.LoadValue<LeagueProgressSaveData>();
    if (leagueProgressSaveData) {
        // The list becomes present but empty, not absent as in a new record.
        leagueProgressSaveData->SetRewardDatas(std::vector<LeagueProgressSaveData::RewardData>{});
        leagueProgressSaveData->SetLastActiveLeague(LeagueType::Type::None);
        preferences.SaveValue(leagueProgressSaveData);
    }
    // Cleared even when no record was loaded.
    isRestorationAvailable = false;
}

}  // namespace Brawnex::League
