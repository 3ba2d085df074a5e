// The store from the game's templates: the coin packs (a price equal to the
// balance buys), the roulette offers' spin paths (free, ticket, ad watched,
// ad failed), the paid roulettes and the not-enough-gems popup, the popup
// request a show consumes, the refill at start-up, the back button; the
// countdown text; and the main menu's roulette button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/contracts/AdsPlacementsSettings.h"
#include "analytics/contracts/GameAnalyticsResourceAnalyticsController.h"
#include "analytics/contracts/StoreAnalyticsController.h"
#include "engine/anim/Animator.h"
#include "engine/calendar/DateTime.h"
#include "engine/di/SceneContext.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "services/economy/StoreData.h"
#include "services/time/RealtimeService.h"
#include "services/time/RealtimeTimersControl.h"
#include "services/time/TimeTypes.h"
#include "tests/support/ads/RecordingAdsService.h"
#include "tests/support/analytics/AnalyticsStubs.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/MainMenuRouletteButtonController.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElementController.h"
#include "ui/screens/store/FreeRoulettePanels.h"
#include "ui/screens/store/StoreButtonCoins.h"
#include "ui/screens/store/StoreButtonsWindowElement.h"
#include "ui/screens/store/StoreCanvasWindowElement.h"
#include "ui/screens/store/StoreCurrencyRouletteButtonControl.h"
#include "ui/screens/store/StoreFreeRouletteButtonControl.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

using Currency::CurrencyType;
using engine::DateTime;
using engine::TimeSpan;
using Roulette::RouletteType;
namespace Analytics = Services::Analytics;

// The store's own code must use this same key: the spin tests expect a played spin to start the
// timer listed under it.
constexpr const char* kTimer = "roulettes_timer";

// Wants both the window's own state and its object to be active, so a window that is half shown or
// hidden does not count. A null window reads as not shown.
bool Shown(CanvasWindow* w) { return w && w->IsActive() && w->gameObject()->activeSelf(); }
bool Open(PopupWindowController* p) { return p && p->gameObject()->activeSelf(); }

/// The store's and the resource analytics, written as "operation args".
class RecordingAnalytics final : public ::Brawnex::test::AnalyticsServiceStub {
public:
    // Writes through a pointer to the owner's list. Both controllers share that one list, so a
    // test can check the order of events across them.
    struct Store final : ::Brawnex::test::ControllerStub<Analytics::StoreAnalyticsController> {
        void SendEventShopOpen() override { events->push_back("shop open"); }
        void SendEventCoinsConverting(int coins) override {
            events->push_back("coins converting " + std::to_string(coins));
        }
        void SendEventRoulette(RouletteType type, bool rewarded) override {
            events->push_back("roulette " + std::string(engine::EnumName(type)) +
                              (rewarded ? " rewarded" : ""));
        }
        std::vector<std::string>* events = nullptr;
    } store;
    struct Resource final
        : ::Brawnex::test::ControllerStub<Analytics::GameAnalyticsResourceAnalyticsController> {
        // These three write nothing, so the expected lists show what a spin cost and which
        // roulette it was, without the prize purchases.
        void SendEventWinInBattlePurchase(bool, int) override {}
        void SendEventFreeRoulettePurchase(bool, CurrencyType, int) override {}
        void SendEventRouletteByGemsPurchase(CurrencyType, int) override {}
        void SendEventStorePackPurchase(CurrencyType type, int amount) override {
            Note("pack purchase", type, amount);
        }
        void SendEventStorePackLost(CurrencyType type, int amount) override {
            Note("pack lost", type, amount);
        }
        void SendEventFreeRouletteLost(CurrencyType type, int amount) override {
            Note("free roulette lost", type, amount);
        }
        void SendEventRouletteByGemsLost(CurrencyType type, int amount) override {
            Note("roulette lost", type, amount);
        }
        void Note(const std::string& what, CurrencyType type, int amount) {
            events->push_back(what + " " + std::string(engine::EnumName(type)) + " " +
                              std::to_string(amount));
        }
        std::vector<std::string>* events = nullptr;
    } resource;

    // Both pointers lead into this same object, so it must not be copied or moved: a copy's
    // controllers would still write to the first one's list. The fixture keeps it behind a shared
    // pointer.
    RecordingAnalytics() { store.events = resource.events = &events; }
    std::vector<std::string> events;

protected:
    // Matches the exact type asked for and returns null for other controllers, so only these two
    // kinds of analytics are recorded.
    Analytics::IAnalyticsController* GetAnalyticsControllerByType(std::type_index type) override {
        if (type == std::type_index(typeid(Analytics::StoreAnalyticsController))) return &store;
        if (type == std::type_index(typeid(Analytics::GameAnalyticsResourceAnalyticsController)))
            return &resource;
        return nullptr;
    }
};

/// What the store's parts take beyond the menu's services.
struct StoreServices {
    std::shared_ptr<Tests::FakePreferenceManager> prefs =
        std::make_shared<Tests::FakePreferenceManager>();
    std::shared_ptr<Tests::RecordingAdsService> ads = std::make_shared<Tests::RecordingAdsService>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Services::Ads::AdsPlacementsSettings> placements =
        std::make_shared<Services::Ads::AdsPlacementsSettings>();
    std::shared_ptr<StoreButtonsDataInstaller::CoinsButtonsTable> packs =
        std::make_shared<StoreButtonsDataInstaller::CoinsButtonsTable>();
    std::shared_ptr<StoreButtonsDataInstaller::RouletteTable> roulettes =
        std::make_shared<StoreButtonsDataInstaller::RouletteTable>();
    // Null until AddInstallers creates it, because it needs the realtime service, which the
    // fixture makes first.
    std::shared_ptr<Services::RealtimeTimersControl> timers;
};

// The installer is created by AddComponent without arguments, so it finds the fixture's services
// through this pointer. It is returned by reference so that the fixture can both set and clear it.
StoreServices*& CurrentStoreServices() {
    static StoreServices* services = nullptr;
    return services;
}

class StoreServicesInstaller final : public engine::MonoInstaller {
public:
    // Reads the pointer without a check, so the fixture must have set it before a scene is
    // composed. Binding the fixture's own instances lets a test inspect the very objects the store
    // works with.
    void InstallBindings() override {
        StoreServices& s = *CurrentStoreServices();
        Container().Bind<Services::IPreferenceManager>().FromInstance(s.prefs).AsSingle();
        Container().Bind<Services::Ads::IAdsService>().FromInstance(s.ads).AsSingle();
        Container().Bind<Analytics::IAnalyticsService>().FromInstance(s.analytics).AsSingle();
        Container().Bind<Services::Ads::AdsPlacementsSettings>().FromInstance(s.placements).AsSingle();
        Container().Bind<StoreButtonsDataInstaller::CoinsButtonsTable>().FromInstance(s.packs).AsSingle();
        Container().Bind<StoreButtonsDataInstaller::RouletteTable>().FromInstance(s.roulettes).AsSingle();
        Container().Bind<Services::RealtimeTimersControl>().FromInstance(s.timers).AsSingle();
    }
};

class StoreScreenTest : public MainMenuFixture {
protected:
    StoreScreenTest() {
        Services::RegisterTimeTypes();
        engine::RegisterComponent<StoreServicesInstaller, engine::MonoBehaviour>(
            "Tests.UI.StoreServicesInstaller");
        CurrentStoreServices() = &store;
        engine::PlayerPrefs::UseStore(nullptr);  // the timers' moments
        // The lambda reads the member each time it is called, so changing "now" moves the clock
        // for all code under test. It captures this, which is why the destructor has to reset the
        // clock.
        DateTime::SetClockForTests([this] { return now; });
        // The menu button's messages are compared as English text, so the language is fixed here.
        engine::LocalizationManager::Get().SetCurrentLanguage("English");
        // One pack, 500 coins for 10 gems. The roulettes below cost 0, 20 and 50, and the tests
        // pick balances around these prices.
        store.packs->Add(StoreButtonsDataInstaller::StoreCountsButton::HandfulOfCoins, {10, 500});
        store.roulettes->Add(RouletteType::Free, {0});
        store.roulettes->Add(RouletteType::Common, {20});
        store.roulettes->Add(RouletteType::Rare, {50});
        // The timer lasts four hours. The refill test relies on it with 3.9 and 4.1 hours, and the
        // menu test expects "04:00:00".
        timersTable.Add(kTimer, Services::RealtimeTimerData{4});
        // Lives on an object of its own, outside the "SceneContext" and "UI" objects that a
        // restart destroys, so it serves each start within a test.
        realtime = engine::GameObject::Create("Realtime")->AddComponent<Services::RealtimeService>();
    }
    // Undoes the global state in which the fixture left pointers to itself; the clock and the
    // installer's pointer would otherwise lead to a destroyed object in the next test.
    ~StoreScreenTest() override {
        CurrentStoreServices() = nullptr;
        DateTime::ResetClock();
        engine::PlayerPrefs::UseStore(nullptr);
    }

    void AddInstallers(engine::GameObject& go,
                       std::vector<engine::Ref<engine::MonoInstaller>>& installers) override {
        // Each start gets a new timers control over the same table. A timer's running state must
        // therefore come from what was saved, as it does when the game is opened again.
        store.timers = std::make_shared<Services::RealtimeTimersControl>(*realtime, timersTable);
        installers.push_back(go.AddComponent<StoreServicesInstaller>());
    }

    // Saves a fresh StoreData with only these two counts set, replacing the one saved before.
    void SaveSpins(int freeSpins, int adSpins) {
        auto data = std::make_shared<StoreData>();
        data->SetFreeSpinCount(freeSpins);
        data->SetAdsSpinCount(adSpins);
        store.prefs->SaveValue(data);
    }
    /// A start of the game, then these spin counts left.
    void StartWith(int freeSpins, int adSpins) {
        // The start has to come first. With no timer running it refills the spins to 1 free and 4
        // for ads, which would overwrite counts saved earlier.
        StartGame();
        SaveSpins(freeSpins, adSpins);
    }
    void StartGame() {
        if (storeWindow) {  // the last start's scene goes first
            engine::Object::Destroy(engine::GameObject::Find("SceneContext"));
            engine::Object::Destroy(engine::GameObject::Find("UI"));
            // One frame lets the destroyed objects go before Compose builds new ones, as the later
            // lookups find the scene context by name.
            RunFrames(1);
        }
        Compose();
        // These pointers belonged to the scene just destroyed, so they are fetched anew at each
        // start. Pointers a test took before a restart are no longer valid.
        storeWindow = canvas->GetWindow<StoreCanvasWindow>();
        popups = storeWindow->Popups();
        roulette = canvas->GetWindow<RouletteCanvasWindow>();
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // would go on to its next line.
        ASSERT_NE(popups, nullptr);
    }
    /// The store shown as the menu's store button shows it, its popups settled.
    void ShowStore() {
        canvas->ShowWindow<StoreCanvasWindow>(true);
        // Half a second lets the show finish. The lists are cleared after it, so the "shop open"
        // event and the opening sounds stay out of what the tests compare.
        Seconds(0.5f);
        store.analytics->events.clear();
        Journal().clear();
    }
    // Loads from the preferences, so the checks see what was really saved and not counts that
    // changed only in memory.
    std::shared_ptr<StoreData> Saved() { return store.prefs->LoadValue<StoreData>(); }
    RouletteCanvasWindowRewardPreviewElementController& RewardPreview() {
        // Looks the scene context up on each call, because a restart replaces it along with its
        // container.
        auto* context = engine::GameObject::Find("SceneContext")->GetComponent<engine::SceneContext>();
        return *context->Container()->Resolve<RouletteCanvasWindowRewardPreviewElementController>();
    }

    DateTime now = DateTime::FromParts(2026, 5, 1, 12, 0, 0, 0);
    StoreServices store;
    Services::RealtimeTimersData timersTable;
    Services::RealtimeService* realtime = nullptr;
    StoreCanvasWindow* storeWindow = nullptr;
    StorePopupsInfoWindowsElement* popups = nullptr;
    RouletteCanvasWindow* roulette = nullptr;
};

TEST_F(StoreScreenTest, ACoinPackBuysWhenTheGemsCoverItsPriceElseOffersGems) {
    struct Case {
        float gems;
        bool bought;
    };
    // 10 gems equal the price exactly and must be enough; 9.5 fall short by half a gem and must
    // not be rounded up. Each case restarts the game with its own balance.
    for (const Case c : {Case{10, true}, Case{9.5f, false}}) {
        SCOPED_TRACE(c.gems);
        services.currency->balances = {{CurrencyType::Gems, c.gems}, {CurrencyType::Coins, 7}};
        StartGame();
        ShowStore();
        auto* part = storeWindow->GetCanvasWindowElement<StoreCanvasWindowElement>();
        // The table holds a single pack, so it is the first button. at() throws if the list is
        // empty, and the cast gives null for another kind of button, which the next line catches.
        auto* pack = dynamic_cast<StoreButtonCoins*>(part->iapButtons.at(0).get());
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->rewardCountText->text(), "500");
        EXPECT_EQ(pack->priceText->text(), "10");  // a whole cost, no decimals
        pack->buyProductButton->onClick.Invoke();
        Seconds(0.3f);
        if (c.bought) {
            // The price takes 10 - 10 = 0 gems and the reward adds 7 + 500 = 507 coins.
            EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Gems), 0);
            EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Coins), 507);
            EXPECT_EQ(store.analytics->events,
                      (std::vector<std::string>{"coins converting 500", "pack purchase Coins 500",
                                                "pack lost Gems 10"}));
            EXPECT_EQ(Journal(), (std::vector<std::string>{"InappBuy", "CoinsSound"}));
            // The counter on the currency bar has to follow the purchase too, not just the stored
            // balance.
            EXPECT_EQ(storeWindow->CurrencyBar()->GemsCounterVisual()->currencyCounterText->text(),
                      "0");
            EXPECT_FALSE(Open(popups->storeNotEnoughPopup.get()));
        } else {
            EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Gems), 9.5f);
            EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Coins), 7);
            // A refused purchase must report nothing, neither the conversion nor a loss of gems.
            EXPECT_TRUE(store.analytics->events.empty());
            EXPECT_TRUE(Open(popups->storeNotEnoughPopup.get()));
            // Its accept button closes it and scrolls the store to the gems.
            popups->storeNotEnoughPopup->goToShopButton->onClick.Invoke();
            EXPECT_FALSE(Open(popups->storeNotEnoughPopup.get()));
            EXPECT_EQ(storeWindow->StoreScrollTarget(), StoreCanvasWindow::ScrollTarget::Gems);
        }
    }
}

// One way to pay for a spin: what the player holds, how an ad ends, and what must be left
// afterwards. The events are listed in the order in which they must be sent.
struct SpinCase {
    const char* name;
    int freeSpins;
    float tickets;
    bool watched;  // the ad's answer, when one is asked for
    bool played;
    bool isAd;
    int freeLeft, adLeft;
    float ticketsLeft;
    std::vector<std::string> events;
};

class StoreSpinPaths : public StoreScreenTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(StoreSpinPaths, EachSpinPaysAsItSaysAndOnlyAWatchedAdOrAPaymentPlays) {
    const SpinCase c = GetParam();
    services.currency->balances = {{CurrencyType::Tickets, c.tickets}};
    // Four ad spins are left in all cases, so a drop to 3 shows that the spin was counted against
    // them.
    StartWith(c.freeSpins, 4);
    ShowStore();
    StoreFreeRouletteInfoPopupController* popup = popups->freeRoulettePopup.get();
    popups->OpenFreeRoulettePopup();
    Seconds(0.5f);
    ASSERT_TRUE(Open(popup));
    // Cleared once more after the popup is open, so the list holds only what the spin itself
    // reports.
    store.analytics->events.clear();
    (c.freeSpins > 0 ? popup->freeRouletteButton : popup->adRouletteButton)->onClick.Invoke();
    // The popup's second button takes a ticket before it asks for an ad, and it needs a whole one:
    // 1.9 tickets pay, 0.5 do not and lead to an ad.
    const bool askedForAd = c.freeSpins == 0 && c.tickets < 1;
    ASSERT_EQ(store.ads->requests.size(), askedForAd ? 1u : 0u);
    if (askedForAd) {
        EXPECT_EQ(store.ads->requests[0].type, Services::Ads::AdType::Rewarded);
        EXPECT_EQ(store.ads->requests[0].placement, store.placements->RewRoulettePlacementKey());
        // The ad ends only when the test answers for it, so the outcome of the case is decided
        // here, after the request has been checked.
        store.ads->Answer(c.watched);
    }
    Seconds(0.5f);
    // The two windows swap places: a played spin hides the store, and a failed one leaves it on
    // screen.
    EXPECT_EQ(Shown(roulette), c.played);
    EXPECT_EQ(Shown(storeWindow), !c.played);
    EXPECT_EQ(Saved()->FreeSpinCount(), c.freeLeft);
    EXPECT_EQ(Saved()->AdsSpinCount(), c.adLeft);
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Tickets), c.ticketsLeft);
    EXPECT_EQ(store.analytics->events, c.events);
    // Only a spin that plays starts the refill timer; a failed ad does not, although it lowers the
    // count of ad spins.
    EXPECT_EQ(store.timers->IsTimerActive(kTimer), c.played);
    RouletteCanvasWindowElementController* spin = roulette->GetRouletteCanvasWindowElementController();
    if (c.played) {
        EXPECT_EQ(spin->CurrentRouletteType(), RouletteType::Free);
        EXPECT_EQ(spin->IsAd(), c.isAd);
        // Leaving the roulette later must lead back to the store with the free roulette's popup
        // open, whichever way the spin was paid.
        EXPECT_EQ(RewardPreview().ReturnRoulettePoint(),
                  RouletteReturnPoint::StoreWithFreeRoulettePopup);
    } else {
        // A failed ad leaves the spin used and the buttons off.
        EXPECT_FALSE(popup->adRouletteButton->interactable());
        EXPECT_FALSE(popup->closePopupButton->interactable());
    }
}

// The ticket case takes one whole ticket, 1.9 - 1 = 0.9, and lowers the ad spins from 4 to 3 as an
// ad does. It is reported as rewarded too, although IsAd stays false. The free spin leaves tickets
// and ad spins alone.
INSTANTIATE_TEST_SUITE_P(
    Free, StoreSpinPaths,
    ::testing::Values(
        SpinCase{"Free", 1, 3, false, true, false, 0, 4, 3, {"roulette Free"}},
        SpinCase{"Ticket", 0, 1.9f, false, true, false, 0, 3, 0.9f,
                 {"free roulette lost Tickets 1", "roulette Free rewarded"}},
        SpinCase{"AdWatched", 0, 0.5f, true, true, true, 0, 3, 0.5f, {"roulette Free rewarded"}},
        SpinCase{"AdFailed", 0, 0, false, false, false, 0, 3, 0, {"roulette Free rewarded"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreScreenTest, TheFreeSpinWithoutSpinsPlaysNothingAndLeavesTheButtonsOff) {
    StartWith(0, 0);
    ShowStore();
    StoreFreeRouletteInfoPopupController* popup = popups->freeRoulettePopup.get();
    popups->OpenFreeRoulettePopup();
    Seconds(0.5f);
    // With both counts at zero, the message about used-up tries replaces the free panel and the ad
    // panel.
    EXPECT_TRUE(popup->endTryPanelMessage->activeSelf());
    EXPECT_FALSE(popup->freeRoulettePanel->activeSelf());
    EXPECT_FALSE(popup->adRoulettePanel->activeSelf());
    popup->OnFreeRouletteButtonClick();  // the stale panel's button
    popup->OnAdRouletteButtonClick();
    Seconds(0.5f);
    EXPECT_FALSE(Shown(roulette));
    // Without an ad spin left, the click must not even ask for an ad.
    EXPECT_TRUE(store.ads->requests.empty());
    EXPECT_FALSE(popup->closePopupButton->interactable());
}

TEST_F(StoreScreenTest, SpinsRefillAtStartUpOnlyOnceTheTimerIsOver) {
    struct Case {
        const char* name;
        bool timerStarted;
        double hoursLater;
        bool refilled;
    };
    // The timer lasts four hours, so 3.9 hours fall just before its end and 4.1 just after. With
    // no timer at all, the spins refill as well.
    const Case cases[] = {{"no timer", false, 0, true},
                          {"timer running", true, 3.9, false},
                          {"timer over", true, 4.1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // A separate control prepares the timer and is gone at the end of this block, so the
            // start that follows knows of the timer only through what was saved.
            Services::RealtimeTimersControl timers(*realtime, timersTable);
            // The "timer running" case leaves its timer with 0.1 hours to go. Stopping it lets the
            // next case begin a full four hours from its own moment.
            if (timers.GetRealtimeTimer(kTimer)->IsTimerActive()) timers.GetRealtimeTimer(kTimer)->Stop();
            if (c.timerStarted) timers.ActivateTimer(kTimer);
        }
        // The clock moves on after the timer was started and before the game starts, like time
        // spent with the game closed. It is not set back between cases.
        now = now + TimeSpan::FromHours(c.hoursLater);
        // Saved before the start, unlike in StartWith, because the refill during the start is the
        // thing under test. From zero, a refill shows as 1 free spin and 4 ad spins.
        SaveSpins(0, 0);
        StartGame();
        RunFrames(2);  // a timer that ended while the game was closed completes
        ShowStore();
        auto* button = storeWindow->GetComponentInChildren<StoreFreeRouletteButtonControl>(true);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Saved()->FreeSpinCount(), c.refilled ? 1 : 0);
        EXPECT_EQ(Saved()->AdsSpinCount(), c.refilled ? 4 : 0);
        EXPECT_EQ(button->countFreeRouletteText->text(), c.refilled ? "1/1" : "0/1");
        EXPECT_EQ(button->countAdRouletteText->text(), c.refilled ? "4/4" : "0/4");
        EXPECT_EQ(button->endTryPanelMessage->activeSelf(), !c.refilled);
        // The countdown shows only while a timer runs. With no timer, or one that has ended, there
        // is nothing to count.
        EXPECT_EQ(button->timerPanel->activeSelf(), c.timerStarted && !c.refilled) << "no ended timer";
    }
}

TEST_F(StoreScreenTest, ARequestedPopupOpensAloneAtTheNextShowAndIsConsumed) {
    StartGame();
    ShowStore();
    popups->OpenCommonRoulettePopup();
    Seconds(0.5f);
    ASSERT_TRUE(Open(popups->commonRoulettePopup.get()));
    // The store is hidden with the common popup still open, so the next show has a leftover popup
    // to clear away.
    canvas->HideWindow<StoreCanvasWindow>(true);

    storeWindow->SetOpenRoulettePopupOnEnable(RouletteType::Rare);
    // The request only waits here; it takes effect and goes back to None when the store is next
    // shown.
    EXPECT_EQ(storeWindow->OpenRoulettePopupOnEnable(), RouletteType::Rare);
    ShowStore();
    EXPECT_TRUE(Open(popups->rareRoulettePopup.get()));
    EXPECT_FALSE(Open(popups->commonRoulettePopup.get()));
    EXPECT_FALSE(Open(popups->freeRoulettePopup.get()));
    EXPECT_EQ(storeWindow->OpenRoulettePopupOnEnable(), RouletteType::None);

    canvas->HideWindow<StoreCanvasWindow>(true);
    ShowStore();
    EXPECT_FALSE(Open(popups->rareRoulettePopup.get())) << "consumed by the first show";
}

TEST_F(StoreScreenTest, PaidRoulettesTakeTheirGemsOrOfferGems) {
    // 30 gems lie between the two prices: enough for the common roulette at 20, too few for the
    // rare one at 50.
    services.currency->balances = {{CurrencyType::Gems, 30}};
    StartGame();
    ShowStore();
    StoreCurrencyRouletteButtonControl* common = nullptr;
    StoreCurrencyRouletteButtonControl* rare = nullptr;
    // Whatever is not Common lands in "rare", so this relies on the store having just these two
    // kinds of paid button. With more of them, the last one found would win. The argument true
    // includes inactive objects.
    for (auto* b : storeWindow->GetComponentsInChildren<StoreCurrencyRouletteButtonControl>(true))
        (b->storeRouletteType == RouletteType::Common ? common : rare) = b;
    ASSERT_TRUE(common && rare);
    EXPECT_EQ(common->costText->text(), "20");
    EXPECT_EQ(rare->costText->text(), "50");

    // The rare one costs more than the balance: the button offers gems.
    rare->openPopupButton->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_TRUE(Open(popups->storeNotEnoughPopup.get()));
    EXPECT_FALSE(Open(popups->rareRoulettePopup.get()));
    // Closed by hand so that the popup is out of the way before the common button is tried.
    popups->storeNotEnoughPopup->ClosePopup();

    // The common one opens its popup, whose buy button pays and spins.
    common->openPopupButton->onClick.Invoke();
    Seconds(0.5f);
    StoreCurrencyRouletteInfoPopupController* popup = popups->commonRoulettePopup.get();
    ASSERT_TRUE(Open(popup));
    EXPECT_EQ(popup->costText->text(), "20");
    store.analytics->events.clear();
    popup->buyRoulette->onClick.Invoke();
    Seconds(0.5f);
    // 30 - 20 = 10 gems are left, which the second attempt below then finds too few for the same
    // price.
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Gems), 10);
    // The loss of gems is reported before the spin, and a paid spin carries no "rewarded".
    EXPECT_EQ(store.analytics->events,
              (std::vector<std::string>{"roulette lost Gems 20", "roulette Common"}));
    EXPECT_TRUE(Shown(roulette));
    EXPECT_EQ(roulette->GetRouletteCanvasWindowElementController()->CurrentRouletteType(),
              RouletteType::Common);
    EXPECT_EQ(RewardPreview().ReturnRoulettePoint(), RouletteReturnPoint::StoreWithCommonRoulettePopup);

    // Back in the store with 10 gems, the same popup can no longer pay: it
    // closes for the not-enough-gems popup and takes nothing.
    canvas->HideWindow<RouletteCanvasWindow>(true);
    ShowStore();
    // Opens the popup directly, past the price check of the store's button, so that the check
    // behind the popup's own buy button is reached.
    popups->OpenCommonRoulettePopup();
    Seconds(0.5f);
    popup->buyRoulette->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(Open(popup));
    EXPECT_TRUE(Open(popups->storeNotEnoughPopup.get()));
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Gems), 10);
}

TEST_F(StoreScreenTest, EachShowReportsTheStoreAndJumpsToTheTarget) {
    StartGame();
    // Set once, before both shows. The second round proves that a show does not use the target up,
    // unlike a requested popup.
    storeWindow->SetStoreScrollTarget(StoreCanvasWindow::ScrollTarget::Coins);
    for (int i = 0; i < 2; ++i) {
        store.analytics->events.clear();
        // Shown directly and not through ShowStore, which would clear the very event that is
        // checked next.
        canvas->ShowWindow<StoreCanvasWindow>(true);
        EXPECT_EQ(store.analytics->events, std::vector<std::string>{"shop open"});
        auto* scroll = storeWindow->storeScrollController->scrollRect.get();
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "the coins, each time";
        // Scrolls away from the target, so the next show has to jump again and cannot pass by
        // staying where it was.
        scroll->SetVerticalNormalizedPosition(1.0f);
        canvas->HideWindow<StoreCanvasWindow>(true);
    }
}

TEST_F(StoreScreenTest, TheBackButtonShowsThePreviewThenFadesToTheMenu) {
    StartGame();
    ShowStore();
    auto* preview = canvas->GetWindow<FighterPreviewCanvasWindow>();
    // Hidden first, so the check after the click can tell that the back button itself brought the
    // preview up.
    preview->Hide(true);
    Seconds(1.5f);  // the back button waits a second after the show
    auto* back = storeWindow->GetCanvasWindowElement<StoreButtonsWindowElement>();
    ASSERT_TRUE(back->backButton->interactable());
    Journal().clear();
    back->backButton->onClick.Invoke();
    // Only the first sound is compared, so sounds that the change of windows may add do not break
    // the test.
    EXPECT_EQ(Journal().front(), "ClosePanelSound");
    // Checked before any time passes: the preview must already be in the menu's spot when the fade
    // begins, while the windows have changed only a second later.
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_EQ(preview->Spot(), FighterPreviewCanvasWindow::PreviewSpot::Menu);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(Shown(storeWindow));
}

TEST(RouletteTimerText, ShowsTheHoursWithinTheDayAndNoSign) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions of a second are cut, so 59.9 reads as 59. Whole days are dropped: 86400 + 3723
    // seconds are a day and 1:02:03, and only the latter is shown. For -90.5 the sign goes as
    // well, which leaves 00:01:30.
    const Case cases[] = {
        {0, "00:00:00"},          {59.9, "00:00:59"},        {3661, "01:01:01"},
        {86399, "23:59:59"},      {86400 + 3723, "01:02:03"}, {3 * 86400 + 5, "00:00:05"},
        {-90.5, "00:01:30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatRouletteTimer(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

TEST_F(StoreScreenTest, TheMenuRouletteButtonShowsWhatWaitsAndLeadsToTheFreeRoulette) {
    struct Case {
        const char* name;
        int freeSpins, adSpins;
        bool active;
        const char* message;
    };
    // The first case has both kinds of spin waiting, and the free one decides the message and the
    // colours. The last has no message, as the countdown takes its place.
    const Case cases[] = {{"free", 1, 4, true, "Free spin!"},
                          {"ad only", 0, 2, true, "Spin for an ad"},
                          {"none", 0, 0, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Services::RealtimeTimersControl timers(*realtime, timersTable);
            // Started only if it is not running yet. The clock stands still through the whole
            // test, so the timer of the first case still has its full four hours in the last one.
            if (!timers.IsTimerActive(kTimer)) timers.ActivateTimer(kTimer);
        }
        // Starts the game first and then saves the counts, so the menu must read them when it is
        // shown, not keep those from the start.
        StartWith(c.freeSpins, c.adSpins);
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        RunFrames(2);
        // Fetched again in each case, since the start has replaced the whole menu.
        auto* button = Part<ChangeMenuButtonsWindowElement>()->rouletteButton.get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->IsButtonActive(), c.active);
        EXPECT_EQ(button->messageText->gameObject()->activeSelf(), c.active);
        EXPECT_EQ(button->timerText->gameObject()->activeSelf(), !c.active);
        EXPECT_EQ(button->rouletteEffectScale->gameObject()->activeSelf(), c.active);
        if (c.active) {
            EXPECT_EQ(button->messageText->text(), c.message);
            const bool free = c.freeSpins > 0;
            EXPECT_EQ(button->rouletteEffectRotation->color(), free ? button->freeColor : button->adColor);
            EXPECT_EQ(button->rouletteEffectScale->color(),
                      free ? button->freeScaleColor : button->adScaleColor);
        } else {
            // The timer started at this moment and runs four hours.
            EXPECT_EQ(button->timerText->text(), "04:00:00");
        }
        // The button bar locks it with its own buttons.
        Part<ChangeMenuButtonsWindowElement>()->SetElementsStatus(false);
        EXPECT_FALSE(button->rouletteButton->interactable());
        // Unlocked again, because the tap after the loop uses the last case's button, which would
        // otherwise ignore it.
        Part<ChangeMenuButtonsWindowElement>()->SetElementsStatus(true);
    }
    // A tap: the store at the roulettes, the free roulette's popup open.
    Journal().clear();
    // The last case left no spins at all, so this also shows that the tap leads to the store while
    // the button is only counting down.
    Part<ChangeMenuButtonsWindowElement>()->rouletteButton->rouletteButton->onClick.Invoke();
    EXPECT_EQ(Journal().front(), "OpenPanelSound");
    Seconds(1.0f);
    EXPECT_TRUE(Shown(storeWindow));
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(storeWindow->StoreScrollTarget(), StoreCanvasWindow::ScrollTarget::Roulette);
    // The popup was requested for the store's next show and opens with it; "popups" belongs to the
    // last start, the same scene as the button tapped.
    EXPECT_TRUE(Open(popups->freeRoulettePopup.get()));
    EXPECT_EQ(menu->CloseAnimationTransition(), MainMenuTransitionType::Store);
}

}  // namespace
}  // namespace Brawnex::UI::test
