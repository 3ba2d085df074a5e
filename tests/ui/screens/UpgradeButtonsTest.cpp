// The main menu's upgrade buttons on the game's template: the status table
// (how the last upgrade was paid x what the player can afford x tickets; the
// free offer on the cheaper button, the first of equal costs), the paths of a
// tap (coins, ticket tested at the tap, rewarded ad, not enough coins) and
// the success step with the purchase animation's events.

#include <gtest/gtest.h>

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "fighters/installers/PlayerInstaller.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "tests/support/ads/RecordingAdsService.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/FakeStatisticsService.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/screens/main_menu/MainMenuAdRewardSkinPopupController.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElementController.h"
#include "ui/screens/upgrades/UpgradeButtonController.h"

namespace Brawnex::UI::test {
namespace {

using Currency::CurrencyType;
using Services::Ads::AdType;
using Status = UpgradeButtonStatus;
using Data = UpgradeButtonCanvasWindowElementController::UpgradeButtonsData;
using Levels = Characters::PlayerParametersProgressSaveState;

// The fakes and settings behind the upgrade buttons. They are held by shared pointers, so the
// container and the test work on the same objects: what a test sets here the menu sees, and what
// the menu saves or requests can be read back here.
struct UpgradeServices {
    std::shared_ptr<Tests::FakePreferenceManager> prefs = std::make_shared<Tests::FakePreferenceManager>();
    std::shared_ptr<Tests::FakeStatisticsService> statistics =
        std::make_shared<Tests::FakeStatisticsService>();
    std::shared_ptr<Tests::RecordingAdsService> ads = std::make_shared<Tests::RecordingAdsService>();
    std::shared_ptr<Services::Ads::AdsPlacementsSettings> placements =
        std::make_shared<Services::Ads::AdsPlacementsSettings>();
    std::shared_ptr<Characters::PlayerInstaller::Settings> player =
        std::make_shared<Characters::PlayerInstaller::Settings>();
};

// Hands the fixture's services to the installer, which is created by AddComponent and so cannot
// take them as constructor arguments. It returns a reference to the pointer so that the fixture
// can set and clear it.
UpgradeServices*& Current() {
    static UpgradeServices* services = nullptr;
    return services;
}

class UpgradeServicesInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override {
        // Current() must be set by now, so the bindings can be installed only while an
        // UpgradeButtonsTest is alive.
        UpgradeServices& s = *Current();
        Container().Bind<Services::IPreferenceManager>().FromInstance(s.prefs).AsSingle();
        Container().Bind<IStatisticsService<StatisticsData>>().FromInstance(s.statistics).AsSingle();
        Container().Bind<Services::Ads::IAdsService>().FromInstance(s.ads).AsSingle();
        Container().Bind<Services::Ads::AdsPlacementsSettings>().FromInstance(s.placements).AsSingle();
        Container().Bind<Characters::PlayerInstaller::Settings>().FromInstance(s.player).AsSingle();
    }
};

// The main menu fixture extended with the upgrade services. A test first sets costs, balances and
// the saved record, then calls Open, which composes and shows the menu and fills in the two button
// pointers.
class UpgradeButtonsTest : public MainMenuFixture {
protected:
    UpgradeButtonsTest() {
        engine::RegisterComponent<UpgradeServicesInstaller, engine::MonoBehaviour>(
            "Tests.UI.UpgradeServicesInstaller");
        engine::RegisterRecord<Levels>("Brawnex.Characters.PlayerParametersProgressSaveState");
        // The member is already constructed when the constructor body runs, so its address is
        // valid before the menu is composed.
        Current() = &upgrades;
        // Power is the cheaper button by default, so the free offer falls to it unless a test
        // changes the costs.
        SetCosts(1000, 800);
    }
    // Cleared because the services die with this fixture and the static pointer would outlive
    // them.
    ~UpgradeButtonsTest() override { Current() = nullptr; }

    void AddInstallers(engine::GameObject& go,
                       std::vector<engine::Ref<engine::MonoInstaller>>& installers) override {
        installers.push_back(go.AddComponent<UpgradeServicesInstaller>());
    }

    void SetCosts(int health, int power) {
        upgrades.player->playerCharacterBaseParameters.healthUpgradeStarterCost = health;
        upgrades.player->playerCharacterBaseParameters.damageUpgradeStarterCost = power;
    }
    /// A saved record: the last upgrade was free (`free`) or paid.
    void GivenLastUpgrade(bool free) {
        // Without this call there is no saved record, and the menu then treats the last upgrade as
        // free, which rules out a free offer.
        auto data = std::make_shared<Data>();
        data->isLastUpgradeAd = free;
        upgrades.prefs->SaveValue(data);
    }
    // Writes straight into the fake's balances, so a test can change what the player owns while
    // the menu is already showing.
    void Given(CurrencyType type, float balance) { services.currency->balances[type] = balance; }
    float Balance(CurrencyType type) { return services.currency->GetCurrencyValue(type); }

    /// Composes the menu and shows it (which refreshes the buttons).
    void Open() {
        Compose();
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        RunFrames(2);
        auto* part = Part<UpgradeButtonCanvasWindowElement>();
        // A failed ASSERT leaves only this helper, not the calling test. A caller that must stop
        // as well checks HasFatalFailure, as the status table does.
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->UpgradeButtonControls().Count(), 2);
        // The list order matters: health is first and power second, and the first button wins the
        // free offer when the costs are equal.
        health = part->UpgradeButtonControls().list[0].Value.get();
        power = part->UpgradeButtonControls().list[1].Value.get();
        ASSERT_NE(health, nullptr);
        ASSERT_NE(power, nullptr);
    }
    std::shared_ptr<Levels> SavedLevels() { return upgrades.prefs->LoadValue<Levels>(); }
    // This gives the stored object itself, so writing through it changes the record that the
    // controller uses.
    std::shared_ptr<Data> SavedData() { return upgrades.prefs->LoadValue<Data>(); }

    UpgradeServices upgrades;
    // Both stay null until Open has run, and the menu owns the controllers.
    UpgradeButtonController* health = nullptr;
    UpgradeButtonController* power = nullptr;
};

// One case: the saved record, balances and costs going in, and the status expected on each button.
struct StatusRow {
    const char* name;
    bool lastFree;
    float coins, tickets;
    int healthCost, powerCost;
    Status health, power;
};

// GoogleTest finds this by argument lookup and prints the row's name on a failure instead of its
// raw bytes.
void PrintTo(const StatusRow& row, std::ostream* os) { *os << row.name; }

class UpgradeStatusTableTest : public UpgradeButtonsTest,
                               public ::testing::WithParamInterface<StatusRow> {};

TEST_P(UpgradeStatusTableTest, TheFreeOfferComesOnlyAfterAPaidUpgradeOnTheCheaperButton) {
    const StatusRow& row = GetParam();
    SetCosts(row.healthCost, row.powerCost);
    GivenLastUpgrade(row.lastFree);
    Given(CurrencyType::Coins, row.coins);
    Given(CurrencyType::Tickets, row.tickets);
    // Comes after all the settings, because showing the menu is what works out the statuses.
    Open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(health->ButtonStatus(), row.health);
    EXPECT_EQ(power->ButtonStatus(), row.power);
}

// With costs 1000 and 800, a balance of 800 pays for power, and health then shows NotEnoughMoney
// rather than a free offer: one affordable button is enough to withhold it. With 100 coins neither
// is affordable, so after a paid upgrade power gets the offer, as an ad with 0 tickets and as a
// ticket with 2. After a free upgrade even 3 tickets bring no offer. The row names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Statuses, UpgradeStatusTableTest,
    ::testing::Values(
        StatusRow{"BothAffordable", false, 1000, 0, 1000, 800, Status::MoneyUpgrade,
                  Status::MoneyUpgrade},
        StatusRow{"BalanceEqualToOneCost", false, 800, 0, 1000, 800, Status::NotEnoughMoney,
                  Status::MoneyUpgrade},
        StatusRow{"NoneAffordablePaidLastNoTicket", false, 100, 0, 1000, 800,
                  Status::NotEnoughMoney, Status::AdUpgrade},
        StatusRow{"NoneAffordablePaidLastATicket", false, 100, 2, 1000, 800,
                  Status::NotEnoughMoney, Status::TicketUpgrade},
        StatusRow{"EqualCostsTheFirstButton", false, 100, 0, 1000, 1000, Status::AdUpgrade,
                  Status::NotEnoughMoney},
        StatusRow{"NoneAffordableFreeLast", true, 100, 3, 1000, 800, Status::NotEnoughMoney,
                  Status::NotEnoughMoney},
        StatusRow{"AffordableFreeLast", true, 5000, 3, 1000, 800, Status::MoneyUpgrade,
                  Status::MoneyUpgrade}),
    [](const ::testing::TestParamInfo<StatusRow>& info) { return std::string(info.param.name); });

TEST_F(UpgradeButtonsTest, ANewPlayerGetsNoFreeOfferAndATapOpensTheCoinsPopupWithWhatIsMissing) {
    Given(CurrencyType::Coins, 250.5f);
    Open();
    // No record was given, so this is the starting value: a new player counts as having just had a
    // free upgrade.
    EXPECT_TRUE(SavedData()->isLastUpgradeAd);
    EXPECT_EQ(health->ButtonStatus(), Status::NotEnoughMoney);
    EXPECT_EQ(power->ButtonStatus(), Status::NotEnoughMoney);
    health->OnUpgradeButtonClick();
    auto* popup = Part<MainMenuPopupsWindowElement>()->mainMenuNotEnoughCoinsNotEnoughCoinsPopup.get();
    ASSERT_NE(popup, nullptr);
    // The exact shortfall is 749.5, so rounding to nearest would show 750.
    EXPECT_EQ(popup->CoinsCount(), 749);  // 1000 - 250.5, truncated
    EXPECT_EQ(Balance(CurrencyType::Coins), 250.5f);
    EXPECT_EQ(SavedLevels()->HealthProgressLevel(), 1);
}

TEST_F(UpgradeButtonsTest, ACoinPurchaseSpendsSavesResetsTheStreaksAndUnblocksAfterTheAnimation) {
    // The purchase must zero the first value, 3, while 9 and 4 must survive it.
    upgrades.statistics->data = {3, 0, 9, 4};
    Given(CurrencyType::Coins, 1000);
    Open();
    ASSERT_EQ(health->ButtonStatus(), Status::MoneyUpgrade);
    health->OnUpgradeButtonClick();
    // The balance equals the health cost of 1000 exactly, which is enough to buy and leaves
    // nothing.
    EXPECT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_EQ(SavedLevels()->HealthProgressLevel(), 2);
    EXPECT_EQ(SavedLevels()->PowerProgressLevel(), 1);
    EXPECT_FALSE(SavedData()->isLastUpgradeAd);
    EXPECT_EQ(SavedData()->lastAdButton, UpgradeButtonParameterType::PlayerHealth);
    EXPECT_EQ(upgrades.statistics->data, (StatisticsData{0, 0, 9, 4}));
    // One purchase blocks both buttons, not just the one tapped.
    EXPECT_FALSE(health->isInteractible);
    EXPECT_FALSE(power->isInteractible);
    // Blocked with enough coins: a tap does nothing.
    Given(CurrencyType::Coins, 5000);
    // The balance was raised first because with 0 coins the tap would be refused anyway and would
    // prove nothing about the block.
    health->OnUpgradeButtonClick();
    EXPECT_EQ(Balance(CurrencyType::Coins), 5000);
    // The "Bought" animation's events refresh the texts and unblock.
    Seconds(1.0f);
    EXPECT_TRUE(health->isInteractible);
    EXPECT_TRUE(power->isInteractible);
    EXPECT_EQ(health->levelProgressText->text(), "Lv. 2");
    // The 5000 coins also cover the level 2 cost, so the refreshed status offers another coin
    // purchase.
    EXPECT_EQ(health->ButtonStatus(), Status::MoneyUpgrade);
}

TEST_F(UpgradeButtonsTest, TheFreeUpgradeTakesATicketAtTheTapElseARewardedAd) {
    GivenLastUpgrade(false);
    Given(CurrencyType::Coins, 100);
    Open();
    ASSERT_EQ(power->ButtonStatus(), Status::AdUpgrade);
    // A ticket arrives while the ad look shows: the ticket is spent, no ad.
    Given(CurrencyType::Tickets, 1);
    // The status was worked out as AdUpgrade when the menu opened. The tap looks at the tickets
    // again, so the new one is used and no ad is requested.
    power->OnUpgradeButtonClick();
    EXPECT_EQ(Balance(CurrencyType::Tickets), 0);
    EXPECT_EQ(upgrades.ads->CountOf(AdType::Rewarded), 0);
    EXPECT_EQ(SavedLevels()->PowerProgressLevel(), 2);
    EXPECT_TRUE(SavedData()->isLastUpgradeAd);
    // After a free upgrade the next one must be paid.
    Seconds(1.0f);
    // The 100 coins cover neither cost and the last upgrade was free, so neither button has
    // anything to offer.
    EXPECT_EQ(power->ButtonStatus(), Status::NotEnoughMoney);
    EXPECT_EQ(health->ButtonStatus(), Status::NotEnoughMoney);

    // Paid again (the controller's record is the saved object), then no
    // ticket: the rewarded ad with the upgrade placement.
    SavedData()->isLastUpgradeAd = false;
    // Showing the element again recomputes the statuses from the changed record without composing
    // a new menu.
    Part<UpgradeButtonCanvasWindowElement>()->ShowWindowElement();
    // Power is now at level 2 and its cost may have moved, so the test first makes sure that it is
    // still the cheaper button, the one that gets the offer.
    ASSERT_LT(power->CostValue(), health->CostValue());
    ASSERT_EQ(power->ButtonStatus(), Status::AdUpgrade);
    EXPECT_EQ(health->ButtonStatus(), Status::NotEnoughMoney);
    power->OnUpgradeButtonClick();
    // The tap only sends the request; the upgrade waits for the answer given below.
    ASSERT_EQ(upgrades.ads->CountOf(AdType::Rewarded), 1);
    EXPECT_EQ(upgrades.ads->requests.back().placement,
              upgrades.placements->UpgradeButtonPlacementKey());
    upgrades.ads->Answer(false);  // declined: nothing changes
    EXPECT_EQ(SavedLevels()->PowerProgressLevel(), 2);
    EXPECT_FALSE(SavedData()->isLastUpgradeAd);
    // Declining left the record as paid, so the offer still stands and a second tap can ask for
    // another ad.
    power->OnUpgradeButtonClick();
    upgrades.ads->Answer(true);
    EXPECT_EQ(SavedLevels()->PowerProgressLevel(), 3);
    EXPECT_TRUE(SavedData()->isLastUpgradeAd);
    // Neither the ticket nor the ad upgrade touched the coins.
    EXPECT_EQ(Balance(CurrencyType::Coins), 100);
}

}  // namespace
}  // namespace Brawnex::UI::test

namespace Brawnex::UI::test {
namespace {

// The free-skin popup on the same menu (no offer bound): the ticket path
// takes exactly one ticket and asks no ad, whether or not the offer is
// available; without a ticket or an offer its button does nothing.
TEST_F(UpgradeButtonsTest, TheFreeSkinPopupSpendsOneTicketAndNoAd) {
    // Starting with three tells spending one ticket from spending them all.
    Given(CurrencyType::Tickets, 3);
    Open();
    // The element holds the popup through a more general pointer; the cast gives null if the
    // template carries another kind, which the next check catches.
    auto* popup = dynamic_cast<MainMenuAdRewardSkinPopupController*>(
        Part<MainMenuPopupsWindowElement>()->adRewardSkinPopup.get());
    ASSERT_NE(popup, nullptr);
    popup->OpenPopup();
    Seconds(0.5f);
    popup->OnGetAdSkinButtonClick();
    EXPECT_EQ(Balance(CurrencyType::Tickets), 2);
    EXPECT_EQ(upgrades.ads->CountOf(AdType::Rewarded), 0);
    Given(CurrencyType::Tickets, 0);
    popup->OnGetAdSkinButtonClick();
    // With no ticket left the button does not fall back to a rewarded ad, unlike the free upgrade
    // above.
    EXPECT_EQ(upgrades.ads->CountOf(AdType::Rewarded), 0);
}

}  // namespace
}  // namespace Brawnex::UI::test
