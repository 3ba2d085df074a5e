#pragma once
// The logic behind a single-stage battle's result window. On every battle end
// the variant decides whether its window answers it (OpensOn); if so it
// updates the win/loss statistics and, WindowOpenTimeDelay seconds later
// (unscaled), cross-fades the battle HUD into its window. The window's return
// button completes the level: the player's result controller applies the
// reward (multiplier 1 plain, above 1 paid with one ticket), the camera goes
// to the menus, the arena unloads and an overlay transition shows the main
// menu.
//
// The return with the plain reward tries an interstitial (outside the
// tutorial modes, after at least one counted battle) and completes the level
// when the ad ends, or at once when none is shown; a multiplied reward costs a
// ticket, or without one a rewarded ad, and only a watched ad completes it.
// The level is completed once, however the ad's callback and result arrive.
//
// Made by the canvas service; every service is optional so that a scene
// composed without a battle still builds its windows. Main thread only.

#include <functional>
#include <typeindex>

#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "services/audio/SoundType.h"
#include "services/battle/BattleEndReason.h"
#include "services/battle/BattleResult.h"
#include "services/battle/GameMode.h"
#include "services/battle/IBattleService.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "services/economy/ICurrencyService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "world/audio/IUiSoundManager.h"
#include "world/contracts/camera/ICameraController.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::UI {

class GameResultCanvasWindow;

class CompleteBattleCanvasElementController : public CanvasWindowElementController {
public:
    using SoundType = Audio::SoundType;
    using Callback = std::function<void()>;

    static constexpr int DEFAULT_REWARD_MULTIPLIER = 1;
    static constexpr int MINIMUM_BATTLES_WITHOUT_AD = 0;

    ~CompleteBattleCanvasElementController() override;

    void Construct(ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
                   engine::Optional<ICameraController> cameraController,
                   engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<ILocationsService> locationService,
                   engine::Optional<IStatisticsService<StatisticsData>> statisticsService,
                   engine::Optional<Services::Ads::IAdsService> adsService,
                   engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings);

    /// Follows the battle's ends; called by the result part (once is enough).
    virtual void Initialize();
    /// When the result window begins to show.
    virtual void PlayCompleteGameSound() = 0;
    /// The return button: `rewardMultiplier` 1 for the plain reward. Only the
    /// first completed return after the window opened counts.
    void OnReturnToMainMenuButton(Callback callback, int rewardMultiplier);
    /// The place-screen button: an overlay transition to the place screen,
    /// which unloads the arena once it has run.
    virtual void OnTransitionToGamePlaceWindow();
    /// CompleteLevel, then `callback`.
    void CompleteLevelWithCallback(int rewardMultiplier, Callback callback);

    /// A battle is remembered and it has stages left.
    bool IsEnoughOfRounds() const { return hasBattleContext && stagesCountRemaining > 0; }
    bool IsTicketsEnough() const;
    /// Wins plus losses of the saved statistics.
    int BattleCount() const;
    /// The delayed opening is pending.
    bool IsWindowOpenPending() const { return delayOpenWindowTween.IsActive(); }

protected:
    /// The battle-end handler.
    virtual void OnGetBattleContext(IBattleContext& context, BattleResult result,
                                    BattleEndReason reason);
    /// Whether the variant's window answers this end.
    virtual bool OpensOn(const IBattleContext& context, BattleResult result) const = 0;
    /// The variant's change of the statistics.
    virtual void UpdateStatistics(StatisticsData& data) const = 0;
    /// The variant's window class.
    virtual std::type_index WindowType() const = 0;
    /// An overlay transition from the window to the main menu.
    virtual void OnReturnToMainMenuWithTransition();

    GameResultCanvasWindow* Window() const;

    void PlaySound(SoundType soundType);
    /// An overlay transition from the window (at once) to the window of type `to`.
    void PlayOverlayTransition(std::type_index to, bool toImmediately, Callback callback);
    /// Camera to the menus, arena unloaded.
    void UnloadLocation();

    ICanvasService* canvasService = nullptr;
    engine::Optional<IBattleService> battleService;
    engine::Optional<ICameraController> cameraController;
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager;
    engine::Optional<Currency::ICurrencyService> currencyService;
    engine::Optional<ILocationsService> locationService;
    engine::Optional<IStatisticsService<StatisticsData>> statisticsService;
    engine::Optional<Services::Ads::IAdsService> adsService;
    engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings;

private:
    void CompleteLevel(int rewardMultiplier);
    /// Multiplier 1: an interstitial when one may be tried, then the return.
    void ReturnWithPossibleInterstitial(Callback callback);
    /// Above 1: a ticket, or a rewarded ad that must be watched.
    void ReturnWithRewardedPrice(Callback callback, int rewardMultiplier);
    /// The placement of `key`, empty without settings.
    std::string Placement(const std::string& (Services::Ads::AdsPlacementsSettings::*key)() const) const;
    void OpenWindow();

    engine::Tween delayOpenWindowTween;
    engine::EventHandle endHandle{};
    bool isInitialized = false;
    /// The level of the battle that opened the window was completed.
    bool isLevelCompleted = true;
    /// What is kept of the context of the battle that opened the window (the
    /// context itself goes with the battle).
    bool hasBattleContext = false;
    int stagesCountRemaining = 0;
    GameMode gameMode = GameMode::DeathMatch;
};

}  // namespace Brawnex::UI
