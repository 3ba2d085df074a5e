#pragma once
// The league map's logic: the accessible stages of the active season, the
// saved reward records (emptied when the season changes), a panel per stage
// (big where a stage opens a league, and a closing hidden-league panel), the
// claims (small by tap, big by themselves once reached, league-opening ones
// granted when the panels are built), the cups scroll after a battle and the
// new-league announcement. It also answers the menu and the notifications
// how many reached rewards wait. Made by the canvas service at start-up;
// the league window's map part calls InitializeRewards once, ShowLeagueWindow
// on every show and OnCloseLeagueWindow from its return button. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "analytics/contracts/LeagueAnalyticsController.h"
#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "services/audio/SoundType.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueProgressSaveData.h"
#include "services/save/IPreferenceManager.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/contracts/ILeagueAvailableRewards.h"
#include "ui/screens/league/LeaguePanelsData.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class LeagueCanvasWindow;
class LeagueSliderControlCanvasElement;

class LeagueSliderControlCanvasElementController : public CanvasWindowElementController,
                                                   public ILeagueAvailableRewards {
public:
    using Contracts = std::tuple<ILeagueAvailableRewards>;
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;
    using Seasons = League::BattlePassSeasonsManager::BattlePassSeasonsDatabase;
    using Wardrobe = LeagueRewardPanelController::Wardrobe;
    using ItemStock = LeagueRewardPanelController::ItemStock;
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;
    using Statistics = IStatisticsService<StatisticsData>;
    using LeagueType = League::LeagueType::Type;
    using RewardType = League::LeagueBattlePassRewardType;

    static constexpr float ONE_SECOND = 1;
    static constexpr float AD_BANNER_HEIGHT = 300;
    static constexpr float SCROLL_OFFSET = 0.125f;

    /// Loads the records (a new season empties and saves them) and listens to
    /// the cups. Every service but the canvas is optional, so that a scene
    /// composed without the league (the windows' own tests) still builds its
    /// controllers; without a season database or a table it builds nothing.
    void Construct(ICanvasService& canvasService, engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Services::IPreferenceManager> preferenceManager,
                   engine::Optional<LeagueProgress> leagueProgress,
                   engine::Optional<Seasons> battlePassSeasons,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<Wardrobe> wardrobeService,
                   engine::Optional<ItemStock> itemStockService,
                   engine::Optional<ILocationsService> locationService,
                   engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                   engine::Optional<Statistics> statisticsService);
    ~LeagueSliderControlCanvasElementController() override;

    /// The map part the panels are built in (the part hands itself over
    /// before the build, while the canvas is still making its windows).
    void SetLeagueSliderElement(LeagueSliderControlCanvasElement* element);
    void InitializeRewards();
    void ShowLeagueWindow();
    void OnCloseLeagueWindow();
    std::function<void()> GetLeagueWindowCloseAction();
    void OnChangeCupsValue(Currency::CurrencyType type);

    int AvailableRewardsCount() const override;
    int UnseenRewardsCount() const override;
    std::vector<std::shared_ptr<League::LeagueReward>> AvailableRewards() const;
    std::vector<std::shared_ptr<League::LeagueReward>> UnseenRewards() const;
    std::shared_ptr<engine::Sprite> GetLastAvailableRewardImage(RewardType& rewardType) const;
    std::shared_ptr<engine::Sprite> GetLastAvailableRewardImage(int& rewardType) const override {
        RewardType type = RewardType::None;
        std::shared_ptr<engine::Sprite> sprite = GetLastAvailableRewardImage(type);
        rewardType = static_cast<int>(type);
        return sprite;
    }
    bool IsWeaponContainsInBattlePass(Items::ItemType type, LeagueType& league) const;
    bool IsSkinContainsInBattlePass(const std::string& group, const std::string& skin,
                                    LeagueType& league) const;

    bool IsScrollEffect() const { return isScrollEffect; }
    void SetIsScrollEffect(bool value) { isScrollEffect = value; }

    std::string GetStageName(const League::Stage& stage) const { return stage.StageKey(); }
    int GetMaxCups(LeagueType league) const;
    /// The first record of that stage; null when none.
    League::LeagueProgressSaveData::RewardData* TryGetRewardData(const std::string& stageName);

    /// Grants the stage's rewards once (the fly-in from `panel` when given).
    void ActivateReward(const std::shared_ptr<League::Stage>& stage,
                        LeagueRewardPanelController* panel);

    engine::Event<const Services::Wardrobe::SkinData&>& OnLeagueSkinOpened() {
        return onLeagueSkinOpened;
    }
    engine::Event<Items::ItemType>& OnLeagueWeaponOpened() { return onLeagueWeaponOpened; }

    const std::vector<LeaguePanelsData>& CreatedPanels() const { return createdPanels; }
    const std::vector<std::shared_ptr<League::Stage>>& AccessibleStages() const {
        return accessibleStages;
    }
    LeagueRewardPanelController* LastActivePanel() const { return lastActivePanel.get(); }
    LeagueType LastActiveLeague() const { return lastActiveLeague; }
    float Cups() const { return cups; }
    const std::shared_ptr<League::LeagueProgressSaveData>& SaveData() const {
        return leagueProgressSaveData;
    }

private:
    using RewardData = League::LeagueProgressSaveData::RewardData;
    using RecordTest = bool (LeagueSliderControlCanvasElementController::*)(const RewardData&) const;
    bool IsWaiting(const RewardData& record) const;
    bool IsUnseen(const RewardData& record) const;
    /// The records passing `test`; 0, logged, before the records are loaded.
    int CountRecords(RecordTest test) const;
    /// The accessible reward stages of the records passing `test`, in record order.
    std::vector<std::shared_ptr<League::LeagueReward>> RewardsOf(RecordTest test) const;
    static std::vector<std::shared_ptr<League::Stage>> GetListOfAccessStages(
        const LeagueProgress& progress, const League::BattlePassSettings::StageList& stages);
    void LoadLeagueProgress();
    void ReloadSaveData();
    void SaveProgress();
    void GenerateLeagueRewardPanels();
    LeagueRewardPanelController* MakePanel(LeagueRewardPanelController* prototype,
                                           const std::shared_ptr<League::Stage>& stage,
                                           LeagueType league);
    void SetContentHeight();
    void CheckPreviouslyActivatedRewards();
    void FindLastActiveReward(float currentCups);
    void CenteringMap();
    void UpdateLeagueProgress();
    void ShowNewOpenedLeague(bool immediately);
    void PlayNewLeagueAnimationMessage(bool immediately);
    void UnlockWeaponsAndSkins(const League::LeagueReward& reward);
    void PlayFlyIn(Currency::CurrencyType type, int amount, RewardType start,
                   LeagueRewardPanelController& panel);
    void PlaySound(Audio::SoundType type);
    LeagueCanvasWindow* Window();
    LeagueSliderControlCanvasElement* Element();
    float CurrentCups() const;
    bool IsLeagueChangeStage(const League::Stage& stage) const;

    engine::Event<const Services::Wardrobe::SkinData&> onLeagueSkinOpened;
    engine::Event<Items::ItemType> onLeagueWeaponOpened;
    std::vector<LeaguePanelsData> createdPanels;
    ICanvasService* canvasService = nullptr;
    std::shared_ptr<UiSoundManager> uiSoundManager;
    std::shared_ptr<Services::IPreferenceManager> preferenceManager;
    std::shared_ptr<Currency::ICurrencyService> currencyService;
    std::shared_ptr<Wardrobe> wardrobeService;
    std::shared_ptr<ItemStock> itemStockService;
    std::shared_ptr<ILocationsService> locationService;
    std::shared_ptr<LeagueProgress> leagueProgress;
    std::shared_ptr<Seasons> battlePassSeasons_;
    League::BattlePassSettings* activeBattlePassSettings = nullptr;
    std::shared_ptr<League::LeagueProgressSaveData> leagueProgressSaveData;
    std::shared_ptr<Statistics> statisticsService;
    std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService_;
    engine::Ref<LeagueRewardPanelController> lastActivePanel;
    LeagueType lastActiveLeague = LeagueType::None;
    std::map<LeagueType, std::shared_ptr<League::Stage>> newLeagueStages;
    std::vector<std::shared_ptr<League::Stage>> accessibleStages;
    Services::Analytics::LeagueAnalyticsController* leagueAnalyticsController = nullptr;
    Services::Analytics::GameAnalyticsResourceAnalyticsController*
        gameAnalyticsResourceAnalyticsController = nullptr;
    bool isGenerateComplete = false;
    int activeBattlePassIndex = 0;
    float cups = 0;
    engine::Tween scrollEffectTween;
    LeagueCanvasWindow* leagueCanvasWindow = nullptr;
    engine::Ref<LeagueSliderControlCanvasElement> sliderElement_;
    bool isScrollEffect = false;
    engine::EventHandle cupsHandle_{};
    /// Delayed work and tween callbacks check it, so none outlives the controller.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};

}  // namespace Brawnex::UI
