// The roulette's controllers: the drawn reward granted through its handler
// and reported, the spin's completion passed on once, a won skin worn only
// when selected, and where applying the reward leads (the return-point table).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "services/economy/EconomyTypes.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/SkinReward.h"
#include "services/wardrobe/WardrobeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/analytics/AnalyticsStubs.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/ui/StubCanvasService.h"
#include "ui/UiTypes.h"
#include "engine/ui/Text.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElementController.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {
namespace {

using Currency::CurrencyType;
using Roulette::CurrencyReward;
using Roulette::RouletteType;
using Roulette::SkinReward;
namespace Analytics = Services::Analytics;
using Spot = FighterPreviewCanvasWindow::PreviewSpot;

// Hands out whatever the test put in `next`, the same object each time until it is replaced, and
// null at first. The types it was asked for are kept in order.
class FixedGenerator final : public Roulette::IRouletteRewardGenerationController {
public:
    std::shared_ptr<Roulette::RouletteReward> GenerateReward(RouletteType type) override {
        asked.push_back(type);
        return next;
    }
    std::shared_ptr<Roulette::RouletteReward> next;
    std::vector<RouletteType> asked;
};

// Counts and leaves the reward untouched. Nothing is granted or marked as a duplicate, so a test
// has to set such details on the reward itself.
template <class T>
class CountingHandler final : public Roulette::IRouletteRewardHandler<T> {
public:
    void HandleReward(T&) override { ++handled; }
    int handled = 0;
};

// Keeps the resource events as short texts that a test can compare in one list. The two events of
// a roulette purchase are recorded; the other overrides are empty.
class RecordingAnalytics final : public ::Brawnex::test::AnalyticsServiceStub {
public:
    struct Resource final
        : ::Brawnex::test::ControllerStub<Analytics::GameAnalyticsResourceAnalyticsController> {
        void SendEventWinInBattlePurchase(bool, int) override {}
        // The prefix tells how the spin was paid for: five gems from a spin for an ad read "ad
        // Gems 5", without one "free Gems 5".
        void SendEventFreeRoulettePurchase(bool isAd, CurrencyType type, int amount) override {
            events.push_back((isAd ? "ad " : "free ") + std::string(engine::EnumName(type)) + " " +
                             std::to_string(amount));
        }
        void SendEventRouletteByGemsPurchase(CurrencyType type, int amount) override {
            events.push_back("gems " + std::string(engine::EnumName(type)) + " " +
                             std::to_string(amount));
        }
        void SendEventStorePackPurchase(CurrencyType, int) override {}
        void SendEventStorePackLost(CurrencyType, int) override {}
        void SendEventFreeRouletteLost(CurrencyType, int) override {}
        void SendEventRouletteByGemsLost(CurrencyType, int) override {}
        std::vector<std::string> events;
    } resource;

protected:
    // Answers for the resource controller's exact type and gives null for others. The pointer is
    // to a member, so it lasts as long as this service.
    Analytics::IAnalyticsController* GetAnalyticsControllerByType(std::type_index type) override {
        return type == std::type_index(typeid(Analytics::GameAnalyticsResourceAnalyticsController))
                   ? &resource
                   : nullptr;
    }
};

std::shared_ptr<CurrencyReward> Gems(int amount) {
    auto r = std::make_shared<CurrencyReward>();
    r->SetCurrencyType(CurrencyType::Gems);
    r->SetCurrencyValue(amount);
    return r;
}

/// A service the test owns, handed over as the container would.
template <class T, class U>
engine::Optional<T> Borrow(U& service) {
    // The empty deleter leaves ownership with the test: the pointer never frees the object, which
    // therefore has to outlive whatever was constructed with it.
    return engine::Optional<T>(std::shared_ptr<T>(&service, [](T*) {}));
}
// For calls that name no type, such as Borrow(rewards): the form above cannot deduce its T from
// the argument, this one takes the object's own type.
template <class T>
engine::Optional<T> Borrow(T& service) {
    return engine::Optional<T>(std::shared_ptr<T>(&service, [](T*) {}));
}

class RouletteControllersTest : public engine::test::EngineFixture {
protected:
    // The types are registered before any window is added, and the skin groups and settings are
    // filled in before the wardrobe is built from them. The controllers come after that, as they
    // borrow these services.
    RouletteControllersTest() {
        engine::RegisterEngineTypes();
        Services::RegisterEconomyTypes();
        RegisterUiTypes();
        Services::Wardrobe::SkinGroupData classic;
        classic.groupName = "Classic";
        for (const char* name : {"Rookie", "Brawler"}) {
            Services::Wardrobe::SkinData skin;
            skin.skinName = name;
            classic.skins.push_back(skin);
        }
        groups = {classic};
        settings.defaultSkinGroup = "Classic";
        // Rookie is what the player wears until a test changes it, so a switch to Brawler can be
        // told from no change.
        settings.defaultSkinName = "Rookie";
        wardrobe = std::make_unique<Services::Wardrobe::WardrobeService>(prefs, groups, settings);
        analytics = std::make_shared<RecordingAnalytics>();
        element.Construct(Borrow<Roulette::IRouletteRewardGenerationController>(generator),
                          Borrow(rewards),
                          Borrow<RouletteCanvasWindowElementController::CurrencyHandler>(currencyHandler),
                          Borrow<RouletteCanvasWindowElementController::SkinHandler>(skinHandler),
                          engine::Optional<Analytics::IAnalyticsService>(analytics));
        preview.Construct(canvas, Borrow<RouletteCanvasWindowRewardPreviewElementController::Wardrobe>(*wardrobe));
        roulette = canvas.Add<RouletteCanvasWindow>("Roulette");
        store = canvas.Add<StoreCanvasWindow>("Store");
        fighter = canvas.Add<FighterPreviewCanvasWindow>("Fighter");
        // Of the main menu and the league these tests use no more than the names, which turn up in
        // `shown` when the canvas service opens them.
        canvas.Add<CanvasWindow, MainMenuCanvasWindow>("MainMenu");
        canvas.Add<CanvasWindow, LeagueCanvasWindow>("League");
        // Records what goes through the canvas service. A window whose own Show is called directly
        // leaves no entry here, which is how the return-point table tells the two ways apart.
        canvas.onShowWindow = [this](CanvasWindow& w, bool) { shown.push_back(w.name()); };
        canvas.onHideWindow = [this](CanvasWindow& w, bool) { hidden.push_back(w.name()); };
    }

    // Builds the reward as drawn: the group goes in through the constructor, the skin's data is
    // looked up in the wardrobe. The name must be one of the two skins set up above.
    std::shared_ptr<SkinReward> WonSkin(const char* name) {
        auto r = std::make_shared<SkinReward>("Classic");
        r->SetGeneratedSkinData(wardrobe->GetSkinData("Classic", name));
        return r;
    }

    // Declared before the wardrobe that is constructed from it, and so destroyed after it.
    Tests::FakePreferenceManager prefs;
    std::vector<Services::Wardrobe::SkinGroupData> groups;
    Services::Wardrobe::WardrobeSettings settings;
    std::unique_ptr<Services::Wardrobe::WardrobeService> wardrobe;
    FixedGenerator generator;
    RouletteCanvasWindowElementController::Rewards rewards;
    CountingHandler<CurrencyReward> currencyHandler;
    CountingHandler<SkinReward> skinHandler;
    std::shared_ptr<RecordingAnalytics> analytics;
    RouletteCanvasWindowElementController element;
    RouletteCanvasWindowRewardPreviewElementController preview;
    test::StubCanvasService canvas;
    // Not owned: the three windows are created by the canvas service and these pointers are
    // shortcuts to them.
    RouletteCanvasWindow* roulette = nullptr;
    StoreCanvasWindow* store = nullptr;
    FighterPreviewCanvasWindow* fighter = nullptr;
    std::vector<std::string> shown, hidden;
};

// Generating a reward also grants it through the handler for its kind. A currency prize is then
// reported, with the event chosen by the roulette type and the ad flag set beforehand.
TEST_F(RouletteControllersTest, ACurrencyPrizeIsGrantedAndReportedByRouletteKind) {
    generator.next = Gems(5);
    element.SetRouletteType(RouletteType::Free, true);
    element.GenerateReward();
    // The same prize is drawn again for another roulette, so the difference between "ad Gems 5"
    // and "gems Gems 5" comes from the type and the flag alone.
    element.SetRouletteType(RouletteType::Rare, false);
    element.GenerateReward();
    EXPECT_EQ(currencyHandler.handled, 2);
    EXPECT_EQ(analytics->resource.events,
              (std::vector<std::string>{"ad Gems 5", "gems Gems 5"}));

    generator.next = WonSkin("Brawler");
    element.GenerateReward();
    EXPECT_EQ(skinHandler.handled, 1);
    // The list still has its two entries from the currency prizes.
    EXPECT_EQ(analytics->resource.events.size(), 2u) << "a skin prize is not reported";
}

// The type is corrected when it is set, not when the wheel spins, so the generator is never asked
// for None.
TEST_F(RouletteControllersTest, RouletteTypeNoneIsSpunAsFree) {
    element.SetRouletteType(RouletteType::None, false);
    EXPECT_EQ(element.CurrentRouletteType(), RouletteType::Free);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Set roulette type <b>None</b>. Change on <b>Free</b>"));
    // The generator has no reward to give here, so this also covers a draw that returns null.
    element.GenerateReward();
    EXPECT_EQ(generator.asked, (std::vector<RouletteType>{RouletteType::Free}));
    EXPECT_EQ(element.Reward(), nullptr);  // nothing drawn, nothing granted
    EXPECT_EQ(currencyHandler.handled + skinHandler.handled, 0);
}

TEST_F(RouletteControllersTest, AWonSkinIsWornOnlyWhenSelected) {
    wardrobe->SetSkinStatusUnlock("Classic", "Brawler");
    wardrobe->SetSkinStatusOpen("Classic", "Brawler");
    // With None, applying the reward opens no other screen and the test can look at the wardrobe
    // alone.
    preview.SetRouletteReturnPoint(RouletteReturnPoint::None);
    preview.SetReward(WonSkin("Brawler"));
    preview.OnCompleteRouletteSpin();
    // The end of the spin puts the skin on the previewed fighter only; the player still wears
    // Rookie after the first apply, because nothing was selected.
    EXPECT_EQ(fighter->PreviewSkinName(), "Brawler");
    preview.ApplyReward();
    EXPECT_EQ(wardrobe->PlayerSkinName(), "Rookie");

    preview.SelectSkin();
    // The reward is not set again: it is still held after the first apply, and with the selection
    // made this second one puts it on.
    preview.ApplyReward();
    EXPECT_EQ(wardrobe->PlayerSkinName(), "Brawler");
    EXPECT_FALSE(preview.WasSkinSelected()) << "cleared by every apply";
}

// One row of the return-point table. Windows opened through the canvas service are kept apart from
// a store that is shown directly, because the two leave different traces in the fixture.
struct ReturnCase {
    RouletteReturnPoint point;
    std::vector<std::string> shownThroughStack;
    bool storeShownDirectly;
    // Compared only in rows that show the store directly; in the others the value has no effect.
    RouletteType storePopup;
    Spot spot;
    // Expected state of the fighter preview after the apply, which starts out shown at the
    // roulette's spot.
    bool previewHidden;
};

class RouletteReturnPoints : public RouletteControllersTest,
                             public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(RouletteReturnPoints, ApplyHidesTheRouletteAndOpensTheReturnPointsScreen) {
    const ReturnCase c = GetParam();
    // The preview is shown and moved to the roulette's spot first, so that hiding or moving it can
    // be noticed. A point that leads nowhere must leave both as they are.
    fighter->Show(true);
    fighter->SetFighterPreviewRoulettePosition(true);
    preview.SetRouletteReturnPoint(c.point);
    preview.SetReward(Gems(5));
    preview.ApplyReward();
    // The roulette is hidden once for every return point, including None and the unknown value.
    EXPECT_EQ(hidden, (std::vector<std::string>{"Roulette"}));
    EXPECT_EQ(shown, c.shownThroughStack);
    EXPECT_EQ(store->IsActive(), c.storeShownDirectly);
    if (c.storeShownDirectly) {
        // The store is told where to scroll and which popup to open by fields set for its next
        // enable. They are still readable because this test runs no frames.
        EXPECT_EQ(store->StoreScrollTarget(), StoreCanvasWindow::ScrollTarget::Roulette);
        EXPECT_EQ(store->OpenRoulettePopupOnEnable(), c.storePopup);
    }
    // The main menu and the league put the fighter at the menu's spot, all the store points at the
    // wardrobe's; None and an unknown value do not move it.
    EXPECT_EQ(fighter->Spot(), c.spot);
    EXPECT_EQ(fighter->IsActive(), !c.previewHidden);
}

// The store appears in both ways: plain Store goes through the canvas service, the three points
// with a popup show it directly. The last row, a value outside the enum's known points, must act
// on the windows just as None does.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteReturnPoints,
    ::testing::Values(
        ReturnCase{RouletteReturnPoint::None, {}, false, RouletteType::None, Spot::Roulette, false},
        ReturnCase{RouletteReturnPoint::MainMenu, {"MainMenu"}, false, RouletteType::None, Spot::Menu, true},
        ReturnCase{RouletteReturnPoint::Store, {"Store"}, false, RouletteType::None, Spot::Wardrobe, true},
        ReturnCase{RouletteReturnPoint::StoreWithFreeRoulettePopup, {}, true, RouletteType::Free, Spot::Wardrobe, true},
        ReturnCase{RouletteReturnPoint::StoreWithCommonRoulettePopup, {}, true, RouletteType::Common, Spot::Wardrobe, true},
        ReturnCase{RouletteReturnPoint::StoreWithRareRoulettePopup, {}, true, RouletteType::Rare, Spot::Wardrobe, true},
        ReturnCase{RouletteReturnPoint::League, {"League"}, false, RouletteType::None, Spot::Menu, true},
        ReturnCase{static_cast<RouletteReturnPoint>(9), {}, false, RouletteType::None, Spot::Roulette, false}));

// No reward is set here, so this also covers an apply without one. The unknown value is logged as
// its number.
TEST_F(RouletteControllersTest, AnUnknownReturnPointIsLoggedAfterTheRouletteHides) {
    preview.SetRouletteReturnPoint(static_cast<RouletteReturnPoint>(9));
    preview.ApplyReward();
    EXPECT_EQ(hidden, (std::vector<std::string>{"Roulette"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unknown roulette window close path 9"));
}

// The three panels stand for the three outcomes: a new skin, a skin already owned with its
// payback, and a currency with a panel of its own. After each spin exactly one may be open.
TEST_F(RouletteControllersTest, TheSpinsEndOpensThePanelOfTheRewardsKind) {
    auto* part = engine::GameObject::Create("RewardPreview")
                     ->AddComponent<RouletteCanvasWindowRewardPreviewElement>();
    part->Construct(element, preview);
    // The argument is a typed null pointer that only tells the lambda which component to build; it
    // is never dereferenced.
    auto panel = [&](auto* typeTag, const char* name) {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(part->transform(), false);
        auto* p = go->AddComponent<T>();
        p->Construct(canvas, element, preview);
        // Panels start out closed, so one found open must have been opened by the end of a spin.
        go->SetActive(false);
        return p;
    };
    auto* skin = panel(static_cast<RouletteRewardPreviewSubWindowSkin*>(nullptr), "SkinPanel");
    auto* dup = panel(static_cast<RouletteRewardPreviewSubWindowSkinDuplicate*>(nullptr), "Dup");
    auto* gems = panel(static_cast<RouletteRewardPreviewSubWindowCurrency*>(nullptr), "Gems");
    auto* gemsCount = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
    gems->rewardCountText = gemsCount;
    auto* payback = engine::GameObject::Create("Payback")->AddComponent<engine::Text>();
    dup->rewardCountText = payback;
    // The placeholder takes the amount, so a payback of 200 becomes "+200". The gems panel gets no
    // template in this test and prints the plain number.
    dup->rewardCountTemplate = "+{0}";
    part->skinRewardSubWindow = skin;
    part->skinRewardDuplicateSubWindow = dup;
    // Currency panels are looked up by type, and gems are the only one registered, so the currency
    // prize drawn here has to be in gems.
    part->currencyRewardSubWindows.Set(CurrencyType::Gems, gems);
    // One full round: the show begins, the reward is drawn, then the spin ends. The reward must be
    // drawn before the end is raised, as it decides which panel opens. Beginning the show anew
    // each time also covers closing the panel of the round before.
    auto spinEnds = [&](std::shared_ptr<Roulette::RouletteReward> reward) {
        part->OnCanvasWindowShowBegin();
        generator.next = std::move(reward);
        element.GenerateReward();
        // Raised by hand, in place of a wheel that would have to turn to its stop.
        element.OnCompleteRouletteSpin().Invoke();
        // The order of the flags is new skin, duplicate, gems: {false, true, false} means that
        // only the duplicate panel is open.
        return std::vector<bool>{skin->gameObject()->activeSelf(), dup->gameObject()->activeSelf(),
                                 gems->gameObject()->activeSelf()};
    };
    EXPECT_EQ(spinEnds(Gems(25)), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(gemsCount->text(), "25");
    EXPECT_EQ(spinEnds(WonSkin("Brawler")), (std::vector<bool>{true, false, false}));
    auto owned = WonSkin("Rookie");
    // Set by hand together with the payback, since the counting handler changes nothing on a
    // reward.
    owned->SetIsDuplicate(true);
    owned->SetCurrencyPaybackType(CurrencyType::Coins);
    owned->SetCurrencyPaybackValue(200);
    // A stand-in handler leaves the duplicate flag as drawn.
    EXPECT_EQ(spinEnds(owned), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(payback->text(), "+200") << "a whole payback prints without decimals";
}

}  // namespace
}  // namespace Brawnex::UI
