#pragma once
// Counts the battles started from the match search ("playfights" with
// "fights_{0}"), reports the player's rating of the arena just played
// ("map_rating"), and sends "Test1" and "Test2" once per install. The count
// is saved with the next rating (or the first start's test events), not at
// each battle start.

#include <memory>
#include <string>

#include "analytics/contracts/IGameplayAnalyticsController.h"
#include "analytics/controllers/AnalyticsController.h"
#include "services/league/LeagueType.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::Services::Analytics {

class GameplayAnalyticsController final
    : public AnalyticsControllerFor<IGameplayAnalyticsController> {
public:
    struct SaveData {
        int fightsCount = 0;
        bool wasSent = false;

        template <class V>
        void Fields(V& v) {
            v("fightsCount", fightsCount);
            v("wasSent", wasSent);
        }
    };

    AnalyticsProviderType providerType = AnalyticsProviderType::None;
    std::string fightsEventNameKey = "playfights";
    std::string fightsValueNameKey = "fights_{0}";
    std::string battleResultEventNameKey = "winrate";
    std::string battleResultValueLeagueNameKey = "league_{0}";
    std::string battleResultValuePlaceNameKey = "place_{0}";
    std::string mapRatingEventNameKey = "map_rating";
    std::string mapRatingEventLikeValueKey = "like";
    std::string mapRatingEventDislikeValueKey = "dislike";

    void ConstructGameplay(ILocationsService& locationsService) {
        this->locationsService = &locationsService;
    }
    static constexpr auto InjectMethods = std::tuple{
        &AnalyticsController::Construct, &GameplayAnalyticsController::ConstructGameplay};

    void Initialize() override;
    void SendEventBeginBattle() override;
    void SendEventRateMap(LocationTypes location, bool isLiked) override;
    /// "winrate" with ("league_{0}", "place_{0}"); nothing calls it.
    void SendEventBattleResults(League::LeagueType::Type league, int place);

    const SaveData& Record() const { return *saveData; }

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("providerType", providerType);
    }

private:
    ILocationsService* locationsService = nullptr;
    std::shared_ptr<SaveData> saveData = std::make_shared<SaveData>();
};

}  // namespace Brawnex::Services::Analytics
