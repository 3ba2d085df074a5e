#pragma once
// The main menu: the hub between battles, the default window at start-up.
// Its parts are the currency bar, the button bar with the tap-to-start
// panel, the popups and the dimming overlay. After a battle it replays the
// last registered cups, gems and coins gains (cups, then gems, then coins)
// with the menu locked, then unlocks it and may open the league window. On
// its first show after start-up it follows the deep link of the notification
// that launched the app, once per run. Each frame while shown it pins the
// main camera to the world origin. It offers the tutorials their hooks.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "library/containers/SerializableDictionary.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueType.h"
#include "services/notifications/IMobileNotificationService.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"
#include "ui/screens/main_menu/MainMenuRateUsElementController.h"
#include "ui/screens/main_menu/MainMenuTransitionType.h"


namespace Brawnex::UI {

class CurrencyCanvasWindowElement;
class LeagueProgressPanel;
class ICanvasService;

class MainMenuCanvasWindow : public AnimatedCanvasWindow, public IMainMenuTutorialWindow {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;

    /// s between the cups reset to their pre-battle value and their flight.
    static constexpr float FLYING_ELEMENTS_START_DELAY = 0.1f;

    ~MainMenuCanvasWindow() override;

    void Construct(Currency::ICurrencyService& currencyService, IBattleService& battleService,
                   ICanvasService& canvasService, const LeagueProgress& leagueProgress,
                   MobileNotifications::IMobileNotificationService& mobileNotificationService);
    /// The rate-us controller, whose pending request the menu shows (none
    /// where the canvas service made no controllers).
    void ConstructRateUs(engine::Optional<MainMenuRateUsElementController> rateUsElementController);
    static constexpr auto InjectMethods =
        std::tuple{&MainMenuCanvasWindow::Construct, &MainMenuCanvasWindow::ConstructRateUs};

    /// The ad banner, the deep link (which may open another window in place
    /// of the menu), the fly-in window, the show, then the currency refresh.
    void Show(bool immediately, Callback callback = {}) override;
    /// The hide, then the close animation of the way the player leaves.
    void Hide(bool immediately, Callback callback = {}) override;
    void Update() override;
    void OnDestroy() override;

    void SetCloseAnimationTransition(MainMenuTransitionType type) { mainMenuTransitionType = type; }
    MainMenuTransitionType CloseAnimationTransition() const { return mainMenuTransitionType; }

    /// The bar's immediate update with that value (0: from the balance).
    void RefreshGemsCurrencyVisualImmediately(int value);
    void RefreshCoinsCurrencyVisualImmediately(int value);
    void RefreshCupsCurrencyVisualImmediately(int cupsValue = 0);
    /// The league panel's loss drain from the balance before the battle, then the gems step.
    void PlayCupsDrop(int cups);
    /// Locks (false) or unlocks (true) the whole menu as one; the overlay is
    /// hidden at once either way.
    void SetElementsStatus(bool status);

    UI::CurrencyCanvasWindowElement* CurrencyCanvasWindowElement();

    engine::Transform* UpgradeButtonsParent() const override { return upgradeButtonsParent.get(); }
    engine::Transform* LeagueButtonTransform() const override {
        return leagueButtonTransform.get();
    }
    engine::Transform* StartGamePanelTransform() const override {
        return startGamePanelTransform.get();
    }
    engine::Transform* MightUpgradeButtonTransform() const override {
        return mightUpgradeButtonTransform.get();
    }
    /// Runs the button bar's league and start handlers.
    std::function<void()> OpenLeagueAction() override;
    std::function<void()> GetTutorialStartGameAction() override;
    std::function<void()> GetTutorialMightParameterUpgradeAction() override { return {}; }

    bool IsTutorialCompleted() const override { return isTutorialCompleted; }
    void SetIsTutorialCompleted(bool value) override { isTutorialCompleted = value; }

    /// The deep link has been consumed in this run.
    bool IsNotificationChecked() const { return isNotificationChecked; }
    /// A battle ended since the last show.
    bool WasBattleEnded() const { return wasBattleEnded; }
    int CupsMax() const { return cupsMax; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("windowCloseAnimationNames", windowCloseAnimationNames);
        v("currencyElementsSpawnPoint", currencyElementsSpawnPoint);
        v("upgradeButtonsParent", upgradeButtonsParent);
        v("leagueButtonTransform", leagueButtonTransform);
        v("startGamePanelTransform", startGamePanelTransform);
        v("mightUpgradeButtonTransform", mightUpgradeButtonTransform);
    }

    /// The close animation state per way out; none plays the generic hide.
    Module::General::SerializableDictionary<MainMenuTransitionType, std::string>
        windowCloseAnimationNames;
    /// Where the flying currency icons start.
    engine::Ref<engine::RectTransform> currencyElementsSpawnPoint;
    engine::Ref<engine::Transform> upgradeButtonsParent;
    engine::Ref<engine::Transform> leagueButtonTransform;
    engine::Ref<engine::Transform> startGamePanelTransform;
    engine::Ref<engine::Transform> mightUpgradeButtonTransform;

private:
    /// The button bar's league panel; null without one.
    LeagueProgressPanel* LeaguePanel() const;
    bool TryOpenAnotherWindowOnGameStart();
    void RefreshCurrencies();
    void PlayCupsTransaction();
    void PlayGemsTransaction();
    void PlayCoinsTransaction();
    void OnOpenLastWindow();
    bool TryOpenAdRewardSkinPopup();
    bool IsLeagueChange();
    engine::Vector3 SpawnPosition() const;
    /// A replay step runs only while the menu shows: once the player has
    /// left it, the rest of the replay (and the window it may open) is dropped.
    bool IsShown() const;
    /// Opens the rate-us popup when a request is pending; true when it did.
    bool TryOpenRateUsPopup();

    MainMenuTransitionType mainMenuTransitionType = MainMenuTransitionType::League;
    UI::CurrencyCanvasWindowElement* currencyCanvasWindowElement = nullptr;
    MobileNotifications::IMobileNotificationService* mobileNotificationService = nullptr;
    ICanvasService* canvasService = nullptr;
    MainMenuRateUsElementController* rateUsElementController = nullptr;
    Currency::ICurrencyService* currencyService = nullptr;
    IBattleService* battleService = nullptr;
    const LeagueProgress* leagueProgress = nullptr;
    League::LeagueType::Type lastLeagueType = League::LeagueType::Type::None;
    bool isNotificationChecked = false;
    bool wasBattleEnded = false;
    int cupsMax = 0;
    float lastCupsTransaction = 0;
    float lastGemsTransaction = 0;
    float lastCoinsTransaction = 0;
    float lastCurrentCups = 0;
    bool isTutorialCompleted = false;
    engine::EventHandle battleEnd_{};
};

}  // namespace Brawnex::UI
