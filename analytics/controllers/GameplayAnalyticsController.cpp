/*
 * Sends gameplay events to one provider and keeps a small record of the fights count and the
 * test-event flag. Initialize loads that record first, since the later methods change it or write
 * it back.
 */
#include "analytics/controllers/GameplayAnalyticsController.h"

#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::Services::Analytics {

using Module::General::Format;

void GameplayAnalyticsController::Initialize() {
    saveData = LoadRecord<SaveData>();
    // A record already marked ends the method here, so later starts send no test events and do no
    // save.
    if (saveData->wasSent) return;
    if (IAnalyticsService* service = AnalyticsService()) {
        service->SendEvent(providerType, "Test1");
        service->SendEvent(providerType, "Test2");
    }
    saveData->wasSent = true;
    SaveRecord(saveData);
}

void GameplayAnalyticsController::SendEventBeginBattle() {
    // Raised before formatting, so a stored count of 3 is sent as "fights_4".
    ++saveData->fightsCount;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType, fightsEventNameKey,
                           Format(fightsValueNameKey, saveData->fightsCount));
}

void GameplayAnalyticsController::SendEventRateMap(LocationTypes location, bool isLiked) {
    LocationData data;
    // A missing locations service or an unknown location leaves before the save below, so the
    // fights count is not written either.
    if (!locationsService || !locationsService->AllLocations().TryGetValue(location, data)) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(
            providerType, mapRatingEventNameKey,
            AnalyticsPairs{{data.MapKey(), isLiked ? mapRatingEventLikeValueKey
                                                   : mapRatingEventDislikeValueKey}});
    // The rating itself is not part of the record; this save writes the fights count gathered
    // since the last one.
    SaveRecord(saveData);
}

// League and place form a single pair, the league text as key and the place text as value, so
// place 3 goes out as "place_3".
void GameplayAnalyticsController::SendEventBattleResults(League::LeagueType::Type league, int place) {
    if (IAnalyticsService* service = AnalyticsService())
        service->SendEvent(providerType, battleResultEventNameKey,
                           AnalyticsPairs{{Format(battleResultValueLeagueNameKey,
                                                  std::string(engine::EnumName(league))),
                                           Format(battleResultValuePlaceNameKey, place)}});
    SaveRecord(saveData);
}

}  // namespace Brawnex::Services::Analytics
