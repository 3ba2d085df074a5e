// The ad banner part's polling: every frame until a banner is ready, one show,
// a retry a frame after each failed show while the part is enabled, stopped
// by a success, a disabled part or the window's hide; restarted at battle
// ready and end. And the tutorial text lookup.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/di/Optional.h"
#include "services/battle/BattleContext.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ads/RecordingAdsService.h"
#include "tests/support/fighters/NullBattleService.h"
#include "ui/framework/AdBannerCanvasWindowElement.h"
#include "ui/framework/AdBannerCanvasWindowElementController.h"
#include "ui/framework/TutorialCanvasWindowElementController.h"

namespace Brawnex::UI {
namespace {

using Services::Ads::AdType;

class AdBannerTest : public engine::test::EngineFixture {
protected:
    AdBannerTest() {
        controller.Construct(engine::Optional<Services::Ads::IAdsService>(ads), {});
        auto* go = engine::GameObject::Create("Banner");
        part = go->AddComponent<AdBannerCanvasWindowElement>();
        part->Construct(engine::Optional<IBattleService>(battle), controller);
        ads->ready[AdType::InterstitialBanner] = false;
    }
    int Shows() const { return ads->CountOf(AdType::InterstitialBanner); }

    std::shared_ptr<Tests::RecordingAdsService> ads = std::make_shared<Tests::RecordingAdsService>();
    std::shared_ptr<Characters::test::NullBattleService> battle =
        std::make_shared<Characters::test::NullBattleService>();
    AdBannerCanvasWindowElementController controller;
    AdBannerCanvasWindowElement* part = nullptr;
    BattleContext context;
};

TEST_F(AdBannerTest, ItPollsUntilABannerIsReadyAndAShownOneEndsThePolling) {
    part->OnCanvasWindowShowBegin();
    RunFrames(5);
    EXPECT_TRUE(part->IsPolling());
    EXPECT_EQ(Shows(), 0);
    ads->ready[AdType::InterstitialBanner] = true;
    RunFrames(1);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(part->WasAdShown());
    EXPECT_TRUE(controller.WasAdBannerShownSuccess());
    EXPECT_FALSE(part->IsPolling());
    RunFrames(5);
    EXPECT_EQ(Shows(), 1);
    // Battle ready and battle end ask again.
    battle->OnBattleReady().Invoke(context);
    EXPECT_EQ(Shows(), 2);
    battle->OnBattleEnd().Invoke(context, BattleResult::Defeat, BattleEndReason::Victory);
    EXPECT_EQ(Shows(), 3);
}

TEST_F(AdBannerTest, AFailedShowRetriesAFrameLaterUntilThePartIsDisabledOrTheWindowHides) {
    ads->ready[AdType::InterstitialBanner] = true;
    ads->accept = false;  // ready, but no provider shows it
    part->OnCanvasWindowShowBegin();
    EXPECT_EQ(Shows(), 1);
    RunFrames(3);
    EXPECT_EQ(Shows(), 4) << "one attempt a frame";
    EXPECT_FALSE(controller.WasAdBannerShownSuccess());
    part->OnCanvasWindowHideBegin();
    EXPECT_FALSE(part->IsPolling());
    RunFrames(3);
    EXPECT_EQ(Shows(), 4);

    // A failure while the part is disabled: no retry.
    part->OnCanvasWindowShowBegin();
    EXPECT_EQ(Shows(), 5);
    part->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(Shows(), 6);
    EXPECT_FALSE(part->IsPolling());
}

TEST_F(AdBannerTest, AnInactivePartIgnoresTheBattle) {
    ads->ready[AdType::InterstitialBanner] = true;
    part->gameObject()->SetActive(false);
    battle->OnBattleReady().Invoke(context);
    battle->OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::Victory);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(AdBannerTest, TheTutorialTextOfAKeyAndOfNoKey) {
    TutorialCanvasWindowElementController texts;
    std::string message = "stale";
    EXPECT_FALSE(texts.GetTutorialMessage("", message));
    EXPECT_EQ(message, "");
    EXPECT_TRUE(texts.GetTutorialMessage("MainMenu/Health", message));
}

}  // namespace
}  // namespace Brawnex::UI
