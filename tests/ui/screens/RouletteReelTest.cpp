// The roulette reel: the strip it builds around a drawn reward (seeded), its
// run to a stop near the arrow for one, two and four loops in both pair
// orders, and the circular list it runs on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/economy/EconomyTypes.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/SkinReward.h"
#include "services/wardrobe/WardrobeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "ui/UiTypes.h"
#include "ui/framework/CircularScrollingList.h"
#include "ui/screens/roulette/RouletteRewardIconContainerControl.h"

namespace Brawnex::UI {
namespace {

using Currency::CurrencyType;
using Roulette::CurrencyReward;
using Roulette::RouletteRewardType;
using Roulette::RouletteType;
using Roulette::SkinReward;
using Reward = std::shared_ptr<Roulette::RouletteReward>;
using Reel = RouletteRewardIconContainerControl;

// Builds a reel with real list, arrow and wardrobe objects and checks it frame by frame. The
// fixture wires the reel once; a test then makes rewards, packs them into batches, calls
// RefreshRouletteSkinContainer and reads the icons back as short text, or runs frames until the
// reel reports its stop. The strip's order comes from engine::Random, so tests that depend on one
// order set the seed before the refresh. Sounds go to a stub that drops them, since no test here
// looks at them. The last test drives the circular list alone, without a refresh.
class SilentSounds final : public Reel::UiSoundManager {
public:
    void Initialize(engine::AudioSource*, engine::AudioSource*,
                    const Audio::AudioLibrary::Library&) override {}
    void PlaySound(Audio::SoundType, bool) override {}
    void StopSound(Audio::SoundType, bool) override {}
    void StopAllSounds() override {}
};

// The type defaults to coins, so a call names it just where the currency matters, as in the test
// that pits 50 gems against 50 coins.
Reward Coins(int amount, RouletteRewardType rarity, CurrencyType type = CurrencyType::Coins) {
    auto r = std::make_shared<CurrencyReward>();
    r->SetCurrencyType(type);
    r->SetCurrencyValue(amount);
    r->SetRouletteRewardType(rarity);
    return r;
}

// Returns the concrete type rather than Reward so that a test can still call SetGeneratedSkinData
// on the result. Without that call the reward names a group and its exclusions but no chosen skin.
std::shared_ptr<SkinReward> SkinGroup(const std::string& group, RouletteRewardType rarity,
                                      std::vector<std::string> excluded = {}) {
    auto r = std::make_shared<SkinReward>(group);
    r->SetRouletteRewardType(rarity);
    r->SetExcludeSkinsData(std::move(excluded));
    return r;
}

// Gives a reward a comparable name: a skin goes by its generated skin, not its group, and a
// currency by its amount alone, so 50 gems also read "coins:50". A null pointer fails both casts
// and gives "?".
std::string Describe(const Roulette::RouletteReward* r) {
    if (auto* s = dynamic_cast<const SkinReward*>(r)) return "skin:" + s->GeneratedSkinData().skinName;
    if (auto* c = dynamic_cast<const CurrencyReward*>(r)) return "coins:" + std::to_string(c->CurrencyValue());
    return "?";
}

Services::Wardrobe::SkinGroupData Group(const std::string& name, std::vector<std::string> skins) {
    Services::Wardrobe::SkinGroupData g;
    g.groupName = name;
    for (auto& s : skins) {
        Services::Wardrobe::SkinData d;
        d.skinName = s;
        g.skins.push_back(d);
    }
    return g;
}

// Holds a complete reel whose sizes give round numbers: icons 180 wide with a gap of 20, so
// neighbours lie 200 apart. Tests change the public settings they care about before they refresh
// the reel.
class RouletteReelTest : public engine::test::EngineFixture {
protected:
    RouletteReelTest() {
        engine::RegisterEngineTypes();
        Services::RegisterEconomyTypes();
        RegisterUiTypes();
        // The order of groups and skins matters: the strip test takes its drawn skin as
        // groups[0].skins[2], which is Boxer.
        groups = {Group("Classic", {"Rookie", "Brawler", "Boxer", "Ninja"}),
                  Group("Pro", {"Knight", "Robot"})};
        settings.defaultSkinGroup = "Classic";
        settings.defaultSkinName = "Rookie";
        wardrobe = std::make_unique<Services::Wardrobe::WardrobeService>(prefs, groups, settings);

        auto* root = engine::GameObject::Create("Reel");
        engine::RectTransform::Require(root);
        auto* strip = engine::GameObject::Create("Icons");
        auto* stripRect = engine::RectTransform::Require(strip);
        strip->transform()->SetParent(root->transform(), false);
        // The pivot is the middle of the left edge, so a change of the strip's width extends it to
        // the right and leaves its left edge in place.
        stripRect->SetPivot({0.0f, 0.5f});
        list = strip->AddComponent<CircularScrollingList>();
        auto* arrowObject = engine::GameObject::Create("Arrow");
        // The stop position on the x axis; DistanceToArrow measures from here, and the motion
        // test's tolerance is one hundredth of this 500.
        arrowObject->transform()->SetPosition({500, 0, 0});
        arrow = arrowObject->AddComponent<RouletteArrow>();
        // The arrow is its own interact point, so pins are measured from the same x as the reward
        // icon.
        arrow->interactPoint = arrowObject->transform();
        arrow->Construct(sounds);

        reel = root->AddComponent<Reel>();
        reel->rewardIconsParent = stripRect;
        reel->scrollingList = list;
        reel->rouletteArrow = arrow;
        reel->currencyRewardIconControllers.Set(CurrencyType::Coins, Template<RouletteCurrencyRewardIconController>("CoinsIcon"));
        reel->currencyRewardIconControllers.Set(CurrencyType::Gems, Template<RouletteCurrencyRewardIconController>("GemsIcon"));
        reel->skinRewardIconControllers.Set("Classic", Template<RouletteSkinRewardIconController>("ClassicIcon"));
        reel->skinRewardIconControllers.Set("Pro", Template<RouletteSkinRewardIconController>("ProIcon"));
        // Shares the Classic icon's rect, so the base size is the same 180 by 180 that Template
        // gives the other icons.
        reel->baseSkinIconTemplate = engine::RectTransform::Of(
            reel->skinRewardIconControllers.Get("Classic")->gameObject());
        reel->offsetBetweenMapIcons = 20.0f;
        // Two of these places go to the reward and its near miss, which leaves up to six for the
        // fill.
        reel->maxElementsCount = 8;
        reel->loopsMax = 2;
        reel->rotationSpeed = 40.0f;
        reel->slowDownRotationSpeed = 12.0f;
        reel->minRotationSpeed = 6.0f;
        reel->stopRotationSpeed = 1.5f;
        // Both services belong to the fixture, so the shared pointers get deleters that do
        // nothing. With the default deleter the wardrobe would be freed twice, and the sounds, a
        // plain member, would be deleted though never allocated with new.
        reel->Construct(engine::Optional<Reel::Wardrobe>(
                            std::shared_ptr<Reel::Wardrobe>(wardrobe.get(), [](auto*) {})),
                        engine::Optional<Reel::UiSoundManager>(
                            std::shared_ptr<Reel::UiSoundManager>(&sounds, [](auto*) {})));
    }

    template <class T>
    engine::Ref<T> Template(const char* name) {
        // Makes an icon template with the parts the reel's settings need: a rect of known size,
        // the controller and a pin as its child. The object is switched off at the end, so the
        // template itself is not an active icon in the scene.
        auto* go = engine::GameObject::Create(name);
        auto* rect = engine::RectTransform::Require(go);
        rect->SetSizeDelta({180, 180});
        auto* icon = go->AddComponent<T>();
        auto* pin = engine::GameObject::Create("Pin");
        pin->transform()->SetParent(go->transform(), false);
        icon->pinTransform = pin->transform();
        go->SetActive(false);
        return icon;
    }

    /// The default batch: coins of three rarities, a Classic group (Rookie
    /// excluded) and a Pro group, in two collections.
    Reel::Batches Batches(std::vector<Reward> first, std::vector<Reward> second) {
        // Files the two lists as collections under the keys 0.7 and 0.3 of one batch, and that
        // batch under Free only. The reward pointers are kept as they are, so a drawn reward
        // passed in here can later be recognised by identity. An empty list still gives a
        // collection, just one with no rewards.
        Roulette::RouletteRewardCollectionBatch batch;
        Roulette::RouletteRewardCollection a, b;
        a.SetRewards(std::move(first));
        b.SetRewards(std::move(second));
        batch.rewardCollections.Set(0.7f, a);
        batch.rewardCollections.Set(0.3f, b);
        Reel::Batches batches;
        batches.Set(RouletteType::Free, batch);
        return batches;
    }

    // Reads the icons in the reel's own order, so the last two entries are the pair when there is
    // a near miss.
    std::vector<std::string> Strip() const {
        std::vector<std::string> out;
        for (const auto& icon : reel->RewardIcons()) out.push_back(Describe(icon->RouletteReward().get()));
        return out;
    }

    /// Runs frames until the reel stops; the frame count, or -1.
    int RunToStop(int maxFrames) {
        // Counts from 1 and checks after the frame has run, so a reel that is already complete
        // gives 1 and any positive result means it stopped.
        for (int i = 1; i <= maxFrames; ++i) {
            RunFrames(1);
            if (reel->IsRotationComplete()) return i;
        }
        return -1;
    }

    // Signed: negative while the reward icon is left of the arrow. Needs a refresh first, because
    // it reads the icon that the refresh chose.
    float DistanceToArrow() const {
        return reel->RewardIcon()->transform()->position().x - arrow->transform()->position().x;
    }

    // The wardrobe is built from prefs, groups and settings, so these three are declared before it
    // and are destroyed after it.
    Tests::FakePreferenceManager prefs;
    std::vector<Services::Wardrobe::SkinGroupData> groups;
    Services::Wardrobe::WardrobeSettings settings;
    std::unique_ptr<Services::Wardrobe::WardrobeService> wardrobe;
    SilentSounds sounds;
    // Plain pointers into objects made with GameObject::Create; the fixture does not delete them
    // itself.
    CircularScrollingList* list = nullptr;
    RouletteArrow* arrow = nullptr;
    Reel* reel = nullptr;
};

TEST_F(RouletteReelTest, TheStripIsAFillOfOtherEntriesFollowedByTheRewardAndANearMissPair) {
    auto classic = SkinGroup("Classic", RouletteRewardType::Uncommon, {"Rookie"});
    auto pro = SkinGroup("Pro", RouletteRewardType::Epic);
    // Twenty seeds vary the candidate, the fill's order and the pair's order; the checks below
    // have to hold whatever comes out.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // The drawn reward: the Classic group's Boxer, as the skin handler sets it.
        auto drawn = SkinGroup("Classic", RouletteRewardType::Uncommon, {"Rookie"});
        // The drawn reward is a separate object from the batch's Classic entry, so Boxer has to be
        // kept out of the fill by its skin and not by pointer.
        drawn->SetGeneratedSkinData(groups[0].skins[2]);
        auto batches = Batches({Coins(100, RouletteRewardType::Common), Coins(300, RouletteRewardType::Rare)},
                               {classic, pro});
        // The type passed is None while the batch is filed under Free; the full strip is expected
        // all the same.
        reel->RefreshRouletteSkinContainer(RouletteType::None, drawn, batches);
        const auto strip = Strip();
        SCOPED_TRACE(::testing::PrintToString(strip));
        // Eligible fill: coins 100, coins 300, Brawler, Ninja, Knight, Robot less the candidate.
        ASSERT_EQ(strip.size(), 7u);  // min(8 - 2, 5) + the pair
        const auto* candidate = reel->IntrigueEffectCandidateReward().get();
        ASSERT_NE(candidate, nullptr);
        // Another rarity than the drawn Uncommon rules out Brawler and Ninja, so the candidate is
        // 100 or 300 coins, Knight or Robot. Taking it from the six eligible entries leaves the
        // five of the fill.
        EXPECT_NE(candidate->RouletteRewardType(), RouletteRewardType::Uncommon);
        const std::string c = Describe(candidate);
        // The size check above stops the test early on a wrong strip, so stepping back two from
        // the end is valid here.
        std::set<std::string> fill(strip.begin(), strip.end() - 2);
        EXPECT_EQ(fill.size(), 5u) << "fill entries are distinct";
        for (const char* banned : {"skin:Boxer", "skin:Rookie"}) EXPECT_EQ(fill.count(banned), 0u);
        EXPECT_EQ(fill.count(c), 0u);
        const std::vector<std::string> pair(strip.end() - 2, strip.end());
        EXPECT_TRUE((pair == std::vector<std::string>{c, "skin:Boxer"}) ||
                    (pair == std::vector<std::string>{"skin:Boxer", c}));
        // The observable reward is whichever of the pair comes last, be it the drawn one or the
        // near miss, while the reward icon stays with Boxer in both orders.
        EXPECT_EQ(Describe(reel->ObservableReward().get()), pair[1]);
        EXPECT_EQ(Describe(reel->RewardIcon()->RouletteReward().get()), "skin:Boxer");
        EXPECT_EQ(Describe(reel->ObservableRewardIcon()->RouletteReward().get()), pair[1]);
    }
}

TEST_F(RouletteReelTest, AtMostTwoElementsGiveThePairAloneInAContainerSizedForThree) {
    // The fill gets max - 2 places, which is 0, -1, -2 and -5 here; a count below zero has to act
    // as zero, and the pair is shown even when max is less than two.
    for (int max : {2, 1, 0, -3}) {
        reel->maxElementsCount = max;
        auto drawn = Coins(300, RouletteRewardType::Rare);
        reel->RefreshRouletteSkinContainer(
            RouletteType::Free, drawn,
            Batches({Coins(100, RouletteRewardType::Common), drawn, Coins(5, RouletteRewardType::Epic)}, {}));
        EXPECT_EQ(Strip().size(), 2u) << max;
        // Three icons and three gaps: 540 + 60 = 600, although just two icons are on the strip.
        EXPECT_FLOAT_EQ(reel->rewardIconsParent->rect().width, 180.0f * 3 + 3 * 20.0f);
    }
}

TEST_F(RouletteReelTest, CurrencyRewardsMatchByAmountSoTheLastPairIconTakesBothRoles) {
    // Every other entry is 50 of some currency: the candidate is too.
    auto drawn = Coins(50, RouletteRewardType::Rare);
    // No seed is set because the result does not depend on the pair's order: both icons hold 50,
    // so the later match wins the reward role, and the last icon is the observable one anyway.
    reel->RefreshRouletteSkinContainer(
        RouletteType::Free, drawn,
        Batches({drawn, Coins(50, RouletteRewardType::Common, CurrencyType::Gems)}, {}));
    ASSERT_EQ(reel->RewardIcons().size(), 2u);
    RouletteRewardIconController* last = reel->RewardIcons().back().get();
    EXPECT_EQ(reel->RewardIcon(), last);
    EXPECT_EQ(reel->ObservableRewardIcon(), last);
}

TEST_F(RouletteReelTest, ABatchOfOneRarityGivesNoNearMissAndStillStops) {
    auto drawn = Coins(100, RouletteRewardType::Common);
    reel->RefreshRouletteSkinContainer(
        RouletteType::Free, drawn, Batches({drawn, Coins(200, RouletteRewardType::Common)}, {}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "The roulette rewards hold no reward of another rarity than the "
                               "drawn one; the reel shows no near miss."));
    EXPECT_EQ(reel->IntrigueEffectCandidateReward(), nullptr);
    // With no candidate the pair shrinks to the reward alone, behind a fill of the one other
    // entry, so the order is fixed without a seed.
    EXPECT_EQ(Strip(), (std::vector<std::string>{"coins:200", "coins:100"}));
    EXPECT_GT(RunToStop(5000), 0);
}

// One run of the motion test: the least number of loops, the seed that settles the pair's order,
// and the x part of the pin offset for the near-miss effect.
struct MotionCase {
    int loopsMax;
    uint32_t seed;
    float pinOffset;
};

class RouletteReelMotion : public RouletteReelTest,
                           public ::testing::WithParamInterface<MotionCase> {};

TEST_P(RouletteReelMotion, RunsItsLoopsAndStopsOnTheRewardThenCompletesThreeSecondsLater) {
    const MotionCase c = GetParam();
    // Has to come before the refresh, which uses up the random numbers that decide the strip.
    engine::Random::InitState(c.seed);
    reel->loopsMax = c.loopsMax;
    reel->intrigueEffectPinOffset = {c.pinOffset, 0.0f};
    auto drawn = Coins(300, RouletteRewardType::Rare);
    reel->RefreshRouletteSkinContainer(
        RouletteType::Free, drawn,
        Batches({Coins(100, RouletteRewardType::Common), drawn, Coins(5, RouletteRewardType::Epic),
                 Coins(40, RouletteRewardType::Uncommon)},
                {SkinGroup("Classic", RouletteRewardType::Uncommon), SkinGroup("Pro", RouletteRewardType::Legendary)}));
    int completions = 0;
    reel->OnCompleteRouletteSpin().Subscribe([&] { ++completions; });
    const int frames = RunToStop(6000);
    ASSERT_GT(frames, 0) << "never stopped";
    EXPECT_GE(reel->Loops(), c.loopsMax);
    // Allows 5.001 units either way. Neighbouring icons are 200 apart, so a stop on the wrong one
    // cannot pass.
    EXPECT_LE(std::abs(DistanceToArrow()), 0.01f * 500.0f + 1e-3f);
    // With frames of 0.02 s this is about 145 frames, just short of three seconds after the stop;
    // the next ten or so carry the clock to about 3.1 s, past the moment of completion.
    RunFrames(static_cast<int>(2.9f / kFrame));
    EXPECT_EQ(completions, 0);
    RunFrames(static_cast<int>(0.2f / kFrame));
    EXPECT_EQ(completions, 1);
    // Stopped: nothing moves any more.
    const float x = reel->RewardIcon()->transform()->position().x;
    RunFrames(10);
    EXPECT_FLOAT_EQ(reel->RewardIcon()->transform()->position().x, x);
}

// Seeds 1 and 2 give the two pair orders (checked below).
INSTANTIATE_TEST_SUITE_P(LoopsAndPairOrders, RouletteReelMotion,
                         ::testing::Values(MotionCase{1, 1, 0}, MotionCase{1, 2, 0},
                                           MotionCase{2, 1, 30}, MotionCase{2, 2, 30},
                                           MotionCase{4, 1, 0}, MotionCase{4, 2, 30}));

TEST_F(RouletteReelTest, TheTwoSeedsOfTheMotionCasesGiveBothPairOrders) {
    // Collects true when the reward is last and false when the near miss is, so a size of two
    // means both orders were seen.
    std::set<bool> rewardSecond;
    for (uint32_t seed : {1u, 2u}) {
        engine::Random::InitState(seed);
        auto drawn = Coins(300, RouletteRewardType::Rare);
        // The rewards and their order must stay the same as in the motion test; with another batch
        // the seeds could give other orders, and this check would say nothing about those cases.
        reel->RefreshRouletteSkinContainer(
            RouletteType::Free, drawn,
            Batches({Coins(100, RouletteRewardType::Common), drawn, Coins(5, RouletteRewardType::Epic),
                     Coins(40, RouletteRewardType::Uncommon)},
                    {SkinGroup("Classic", RouletteRewardType::Uncommon),
                     SkinGroup("Pro", RouletteRewardType::Legendary)}));
        // Compares pointers: drawn is the very object in the batch, so equality means the reward
        // itself is last.
        rewardSecond.insert(reel->ObservableReward() == drawn);
    }
    EXPECT_EQ(rewardSecond.size(), 2u);
}

TEST_F(RouletteReelTest, TheCircularListWrapsBoxesLeavingOneEndToTheOther) {
    std::vector<engine::RectTransform*> boxes;
    for (int i = 0; i < 4; ++i) {
        auto* go = engine::GameObject::Create("Box");
        boxes.push_back(engine::RectTransform::Require(go));
        list->AddBox(boxes.back());
    }
    // Set before Initialize, which spaces the boxes by it. Four boxes at 100 make a span of 400,
    // the distance a box jumps when it wraps.
    list->boxDistance = 100.0f;
    list->Initialize();
    auto xs = [&] {
        std::vector<float> out;
        for (auto* b : boxes) out.push_back(b->anchoredPosition().x);
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{0, 100, 200, 300}));
    list->Move(-150.0f);  // box 0 to -150, past -100: re-enters at 250
    EXPECT_EQ(xs(), (std::vector<float>{250, -50, 50, 150}));
    // A box may need several spans in one move: box 0 goes from 250 to 1250 and comes back by
    // three spans to 50, box 1 from -50 to 950 and back by two to 150.
    list->Move(+1000.0f);  // two and a half spans
    EXPECT_EQ(xs(), (std::vector<float>{50, 150, 250, -50}));
}

}  // namespace
}  // namespace Brawnex::UI
