// Roulette rewards: the two weighted draws (seeded), the currency and skin
// handlers with their payback, the bounded skin draw, and the shipped reward
// tables spun through the container against the shipped wardrobe.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "services/economy/CurrencyService.h"
#include "services/roulette/CurrencyRouletteRewardHandler.h"
#include "services/roulette/RouletteRewardGenerationController.h"
#include "services/roulette/RouletteScriptableInstaller.h"
#include "services/roulette/SkinRouletteRewardHandler.h"
#include "services/wardrobe/WardrobeService.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Roulette {
namespace {

using Currency::CurrencyType;
using Services::Wardrobe::SkinData;
using Services::Wardrobe::SkinGroupData;
using Services::Wardrobe::WardrobeService;
using Services::Wardrobe::WardrobeSettings;

// Builds small reward tables and skin catalogues, spins them and passes rewards to their handlers.
// A spin draws twice: first a collection by its weight in the batch, then a reward by its
// probability inside that collection. Spinning only picks a reward; a handler grants it
// afterwards, by adding currency or by opening a skin, with a payback when the skin is already
// owned. Currency and wardrobe work on the same fake store of the fixture. The last test runs this
// path on the shipped tables, with the container connecting the parts.
std::shared_ptr<CurrencyReward> Coins(int value, float probability) {
    auto reward = std::make_shared<CurrencyReward>();
    reward->SetCurrencyType(CurrencyType::Coins);
    reward->SetCurrencyValue(value);
    reward->SetProbability(probability);
    return reward;
}

// The payback is 15 gems, so the balance tells how many paybacks were given: 150 after ten, 45
// after three. These rewards go straight to the handler, so their probability does not enter a
// draw.
std::shared_ptr<SkinReward> Skins(std::string group, std::vector<std::string> excluded = {}) {
    auto reward = std::make_shared<SkinReward>(std::move(group));
    reward->SetExcludeSkinsData(std::move(excluded));
    reward->SetProbability(1.0f);
    reward->SetCurrencyPaybackType(CurrencyType::Gems);
    reward->SetCurrencyPaybackValue(15);
    return reward;
}

RouletteRewardCollection Collection(std::vector<std::shared_ptr<RouletteReward>> rewards) {
    RouletteRewardCollection collection;
    collection.SetRewards(std::move(rewards));
    return collection;
}

SkinGroupData Group(std::string name, std::vector<std::string> skins) {
    SkinGroupData group{std::move(name), {}};
    // The loop variable hides the parameter of the same name, whose value has already been moved
    // into the group.
    for (auto& name : skins) {
        SkinData skin;
        skin.skinName = std::move(name);
        group.skins.push_back(std::move(skin));
    }
    return group;
}

class RouletteTest : public engine::test::EngineFixture {
protected:
    RouletteTest() { RegisterGameTypes(); }

    /// A roulette of one kind whose batch holds the given (weight, collection) entries.
    RouletteRewardGenerationController& Roulette(
        RouletteType type, std::vector<std::pair<float, RouletteRewardCollection>> entries) {
        RouletteRewardCollectionBatch batch;
        for (auto& [weight, collection] : entries)
            batch.rewardCollections.list.emplace_back(weight, collection);
        // The list was filled in code and not by loading an asset, so the step that follows
        // loading is called by hand, before the batch goes into the table.
        batch.rewardCollections.OnAfterDeserialize();
        auto table = std::make_shared<RouletteScriptableInstaller::RewardDictionary>();
        table->Add(type, batch);
        // A second call replaces the controller, which ends the life of the one returned before.
        controller = std::make_unique<RouletteRewardGenerationController>(table);
        return *controller;
    }

    WardrobeService& Wardrobe(std::vector<SkinGroupData> catalogue) {
        // The settings name the skin Rookie of the group Basic, so the catalogues in these tests
        // include that group.
        wardrobe = std::make_unique<WardrobeService>(prefs, catalogue,
                                                     WardrobeSettings{"Basic", "Rookie"});
        return *wardrobe;
    }

    // Declared first because currency is constructed from it. Members are destroyed in reverse
    // order, so the store also outlives the wardrobe.
    Tests::FakePreferenceManager prefs;
    Currency::CurrencyService currency{prefs};
    std::unique_ptr<WardrobeService> wardrobe;
    std::unique_ptr<RouletteRewardGenerationController> controller;
};

TEST_F(RouletteTest, DrawsCollectionsAndRewardsByTheirWeights) {
    auto a = Coins(1, 0.2f), b = Coins(2, 0.8f), c = Coins(3, 1.0f);
    auto& roulette =
        Roulette(RouletteType::Free, {{3.0f, Collection({a, b})}, {1.0f, Collection({c})}});
    // Counted by address, which works because a spin returns the authored object itself and not a
    // copy.
    std::map<const RouletteReward*, int> counts;
    constexpr int kSpins = 4000;
    for (int i = 0; i < kSpins; ++i) ++counts[roulette.GenerateReward(RouletteType::Free).get()];
    // 3:1 between the collections, then 0.2:0.8 inside the first.
    EXPECT_NEAR(counts[c.get()] / double(kSpins), 0.25, 0.025);
    // The expected shares are 0.25 for c, 0.15 for a and 0.60 for b. The widest standard
    // deviation, that of b, is sqrt(0.6 * 0.4 / 4000), about 0.008, so the margin of 0.025 is
    // about three of them.
    EXPECT_NEAR(counts[a.get()] / double(kSpins), 0.75 * 0.2, 0.025);
    EXPECT_NEAR(counts[b.get()] / double(kSpins), 0.75 * 0.8, 0.025);
    // A spin without a reward would be counted under the null pointer and add a fourth key.
    EXPECT_EQ(counts.size(), 3u);  // never none
}

TEST_F(RouletteTest, ASingleCollectionAndRewardAlwaysYieldTheAuthoredObject) {
    auto only = Coins(50, 0.4f);
    // Neither weight is 1, but weights are relative to their sum: a sole entry with 0.5 or 0.4
    // still wins each draw.
    auto& roulette = Roulette(RouletteType::Rare, {{0.5f, Collection({only})}});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(roulette.GenerateReward(RouletteType::Rare), only);
}

TEST_F(RouletteTest, MissingOrEmptyTablesGiveNoReward) {
    // Two ways to get nothing from one table: Rare has no entry, and Free has a collection whose
    // single reward can't be drawn.
    auto& roulette = Roulette(RouletteType::Free, {{1.0f, Collection({Coins(5, 0.0f)})}});
    EXPECT_EQ(roulette.GenerateReward(RouletteType::Rare), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "RouletteType <b>Rare</b> does not exists!"));
    // The only reward weighs 0: the pool refuses it and the spin gives none.
    EXPECT_EQ(roulette.GenerateReward(RouletteType::Free), nullptr);

    // The third way is an entry whose batch holds no collection, which has its own message. The
    // earlier controller is gone after this call, so roulette must not be used any more.
    auto& empty = Roulette(RouletteType::Common, {});
    EXPECT_EQ(empty.GenerateReward(RouletteType::Common), nullptr);
    EXPECT_TRUE(log().Contains(
        engine::LogLevel::Error,
        "RouletteType <b>Common</b> has no reward collection with a weight above 0!"));
}

TEST_F(RouletteTest, CurrencyRewardAddsItsAmount) {
    auto reward = Coins(250, 1.0f);
    CurrencyRouletteRewardHandler(currency).HandleReward(*reward);
    EXPECT_EQ(currency.GetCurrencyValue(CurrencyType::Coins), 250.0f);
}

TEST_F(RouletteTest, SkinRewardOpensADrawableSkinOrPaysBackAnOwnedOne) {
    auto& wardrobe = Wardrobe({Group("Basic", {"Rookie"}), Group("Pair", {"Hat", "Cap"})});
    SkinRouletteRewardHandler handler(wardrobe, currency);

    // Hat is excluded: every draw gives Cap; the first opens it, later ones pay back.
    auto reward = Skins("Pair", {"Hat"});
    handler.HandleReward(*reward);
    EXPECT_EQ(reward->GeneratedSkinData().skinName, "Cap");
    EXPECT_FALSE(reward->IsDuplicate());
    EXPECT_TRUE(wardrobe.IsSkinOpened("Pair", "Cap"));
    EXPECT_EQ(currency.GetCurrencyValue(CurrencyType::Gems), 0.0f);

    // Taken after the first draw opened Cap, so the comparison below shows that ten paybacks do
    // not write the wardrobe again.
    const int saves = prefs.SaveCount("Brawnex.Services.Wardrobe.WardrobeServiceSD");
    for (int i = 0; i < 10; ++i) {
        // The same reward object is handled each time, so the drawn skin and the duplicate flag
        // must be set anew: the flag was false after the first draw and is true from here on.
        handler.HandleReward(*reward);
        EXPECT_EQ(reward->GeneratedSkinData().skinName, "Cap");
        EXPECT_TRUE(reward->IsDuplicate());
    }
    EXPECT_FALSE(wardrobe.IsSkinOpened("Pair", "Hat"));
    EXPECT_EQ(prefs.SaveCount("Brawnex.Services.Wardrobe.WardrobeServiceSD"), saves);
    EXPECT_EQ(currency.GetCurrencyValue(CurrencyType::Gems), 150.0f);
}

TEST_F(RouletteTest, SkinDrawWithNothingDrawableEndsWithThePayback) {
    auto& wardrobe =
        Wardrobe({Group("Basic", {"Rookie"}), Group("Pair", {"Hat", "Cap"}), Group("Empty", {})});
    SkinRouletteRewardHandler handler(wardrobe, currency);
    // Three ways to have nothing to draw: both skins excluded, a group without skins, and a group
    // that the catalogue lacks.
    for (auto reward : {Skins("Pair", {"Hat", "Cap"}), Skins("Empty"), Skins("Unknown")}) {
        // Cleared for each reward, so that the check below sees just the messages of this one.
        log().Clear();
        handler.HandleReward(*reward);  // returns: the unbounded draw would spin forever
        // The flag is also set when no skin was drawn; the empty name is what tells this from a
        // skin that is already owned.
        EXPECT_TRUE(reward->IsDuplicate());
        EXPECT_TRUE(reward->GeneratedSkinData().skinName.empty());
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                                   "Skin group <b>" + reward->SkinGroup() +
                                       "</b> has no skin to draw; the payback is given instead!"));
    }
    EXPECT_FALSE(wardrobe.IsSkinOpened("Pair", "Hat"));
    EXPECT_FALSE(wardrobe.IsSkinOpened("Pair", "Cap"));
    EXPECT_EQ(currency.GetCurrencyValue(CurrencyType::Gems), 45.0f);
}

// The shipped tables through the installer's bindings: every roulette spins
// to a reward that its handler grants, with no error, against the shipped
// wardrobe.
TEST_F(RouletteTest, ShippedTablesSpinAndGrant) {
    auto installer = engine::Assets::Load<RouletteScriptableInstaller>();
    auto wardrobeSettings =
        engine::Assets::Load<Services::Wardrobe::WardrobeServiceScriptableInstaller>();
    ASSERT_TRUE(installer && wardrobeSettings);

    auto container = std::make_shared<engine::DiContainer>();
    // The fixture owns the store and the currency service. The empty deleters keep the container
    // from deleting members that it was merely lent.
    container->Bind<Services::IPreferenceManager>().FromInstance(
        std::shared_ptr<Services::IPreferenceManager>(&prefs, [](auto*) {}));
    container->Bind<Currency::ICurrencyService>().FromInstance(
        std::shared_ptr<Currency::ICurrencyService>(&currency, [](auto*) {}));
    container->InstallInstance(*wardrobeSettings);
    // A single wardrobe serves all 900 spins, so a skin opened once stays open and a later draw of
    // it turns into a payback.
    container->BindInterfacesTo<WardrobeService>().AsSingle();
    container->InstallInstance(*installer);

    auto generator = container->Resolve<IRouletteRewardGenerationController>();
    auto currencyHandler = container->Resolve<IRouletteRewardHandler<CurrencyReward>>();
    auto skinHandler = container->Resolve<IRouletteRewardHandler<SkinReward>>();
    std::map<RouletteType, int> skinsGiven;
    for (RouletteType type : {RouletteType::Free, RouletteType::Common, RouletteType::Rare}) {
        for (int i = 0; i < 300; ++i) {
            std::shared_ptr<RouletteReward> reward = generator->GenerateReward(type);
            ASSERT_NE(reward, nullptr);
            EXPECT_NE(reward->RouletteRewardType(), RouletteRewardType::None);
            // The handler is chosen by the actual class of the reward, and a class that neither
            // cast accepts fails the test.
            if (auto* coins = dynamic_cast<CurrencyReward*>(reward.get())) {
                EXPECT_GT(coins->CurrencyValue(), 0);
                currencyHandler->HandleReward(*coins);
            } else if (auto* skin = dynamic_cast<SkinReward*>(reward.get())) {
                skinHandler->HandleReward(*skin);
                // This holds for duplicates too. An empty name would mean that a shipped group had
                // nothing to draw.
                EXPECT_FALSE(skin->GeneratedSkinData().skinName.empty());
                if (!skin->IsDuplicate()) ++skinsGiven[type];
            } else {
                ADD_FAILURE() << "a reward of no handled class";
            }
        }
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_GT(skinsGiven[RouletteType::Free], 0);
    // Rare is spun last against the same wardrobe, so this also needs a skin that the Free and
    // Common spins left closed.
    EXPECT_GT(skinsGiven[RouletteType::Rare], 0);
    EXPECT_GT(currency.GetCurrencyValue(CurrencyType::Coins), 0.0f);
}

}  // namespace
}  // namespace Brawnex::Roulette
