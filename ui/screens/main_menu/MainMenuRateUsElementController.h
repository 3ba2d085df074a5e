#pragma once
// Decides at the end of a battle whether the player is asked for a store
// rating: once after the first battles outside the tutorial match, once
// after battles in the Steel league. The main menu opens the rate-us popup
// at its next show while ShouldShowRateUs is set; the battle-end screen skips
// its interstitial meanwhile. A rating of GOOD_RATING or more opens the
// store page. Made by the canvas service at start-up; main thread only.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueType.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/screens/main_menu/RateUsSaveData.h"

namespace Brawnex {
class IBattleService;
namespace Currency {
class ICurrencyService;
}
namespace Services {
class IPreferenceManager;
}
}  // namespace Brawnex

namespace Brawnex::UI {

class MainMenuRateUsElementController : public CanvasWindowElementController {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;
    using StatisticsService = IStatisticsService<Brawnex::StatisticsData>;

    static constexpr League::LeagueType::Type STEEL_LEAGUE = League::LeagueType::Type::Steel;
    static constexpr int GOOD_RATING = 4;
    /// Wins plus losses needed before a request.
    static constexpr int NEEDED_FIGHT_COUNT = 2;

    ~MainMenuRateUsElementController() override;

    /// Keeps the services, subscribes to the battle end and loads the record.
    /// A service that is not bound leaves its part of the decision out.
    void Construct(engine::Optional<IBattleService> battleService,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<LeagueProgress> leagueProgress,
                   engine::Optional<Services::IPreferenceManager> preferenceManager,
                   engine::Optional<StatisticsService> statisticsService);

    bool ShouldShowRateUs() const { return shouldShowRateUs_; }
    void SetShouldShowRateUs(bool value) { shouldShowRateUs_ = value; }
    void SetRateUsIsShown() { shouldShowRateUs_ = false; }
    void SetRating(int value) { rating = value; }
    int Rating() const { return rating; }
    /// Clears the request; with a good rating opens the store page, retires
    /// the Steel-league request and returns true.
    bool TrySendRating();

    bool IsSteelLeague() const;
    bool IsGoodRating() const { return rating > 3; }
    int FightCount() const;

    /// The store page address: the settings' address with the identifier.
    static std::string ANDROID_RATING_URI();

    const RateUsSaveData& SaveData() const { return *rateUsSaveData; }

    /// What a battle end decides (public for the tests' fakes).
    void OnBattleEnd(bool isTutorialMatch);

private:
    void Save();

    IBattleService* battleService = nullptr;
    Currency::ICurrencyService* currencyService = nullptr;
    const LeagueProgress* leagueProgress = nullptr;
    Services::IPreferenceManager* preferenceManager = nullptr;
    StatisticsService* statisticsService = nullptr;
    std::shared_ptr<RateUsSaveData> rateUsSaveData = std::make_shared<RateUsSaveData>();
    int rating = 0;
    bool shouldShowRateUs_ = false;
    engine::EventHandle battleEnd_{};
};

}  // namespace Brawnex::UI
