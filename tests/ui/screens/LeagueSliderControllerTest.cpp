// The league map's controller over a small season: the saved records (a new
// season empties them), the panels it builds (big where a stage opens a
// league, and the hidden league's closing panel), league-opening rewards
// granted at the build without a fly-in, a small stage claimed by its button
// once with the fly-in, the counts, the cups scroll and the new league's
// announcement.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "services/league/LeagueReward.h"
#include "services/league/LeagueTypes.h"
#include "services/save/SaveKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/ui/MenuServiceFakes.h"
#include "tests/support/ui/StubCanvasService.h"
#include "ui/UiTypes.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/league/LeagueSliderControlCanvasElement.h"
#include "ui/screens/league/LeagueSliderControlCanvasElementController.h"
#include "ui/screens/league/LeagueRewardPanelSmallController.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/GemsCounterVisual.h"
#include "ui/screens/main_menu/CoinsCounterVisual.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"

namespace Brawnex::UI {
namespace {

using Controller = LeagueSliderControlCanvasElementController;
using Currency::CurrencyType;
using League::LeagueProgressSaveData;
using League::LeagueReward;
using LeagueType = League::LeagueType::Type;

// Wraps an object that lives elsewhere in a shared pointer whose deleter does nothing. The object
// must outlive the pointers made from it; here these are members of the fixture.
template <class T>
std::shared_ptr<T> Unowned(T& value) {
    return std::shared_ptr<T>(&value, [](T*) {});
}

class LeagueSliderControllerTest : public engine::test::EngineFixture {
protected:
    // Prepares the season and the window but does not construct the controller. Each test can
    // therefore set its saved records and balances first, which matters because the controller
    // reads them when it is constructed.
    LeagueSliderControllerTest() {
        engine::RegisterEngineTypes();
        Services::RegisterLeagueTypes();
        RegisterUiTypes();
        // Wooden from 0, Steel from 50; the hidden league above at 300.
        for (auto [type, cups] : {std::pair{LeagueType::Wooden, 0}, {LeagueType::Steel, 50}}) {
            League::LeagueProgressInstaller::LeagueData data;
            data.leagueScoreMaxValue = cups;
            progress->leagueDatas.emplace_back(type, data);
        }
        // The map reaches up to one cup below this number, so 299 is the highest stage with a
        // saved record and 300 has none.
        progress->hiddenLeagueData.leagueScoreMaxValue = 300;
        progress->maximumPossibleLeague = LeagueType::Steel;
        // Stages: 0 and 50 open a league; 299 is the last below the hidden
        // league, 300 lies beyond the map.
        Stage(0).gems = 5;
        Stage(20).coins = 200;
        Stage(50).gems = 10;
        Stage(100).coins = 300;
        Stage(299).tickets = 1;
        Stage(300).coins = 1;
        seasons->allBattlePasses.emplace_back("Season1", season);
        BuildWindow();
    }

    // Adds a stage to the season and returns it so that the caller can fill in a reward. The score
    // and the name are set before the key is generated. The reference stays good while further
    // stages are added, since the list holds pointers and the stage itself does not move.
    LeagueReward& Stage(int cups) {
        auto stage = std::make_shared<LeagueReward>();
        stage->SetNeededScore(cups);
        stage->SetBattlePassName("Season1");
        stage->GenerateKey();
        season->stages.push_back(stage);
        return *stage;
    }

    /// The league window with its currency bar, the map part and its
    /// templates, and the fly-in window with a gems and a coins icon.
    void BuildWindow() {
        window = canvas.Add<LeagueCanvasWindow>("LeagueCanvasWindow");
        auto* bar = engine::GameObject::Create("CurrencyBar")->AddComponent<CurrencyCanvasWindowElement>();
        bar->gemsCounterVisual = engine::GameObject::Create("Gems")->AddComponent<GemsCounterVisual>();
        bar->coinsCounterVisual = engine::GameObject::Create("Coins")->AddComponent<CoinsCounterVisual>();
        element = engine::GameObject::Create("Map")->AddComponent<LeagueSliderControlCanvasElement>();
        // The window has to list both elements: the bar holds the gems and coins counters that the
        // icons fly into, and the map is where the stages are claimed.
        window->canvasWindowElements = {engine::Ref<CanvasWindowElement>(bar),
                                        engine::Ref<CanvasWindowElement>(element)};
        auto* progressBar = engine::GameObject::Create("Bar")->AddComponent<LeagueProgressBar>();
        progressBar->progressBar = engine::GameObject::Create("Cups")->AddComponent<engine::Slider>();
        auto* tick = engine::GameObject::Create("Tick")->AddComponent<LeagueSliderSeparator>();
        tick->gameObject()->SetActive(false);
        progressBar->separatorTemplate = tick;
        element->progressBar = progressBar;
        element->rewardsSubstrate = engine::GameObject::Create("Rewards")->transform();
        element->rewardSmallPanelControlTemplate = Template<LeagueRewardPanelSmallController>(true);
        element->rewardBigPanelControlTemplate = Template<LeagueRewardPanelBigController>(false);

        flyIn = canvas.Add<ExpendableElementsCanvasWindow>("FlyIn");
        // The icons are children of the fly-in window and switched off. Their number is built into
        // FlyingIcons, so adding a kind here means changing the 3 there.
        for (CurrencyType type : {CurrencyType::Gems, CurrencyType::Coins, CurrencyType::Tickets}) {
            auto* icon = engine::GameObject::Create("Icon");
            icon->transform()->SetParent(flyIn->transform());
            icon->SetActive(false);
            flyIn->elementInfo.push_back({type, engine::Ref<engine::GameObject>(icon)});
        }
    }

    // Makes a switched-off panel with a tile template for coins, gems and tickets. The type T
    // decides what is built; the flag just chooses the object's name.
    template <class T>
    T* Template(bool small) {
        auto* panel = engine::GameObject::Create(small ? "Small" : "Big")->AddComponent<T>();
        auto* tiles = panel->gameObject()->template AddComponent<LeagueRewardPanelSubstrate>();
        for (auto kind : {League::LeagueBattlePassRewardType::Coins, League::LeagueBattlePassRewardType::Gems,
                          League::LeagueBattlePassRewardType::Tickets}) {
            auto* tile = engine::GameObject::Create("Tile")
                             ->AddComponent<LeagueRewardSubstrateCurrencySmallPanelControl>();
            tile->gameObject()->SetActive(false);
            tiles->rewardVisualPanels.Add(kind, engine::Ref<LeagueRewardSubstrateControl>(tile));
        }
        panel->panelSubstrate = tiles;
        panel->offsetStepDown = 0;
        // Settled at compile time: the branch that does not fit T is dropped, so the button field
        // is needed on the small panel alone and the heights on the other.
        if constexpr (std::is_same_v<T, LeagueRewardPanelSmallController>) {
            auto* take = engine::GameObject::Create("Take");
            take->transform()->SetParent(panel->transform());  // copied with each panel
            panel->getButtonClick = take->AddComponent<engine::Button>();
        }
        else
            panel->offsetHeightsDown = {-110, -330, -550};
        panel->gameObject()->SetActive(false);
        return panel;
    }

    // Called by the test once its saved data and balances are ready. The empty arguments stand for
    // services these tests do without. The element is connected last, when the controller already
    // has its services.
    void Construct() {
        controller = std::make_shared<Controller>();
        controller->Construct(canvas, {}, engine::Optional<Services::IPreferenceManager>(Unowned(prefs)),
                              engine::Optional<Controller::LeagueProgress>(progress),
                              engine::Optional<Controller::Seasons>(seasons),
                              engine::Optional<Currency::ICurrencyService>(Unowned(currency)), {}, {},
                              {}, {}, {});
        element->ConstructLeagueSliderController(*controller);
    }
    // Asks the preference store and not the controller, so the tests check what was really saved.
    std::shared_ptr<LeagueProgressSaveData> Saved() {
        return prefs.LoadValue<LeagueProgressSaveData>();
    }
    const LeagueProgressSaveData::RewardData* Record(int cups) {
        for (const auto& r : *Saved()->RewardDatas())
            if (r.Cost() == cups) return &r;
        return nullptr;
    }
    /// Icons the fly-in has made so far (its templates aside).
    int FlyingIcons() const { return static_cast<int>(flyIn->transform()->childCount()) - 3; }
    float Balance(CurrencyType type) const { return currency.GetCurrencyValue(type); }
    // Null has two meanings: no panel was made for these cups, or the panel there is a big one.
    // With this season that makes 0 and 50 null and 20 and 100 small panels.
    LeagueRewardPanelSmallController* SmallPanel(int cups) {
        for (const auto& entry : controller->CreatedPanels())
            if (entry.stage()->NeededScore() == cups)
                return dynamic_cast<LeagueRewardPanelSmallController*>(entry.panelController());
        return nullptr;
    }

    test::StubCanvasService canvas;
    Tests::FakePreferenceManager prefs;
    test::MemoryCurrencyService currency;
    // Created by its initializer, before the constructor's body runs, because the body fills it at
    // once; the same goes for the season and the list of seasons.
    std::shared_ptr<Controller::LeagueProgress> progress = std::make_shared<Controller::LeagueProgress>();
    std::shared_ptr<League::BattlePassSettings> season = std::make_shared<League::BattlePassSettings>();
    std::shared_ptr<Controller::Seasons> seasons = std::make_shared<Controller::Seasons>();
    LeagueCanvasWindow* window = nullptr;
    LeagueSliderControlCanvasElement* element = nullptr;
    ExpendableElementsCanvasWindow* flyIn = nullptr;
    // Declared last and so destroyed first among the members, before the canvas, the preferences
    // and the currency it was given without owning them.
    std::shared_ptr<Controller> controller;
};

// The saved number 3 differs from the current season's 0, and that makes the old records invalid.
// The old record is marked as taken at 20 cups, a cost that the new season has too, so the check
// that nothing is taken shows it was not carried over.
TEST_F(LeagueSliderControllerTest, ANewSeasonEmptiesTheSavedRecordsAndSavesThemAtConstruction) {
    auto old = std::make_shared<LeagueProgressSaveData>();
    old->SetLeagueSeasonNumber(3);
    old->SetRewardDatas(std::vector<LeagueProgressSaveData::RewardData>{{"Season0_x", 20, true}});
    prefs.SaveValue(old);
    // Read after the test's own save, so that a higher number can come from the construction
    // alone.
    const int savesBefore = prefs.SaveCount(Services::SaveKeys::LeagueProgressSaveData);
    Construct();
    EXPECT_GT(prefs.SaveCount(Services::SaveKeys::LeagueProgressSaveData), savesBefore);
    const auto saved = Saved();
    EXPECT_EQ(saved->LeagueSeasonNumber(), 0);
    ASSERT_TRUE(saved->RewardDatas());
    // Rebuilt from the accessible stages (up to one cup below the hidden league), none taken.
    ASSERT_EQ(saved->RewardDatas()->size(), 5u);
    for (const auto& record : *saved->RewardDatas()) EXPECT_FALSE(record.IsRewardGetted());
    EXPECT_EQ(saved->RewardDatas()->front().RewardName(), season->Stages().front()->StageKey());
    EXPECT_EQ(saved->RewardDatas()->back().Cost(), 299);
}

// This controller is created without Construct, so it has no records. Both counts answer 0 rather
// than fail, and each logs the error once, hence the text twice.
TEST_F(LeagueSliderControllerTest, TheCountsSaySoWhileTheRecordsAreNotLoaded) {
    Controller unloaded;
    EXPECT_EQ(unloaded.AvailableRewardsCount(), 0);
    EXPECT_EQ(unloaded.UnseenRewardsCount(), 0);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Reward datas not loaded yet!", "Reward datas not loaded yet!"}));
}

// Before the build three stages wait at 60 cups. Building the panels lets the two big ones claim
// themselves, 5 + 10 = 15 gems, and leaves the small stage at 20 cups as the one still available.
TEST_F(LeagueSliderControllerTest, LeagueOpeningStagesAreGrantedAtTheBuildWithoutAFlyIn) {
    currency.balances[CurrencyType::Cups] = 60;
    Construct();
    EXPECT_EQ(controller->AvailableRewardsCount(), 3) << "0, 20 and 50 reached";
    element->Initialize();
    // A panel per stage up to 299, then the hidden league's.
    ASSERT_EQ(controller->CreatedPanels().size(), 6u);
    EXPECT_EQ(controller->CreatedPanels().back().stage()->NeededScore(), 300);
    // Index 2 is the stage at 50 cups, after 0 and 20. It opens Steel, which is why it gets a big
    // panel.
    EXPECT_NE(dynamic_cast<LeagueRewardPanelBigController*>(controller->CreatedPanels()[2].panelController()),
              nullptr);
    EXPECT_NE(SmallPanel(20), nullptr);

    EXPECT_EQ(Balance(CurrencyType::Gems), 15) << "Wooden's 5 and Steel's 10";
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_TRUE(Record(0)->IsRewardGetted());
    EXPECT_TRUE(Record(50)->IsRewardGetted());
    EXPECT_FALSE(Record(20)->IsRewardGetted()) << "a small stage waits for its tap";
    EXPECT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_EQ(controller->AvailableRewardsCount(), 1);
}

TEST_F(LeagueSliderControllerTest, ASmallStageIsClaimedByItsButtonOnceWithItsFlyIn) {
    currency.balances[CurrencyType::Cups] = 60;
    Construct();
    element->Initialize();
    window->Show(true);
    // Called by hand, since the test drives the map element directly. After it the buttons match
    // the cups: 60 are enough for the stage at 20 and too few for the one at 100.
    element->OnCanvasWindowShowBegin();
    LeagueRewardPanelSmallController* panel = SmallPanel(20);
    ASSERT_NE(panel, nullptr);
    engine::Button* take = panel->getButtonClick.get();
    ASSERT_TRUE(take->gameObject()->activeSelf()) << "reached and not taken";
    EXPECT_FALSE(SmallPanel(100)->getButtonClick->gameObject()->activeSelf());

    take->onClick.Invoke();
    EXPECT_EQ(Balance(CurrencyType::Coins), 200);
    EXPECT_GT(FlyingIcons(), 0) << "the coins fly from the panel into the counter";
    EXPECT_TRUE(Record(20)->IsRewardGetted());
    EXPECT_FALSE(take->gameObject()->activeSelf());

    // A second claim of the same stage grants nothing.
    controller->ActivateReward(controller->CreatedPanels()[1].stage(), panel);
    EXPECT_EQ(Balance(CurrencyType::Coins), 200);
    EXPECT_EQ(controller->AvailableRewardsCount(), 0);
}

// The scroll runs from 30 to 70 cups in one second, so half a second shows 30 + 40 / 2 = 50. Steel
// starts at 50, so its stage is reached on the way, and its 10 gems join Wooden's 5.
TEST_F(LeagueSliderControllerTest, AfterABattleTheCupsScrollForASecondAndTheNewLeagueIsAnnounced) {
    currency.balances[CurrencyType::Cups] = 30;
    Construct();
    element->Initialize();
    EXPECT_EQ(Balance(CurrencyType::Gems), 5) << "only Wooden is reached";
    currency.AddCurrencyValue({{CurrencyType::Cups, 40.0f}});  // 70 cups: Steel
    // Set before the show begins, because that is where it is read and cleared.
    controller->SetIsScrollEffect(true);
    element->OnCanvasWindowShowBegin();
    EXPECT_FALSE(controller->IsScrollEffect()) << "the show consumes it";
    EXPECT_FLOAT_EQ(controller->Cups(), 30) << "from the cups before the last change";
    Seconds(0.5f);
    EXPECT_NEAR(controller->Cups(), 50, 1);
    // Brings the scroll to 1.1 seconds, past its end, so the value is exactly 70 and needs no
    // tolerance.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(controller->Cups(), 70);
    EXPECT_EQ(controller->LastActiveLeague(), LeagueType::Steel);
    EXPECT_EQ(Saved()->LastActiveLeague(), LeagueType::Steel);
    EXPECT_EQ(Balance(CurrencyType::Gems), 15) << "Steel's stage claimed itself once reached";

    // The next show announces nothing new.
    element->OnCanvasWindowShowBegin();
    EXPECT_FALSE(window->ShouldNewLeagueWindowAnimationPlay());
}

}  // namespace
}  // namespace Brawnex::UI
