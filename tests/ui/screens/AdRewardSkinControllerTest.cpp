// The free ad-reward skin offer's life cycle on the real wardrobe and
// wall-clock timers: availability by battles fought, the draw among the
// locked skins of the configured groups, seen (the cooldown starts), taken
// (the skin opened, the offer gone), a restart while the cooldown runs (the
// same skin again), and the renewal with a new skin once it is over.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/calendar/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/time/RealtimeService.h"
#include "services/time/RealtimeTimerData.h"
#include "services/time/RealtimeTimersControl.h"
#include "services/time/TimeTypes.h"
#include "services/wardrobe/WardrobeService.h"
#include "services/wardrobe/WardrobeTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/services/FakeStatisticsService.h"
#include "ui/UiTypes.h"
#include "ui/screens/main_menu/AdRewardSkinController.h"

namespace Brawnex::UI {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Services::Wardrobe::SkinData;
using Services::Wardrobe::SkinGroupData;
using Services::Wardrobe::WardrobeService;

Services::Wardrobe::SkinGroupData Group(std::string name, std::vector<std::string> skins) {
    SkinGroupData group{std::move(name), {}};
    for (auto& skinName : skins) {
        SkinData skin;
        skin.skinName = std::move(skinName);
        skin.skinAvatar = "Portraits/" + skin.skinName;
        group.skins.push_back(std::move(skin));
    }
    return group;
}

class AdRewardSkinControllerTest : public engine::test::EngineFixture {
protected:
    AdRewardSkinControllerTest() {
        Services::RegisterTimeTypes();
        Services::Wardrobe::RegisterWardrobeTypes();
        RegisterUiTypes();
        DateTime::SetClockForTests([this] { return now; });
        engine::PlayerPrefs::UseStore(nullptr);
        catalogue = {Group("Basic", {"Rookie", "Ninja", "Pirate"}), Group("Vip", {"King"})};
        settings.minimalFightCount = 5;
        settings.accessibleSkinGroups = {"Basic"};
        timersTable.Add("ad_reward_skin_timer", Services::RealtimeTimerData{24});
        statistics.data.totalWins = 3;
        statistics.data.totalLoses = 2;
        Start();
    }
    ~AdRewardSkinControllerTest() override {
        controller.reset();
        timers.reset();
        DateTime::ResetClock();
    }

    /// A start of the game: the wardrobe, the timers and the offer made anew
    /// from what is saved, then the offer's start-up check.
    void Start() {
        controller.reset();
        timers.reset();
        wardrobe = std::make_unique<WardrobeService>(
            prefs, catalogue, Services::Wardrobe::WardrobeSettings{"Basic", "Rookie"});
        if (!realtime)
            realtime = engine::GameObject::Create("Realtime")->AddComponent<Services::RealtimeService>();
        timers = std::make_unique<Services::RealtimeTimersControl>(*realtime, timersTable);
        controller = std::make_unique<AdRewardSkinController>(statistics, *wardrobe, settings,
                                                              *timers, prefs);
        RunFrames(2);
    }
    std::string Offered() { return controller->TakenSkinData().skinName; }

    DateTime now = DateTime::FromParts(2026, 5, 1, 12, 0, 0, 0);
    Tests::FakePreferenceManager prefs;
    Tests::FakeStatisticsService statistics;
    std::vector<SkinGroupData> catalogue;
    Services::Wardrobe::AdRewardSkinData settings;
    Services::RealtimeTimersData timersTable;
    Services::RealtimeService* realtime = nullptr;
    std::unique_ptr<WardrobeService> wardrobe;
    std::unique_ptr<Services::RealtimeTimersControl> timers;
    std::unique_ptr<AdRewardSkinController> controller;
};

TEST_F(AdRewardSkinControllerTest, TheOfferLivesThroughSeenTakenARestartAndItsRenewal) {
    ASSERT_TRUE(controller->IsAdSkinRewardAccess()) << "five battles fought";
    const std::string first = Offered();
    EXPECT_TRUE(first == "Ninja" || first == "Pirate") << first;  // locked skins of Basic only
    EXPECT_TRUE(controller->ProgressData().isSkinLoaded);

    // Seen: the cooldown starts. A restart while it runs offers the same skin,
    // and the popup may be seen once more.
    controller->SetRewardSaw();
    EXPECT_TRUE(timers->IsTimerActive("ad_reward_skin_timer"));
    now = now + TimeSpan::FromHours(2);
    Start();
    EXPECT_EQ(Offered(), first);
    EXPECT_FALSE(controller->IsRewardSaw());
    EXPECT_TRUE(controller->IsAdSkinRewardAccess());

    // Taken: the skin is opened and the offer is gone until the cooldown ends.
    controller->SetRewardSaw();
    controller->SetRewardGet();
    EXPECT_TRUE(wardrobe->IsSkinOpened("Basic", first));
    EXPECT_FALSE(controller->IsAdSkinRewardAccess());
    now = now + TimeSpan::FromHours(1);
    Start();
    EXPECT_FALSE(controller->IsAdSkinRewardAccess());

    // Over: renewed with the other locked skin.
    now = now + TimeSpan::FromHours(22);
    Start();
    RunFrames(2);
    ASSERT_TRUE(controller->IsAdSkinRewardAccess());
    const std::string second = Offered();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == "Ninja" || second == "Pirate") << second;
}

TEST_F(AdRewardSkinControllerTest, TooFewBattlesOrNoLockedSkinLeaveTheOfferOff) {
    statistics.data.totalLoses = 1;  // four battles
    EXPECT_FALSE(controller->IsAdSkinRewardAccess());
    statistics.data.totalLoses = 2;
    EXPECT_TRUE(controller->IsAdSkinRewardAccess());

    for (const char* skin : {"Ninja", "Pirate"}) {
        wardrobe->SetSkinStatusUnlock("Basic", skin);
        wardrobe->SetSkinStatusOpen("Basic", skin);
    }
    Start();
    EXPECT_FALSE(controller->IsAdSkinRewardAccess());
    EXPECT_EQ(controller->TakenSkinData().skinName, "");
    EXPECT_TRUE(controller->ProgressData().isSkinLoaded);
}

TEST_F(AdRewardSkinControllerTest, ASkinOpenedAnotherWayIsReplacedAtTheNextRead) {
    const std::string first = Offered();
    wardrobe->SetSkinStatusUnlock("Basic", first);
    wardrobe->SetSkinStatusOpen("Basic", first);  // e.g. from the roulette
    const std::string second = Offered();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.empty());
}

}  // namespace
}  // namespace Brawnex::UI
