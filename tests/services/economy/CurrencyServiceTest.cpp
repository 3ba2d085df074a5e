/*
 * Tests the currency service on top of a real save: balances stop at zero and at a cap, changes
 * are stored at once, and listeners hear about them. Later tests follow the same service through
 * the installers and the version migration that turns gems into coins. The last ones cover the
 * store's price tables and the shortening of large numbers into text.
 */
#include "services/economy/CurrencyService.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "library/version/VersionHandler.h"
#include "library/version/VersionHandlerSettings.h"
#include "services/economy/CurrencyConversionVersionHandler.h"
#include "services/economy/SimpleCurrencyContractor.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "services/installers/CurrencyServiceInstaller.h"
#include "services/installers/PreferenceInstaller.h"
#include "services/league/LeagueRewardRestorationVersionHandler.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::Currency {
namespace {

using C = CurrencyType;

class ServicesCurrency : public test::SaveFixture {
protected:
    // Must stay above service: members are initialized in the order they are declared, and the
    // service is built from this manager.
    Services::PreferenceManager& prefs = MakeManager();
    CurrencyService service{prefs};
};

TEST_F(ServicesCurrency, SubtractingMoreThanTheBalanceStopsAtZeroAndReportsWhatIsStored) {
    std::vector<float> reported;
    // Carries the new balance, while the service-wide event below carries only which currency
    // changed.
    service.GetCurrency(C::Coins)->OnCurrencyChanged().Subscribe(
        [&](float v) { reported.push_back(v); });
    std::vector<C> changed;
    service.OnCurrencyValueChange().Subscribe([&](C c) { changed.push_back(c); });

    service.AddCurrencyValue({{C::Coins, 100}});
    service.SubtractCurrencyValue({{C::Coins, 60}});
    // Asks for 50 with 40 left. The balance stops at 0, and listeners are told 0, not -10.
    service.SubtractCurrencyValue({{C::Coins, 50}});
    EXPECT_EQ(service.GetCurrencyValue(C::Coins), 0.0f);
    // The highest balance reached, which spending does not lower.
    EXPECT_EQ(service.GetCurrencyValueMax(C::Coins), 100.0f);
    EXPECT_EQ(reported, (std::vector<float>{100, 40, 0}));
    // The history keeps the amounts asked for, without a sign: the last entry is 50 although only
    // 40 could be taken.
    EXPECT_EQ(service.GetAllTransactions(C::Coins), (std::vector<float>{100, 60, 50}));
    EXPECT_EQ(service.GetLastTransaction(C::Coins), 50.0f);
    EXPECT_EQ(changed, (std::vector<C>{C::Coins, C::Coins, C::Coins}));
    // Every change was saved at once.
    EXPECT_NE(Stored("Currency_Coins").find("\"value\":0"), std::string::npos);
    EXPECT_NE(Stored("Currency_Coins").find("\"valueMax\":100"), std::string::npos);
}

TEST_F(ServicesCurrency, CapsSetAndNonNumbers) {
    service.SetCurrencyValue({{C::Gems, 50}});
    // The third number is a cap: 50 + 100 would be 150, but the balance stops at 120. The history
    // below still records the full 100, not the 70 that was added.
    service.AddCurrencyValue(std::vector<CurrencyValueWithMax>{{C::Gems, 100, 120}});
    EXPECT_EQ(service.GetCurrencyValue(C::Gems), 120.0f);
    EXPECT_EQ(service.GetAllTransactions(C::Gems),
              (std::vector<float>{100}));  // set registers nothing
    // Infinity is brought down to the largest finite float, and the recorded maximum follows it.
    service.SetCurrencyValue({{C::Gems, std::numeric_limits<float>::infinity()}});
    EXPECT_EQ(service.GetCurrencyValue(C::Gems), std::numeric_limits<float>::max());
    EXPECT_EQ(service.GetCurrencyValueMax(C::Gems), std::numeric_limits<float>::max());
    // A value that is not a number is refused with an error, and the previous balance stays.
    service.SetCurrencyValue({{C::Gems, std::nanf("")}});
    EXPECT_EQ(service.GetCurrencyValue(C::Gems), std::numeric_limits<float>::max());
    EXPECT_TRUE(LoggedError("not a number"));
}

TEST_F(ServicesCurrency, TrySubtractWithOneUnaffordableCurrencyChangesNothing) {
    service.SetCurrencyValue({{C::Coins, 100}, {C::Tickets, 2}});
    // Kept as text, so that the comparison below also catches a save that was rewritten with
    // different contents.
    const std::string savedCoins = Stored("Currency_Coins");
    int changes = 0;
    // Subscribed after the balances are set, so the count covers only the subtractions.
    service.OnCurrencyValueChange().Subscribe([&](C) { ++changes; });

    // Coins are affordable and come first, tickets are one short. All entries have to be checked
    // before any is taken, or the coins would drop to 70 before the tickets failed.
    EXPECT_FALSE(service.TrySubtractCurrencyValue({{C::Coins, 30}, {C::Tickets, 3}}));
    SecureCurrency coins(C::Coins, 30), tickets(C::Tickets, 3);
    EXPECT_FALSE(service.TrySubtractCurrency({&coins, &tickets}));
    EXPECT_EQ(service.GetCurrencyValue(C::Coins), 100.0f);
    EXPECT_EQ(service.GetCurrencyValue(C::Tickets), 2.0f);
    EXPECT_TRUE(service.GetAllTransactions(C::Coins).empty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Stored("Currency_Coins"), savedCoins);

    EXPECT_TRUE(service.TrySubtractCurrencyValue({{C::Coins, 30}, {C::Tickets, 2}}));
    // Exactly what is left after 100 - 30; a price equal to the balance is affordable.
    SecureCurrency more(C::Coins, 70);
    EXPECT_TRUE(service.TrySubtractCurrency({&more}));
    EXPECT_EQ(service.GetCurrencyValue(C::Coins), 0.0f);
    EXPECT_EQ(service.GetCurrencyValue(C::Tickets), 0.0f);
    // Coins and tickets from the first successful call, then coins again from the second; the two
    // refused calls add nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(ServicesCurrency, NoneIsLoggedAndSkipped) {
    service.AddCurrencyValue({{C::None, 5}, {C::Coins, 5}});
    EXPECT_EQ(service.GetCurrencyValue(C::Coins), 5.0f);
    EXPECT_EQ(service.GetCurrencyValue(C::None), 0.0f);
    EXPECT_EQ(service.GetCurrency(C::None), nullptr);
    // An entry of None does not make the purchase fail: it is skipped and the coins are still
    // taken.
    EXPECT_TRUE(service.TrySubtractCurrencyValue({{C::None, 5}, {C::Coins, 5}}));
    EXPECT_EQ(service.GetCurrencyValue(C::Coins), 0.0f);
    // Four calls above are given None, the two getters included, and the log holds four errors in
    // total.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Attempt to get currency with type: <b>None</b>!"));
}

TEST_F(ServicesCurrency, InstallersComposeTheServiceEagerlyFromTheScenePreferenceManager) {
    engine::DiContainer container;
    container.Install<Services::PreferenceInstaller>();
    container.Install<Services::CurrencyServiceInstaller>();
    // Nothing has asked for the service yet, so the saved keys found below show that resolving the
    // roots is enough to create it and write its currencies.
    container.ResolveRoots();
    for (const char* key : {"Currency_Gems", "Currency_Cups", "Currency_Tickets", "Currency_Coins"})
        EXPECT_FALSE(Stored(key).empty()) << key;
    // The interface and the concrete type must lead to one object; two services would keep
    // separate balances over the same save.
    auto byInterface = container.Resolve<ICurrencyService>();
    EXPECT_EQ(byInterface.get(), container.Resolve<CurrencyService>().get());
    // The container hands out the manager that the fixture already made instead of creating
    // another.
    EXPECT_EQ(container.Resolve<Services::IPreferenceManager>().get(),
              static_cast<Services::IPreferenceManager*>(&prefs));
}

TEST_F(ServicesCurrency, GemsBecomeCoinsOnceWhenUpdatingAcrossTheConversionVersion) {
    using Module::General::VersionChangeInfo;
    using R = Module::General::VersionComparisonResult;
    struct Case {
        const char* last;
        const char* current;
        bool converts;
    } cases[] = {{"1.3.9", "1.4.0.0", true},
                 {"0.0.0", "1.4.2", true},  // a fresh install
                 {"1.4.0.0", "1.5.0", false},
                 {"1.5.0", "1.3.0", false}};
    for (const Case& c : cases) {
        // Puts both balances back before each case, since the service is shared by them all.
        service.SetCurrencyValue({{C::Gems, 25}, {C::Coins, 10}});
        CurrencyConversionVersionHandler handler;
        const int32_t last = Module::General::VersionHandler::AppVersionToInt(c.last);
        const int32_t current = Module::General::VersionHandler::AppVersionToInt(c.current);
        // Execute receives only the version change and has no service to act on; the currencies
        // change in Construct, so Execute has to come first.
        handler.Execute(
            VersionChangeInfo{current > last ? R::Upgrade : R::Downgrade, current, last});
        handler.Construct(service);
        handler.Construct(service);  // at most once per start
        EXPECT_EQ(service.GetCurrencyValue(C::Gems), c.converts ? 0.0f : 25.0f) << c.last;
        // Gems convert one to one: 10 coins + 25 gems give 35 coins.
        EXPECT_EQ(service.GetCurrencyValue(C::Coins), c.converts ? 35.0f : 10.0f) << c.last;
    }
}

TEST_F(ServicesCurrency, TheGameRegistersBothMigrationHandlersOnce) {
    RegisterGameTypes();
    const auto& handlers = Module::General::VersionHandlerSettings::Instance()->extraHandlers;
    // Stops the test on a wrong count, because the next checks index the list directly. The order
    // matters too: currency conversion first, league rewards second.
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_NE(dynamic_cast<CurrencyConversionVersionHandler*>(handlers[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<League::LeagueRewardRestorationVersionHandler*>(handlers[1].get()),
              nullptr);
    // The listed handler is the cached asset the scene's settings context injects.
    EXPECT_EQ(handlers[0].get(), static_cast<Module::General::IVersionChangeHandler*>(
                                     engine::Assets::Load<CurrencyConversionVersionHandler>(
                                         "CurrencyConversionVersionHandler")
                                         .get()));
}

TEST_F(ServicesCurrency, StorePricesComeFromTheSettings) {
    auto store = engine::Assets::Load<StoreButtonsDataInstaller>("StoreButtonsDataInstaller");
    // Stops here on a missing asset, since the pointer is dereferenced just below.
    ASSERT_NE(store, nullptr);
    engine::DiContainer container;
    container.InstallInstance(*store);
    container.ResolveRoots();
    auto coins = container.Resolve<StoreButtonsDataInstaller::CoinsButtonsTable>();
    StoreButtonsDataInstaller::StoreCoinsButtonData pack;
    // Fails the test at once if the pack is absent; its numbers are used in the comparison further
    // down.
    ASSERT_TRUE(
        coins->TryGetValue(StoreButtonsDataInstaller::StoreCountsButton::HandfulOfCoins, pack));
    EXPECT_GT(pack.CoinsGetting, 0);
    // Bigger packs give more coins per gem.
    StoreButtonsDataInstaller::StoreCoinsButtonData overload;
    ASSERT_TRUE(
        coins->TryGetValue(StoreButtonsDataInstaller::StoreCountsButton::CoinOverload, overload));
    // Compares coins per gem, not pack sizes, so changing either the price or the amount of one
    // pack can break it.
    EXPECT_GT(overload.CoinsGetting / overload.GemsCost, pack.CoinsGetting / pack.GemsCost);
    auto roulettes = container.Resolve<StoreButtonsDataInstaller::RouletteTable>();
    EXPECT_EQ(roulettes->Count(), 3);
}

TEST(ServicesSimpleCurrencyContractor, DoubleToBeautyText) {
    struct Case {
        double number;
        // Expected with at most one decimal. Whole results drop it, so 1000 gives "1k", and 1250,
        // halfway between 1.2 and 1.3, gives "1.2k". After T the suffixes are letter pairs from AA
        // at 1e15, one step per thousand; 26 steps later, at 1e93, comes BA. The largest double
        // and infinity both read "max".
        const char* text;
    } cases[] = {{0, "0"},
                 {5, "5"},
                 {99.5, "99.5"},
                 {999, "999"},
                 {1000, "1k"},
                 {1500, "1.5k"},
                 {1250, "1.2k"},
                 {1350, "1.4k"},
                 {150000, "150k"},
                 {1500000, "1.5M"},
                 {2.5e9, "2.5B"},
                 {7e12, "7T"},
                 {1.5e15, "1.5AA"},
                 {2e18, "2AB"},
                 {3e93, "3BA"},
                 {-1500, "-1.5k"},
                 {-7, "-7"},
                 {std::numeric_limits<double>::max(), "max"},
                 {std::numeric_limits<double>::infinity(), "max"},
                 {std::nan(""), "NaN"}};
    for (const Case& c : cases)
        EXPECT_EQ(SimpleCurrencyContractor::DoubleToBeautyText(c.number, 1), c.text) << c.number;
    EXPECT_EQ(SimpleCurrencyContractor::DoubleToBeautyText(1234567, 2), "1.23M");
    // A negative number of decimals acts as zero.
    EXPECT_EQ(SimpleCurrencyContractor::DoubleToBeautyText(1234567, -3), "1M");
}

}  // namespace
}  // namespace Brawnex::Currency
