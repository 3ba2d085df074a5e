// The idle-menu interstitial: one request after the idle time, restarted by
// screen presses, none from battle ready to battle end, the next request an
// idle time after the service held one back (cooldown), and stopped when a
// show is refused; and the ticket-or-ad button's look following the Tickets
// balance.

#include <gtest/gtest.h>

#include <memory>

#include "ads/AdButtonVisual.h"
#include "ads/AfkMenuAdController.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/battle/BattleContext.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ads/RecordingAdsService.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/ui/MenuServiceFakes.h"

namespace Brawnex::Services::Ads {
namespace {

// Idle time in seconds given to the controller; the waits below are built from it, with a small
// margin where a request must already have come.
constexpr float kIdle = 10.0f;

// Runs the controller against a recording ads service and a battle service whose events the tests
// raise by hand.
class AfkMenuAdControllerTest : public engine::test::EngineFixture {
protected:
    AfkMenuAdControllerTest() {
        // Fields passes each key with its string to this visitor, which fills the one placement
        // the controller's request is checked against.
        auto setKey = [](const char* name, std::string& value) {
            if (std::string(name) == "MainMenuAfkPlacementKey") value = "main_menu_afk";
        };
        placements.Fields(setKey);
        parameters.adTimeActivation = kIdle;
        controller = std::make_unique<AfkMenuAdController>(ads, placements, parameters, battle);
    }
    ~AfkMenuAdControllerTest() override { controller.reset(); }

    // Press and release get a frame each, so the input system meets them in separate updates.
    void Press() {
        engine::InputSystem::QueueTouch(0, engine::TouchPhase::Began, {300, 300});
        RunFrames(1);
        engine::InputSystem::QueueTouch(0, engine::TouchPhase::Ended, {300, 300});
        RunFrames(1);
    }
    int Requests() const { return ads.CountOf(AdType::Interstitial); }

    Tests::RecordingAdsService ads;
    AdsPlacementsSettings placements;
    AfkMenuAdInstaller::AfkMenuParameters parameters;
    Characters::test::NullBattleService battle;
    BattleContext context;
    std::unique_ptr<AfkMenuAdController> controller;
};

// 9 s, a press and another 9 s make 18 s without a request, which proves that the press restarted
// the count. The next 1.5 s bring it to about 10.5, past the limit.
TEST_F(AfkMenuAdControllerTest, AnIdlePlayerGetsOneRequestAndPressesPutItOff) {
    Seconds(kIdle - 1);
    EXPECT_EQ(Requests(), 0);
    Press();  // the count starts again
    Seconds(kIdle - 1);
    EXPECT_EQ(Requests(), 0);
    Seconds(1.5f);
    ASSERT_EQ(Requests(), 1);
    EXPECT_EQ(ads.requests[0].placement, "main_menu_afk");
    // While the ad shows, nothing more; its close restarts the count.
    Seconds(kIdle * 2);
    EXPECT_EQ(Requests(), 1);
    // Until this answer the request counts as an ad on screen, which is why the 20 s before it
    // added nothing.
    ads.Answer(true);
    Seconds(kIdle + 0.5f);
    EXPECT_EQ(Requests(), 2);
}

// Both cases leave the screen without an ad but differ in the callback. A held-back request is
// answered at once and the count goes on; a refused one gets no callback, and the count rests
// until a press.
TEST_F(AfkMenuAdControllerTest, AHeldBackRequestComesAgainAnIdleTimeLaterAndARefusedOneStops) {
    ads.holdBack = true;  // the interstitial cooldown answers true at once
    Seconds(kIdle + 0.5f);
    EXPECT_EQ(Requests(), 1);
    // Exactly 10 s is enough here, because the count restarted about 0.5 s before the previous
    // wait ended.
    Seconds(kIdle);
    EXPECT_EQ(Requests(), 2);
    ads.holdBack = false;
    ads.accept = false;  // no provider takes the show: no callback
    Seconds(kIdle);
    EXPECT_EQ(Requests(), 3);
    // Three idle times without a new request show that the refusal stopped the count and did not
    // merely delay it.
    Seconds(kIdle * 3);
    EXPECT_EQ(Requests(), 3);
    ads.accept = true;
    Press();
    Seconds(kIdle + 0.5f);
    EXPECT_EQ(Requests(), 4);
}

// The battle starts with 9 s already counted. Had the count resumed from there, a request would
// come 1 s after the battle's end; instead the following 9 s stay quiet and the next 1.5 s bring
// it.
TEST_F(AfkMenuAdControllerTest, NoRequestFromBattleReadyToBattleEndThenTheCountStartsAfresh) {
    Seconds(kIdle - 1);
    battle.OnBattleReady().Invoke(context);
    EXPECT_FALSE(controller->IsActive());
    Seconds(kIdle * 5);
    // A press restarts the count in the menu but must not start it during a battle.
    Press();
    Seconds(kIdle * 2);
    EXPECT_EQ(Requests(), 0);
    battle.OnBattleEnd().Invoke(context, BattleResult::Victory, BattleEndReason::Victory);
    EXPECT_TRUE(controller->IsActive());
    Seconds(kIdle - 1);
    EXPECT_EQ(Requests(), 0);
    Seconds(1.5f);
    EXPECT_EQ(Requests(), 1);
}

// Builds a button whose picture, label and icon are separate objects, with an in-memory currency
// service as its balance.
class AdButtonVisualTest : public engine::test::EngineFixture {
protected:
    AdButtonVisualTest() {
        auto* go = engine::GameObject::Create("Button");
        // Kept inactive while the component is added and filled, so its fields and currency
        // service are in place before the test activates it.
        go->SetActive(false);
        background = go->AddComponent<engine::Image>();
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        picture = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
        visual = go->AddComponent<AdButtonVisual>();
        visual->buttonImage = background;
        visual->buttonAd = "UI/ButtonPurple";
        visual->buttonTicket = "UI/ButtonBlue";
        visual->text = label;
        visual->icon = picture;
        visual->adSprite = "UI/Ad";
        visual->ticketSprite = "Currency/Ticket";
        visual->Construct(engine::Optional<Currency::ICurrencyService>(currency));
    }
    // Gives an empty string when no sprite is set. The tests compare bare names, so
    // UI/ButtonPurple is expected as ButtonPurple.
    std::string Sprite(engine::Image* image) const {
        return image->sprite() ? image->sprite()->name : std::string();
    }

    std::shared_ptr<UI::test::MemoryCurrencyService> currency =
        std::make_shared<UI::test::MemoryCurrencyService>();
    engine::Image* background = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* label = nullptr;
    AdButtonVisual* visual = nullptr;
};

// One ticket turns the button to its ticket look, five coins leave it alone, and spending the
// ticket turns it back, all without running a frame in between.
TEST_F(AdButtonVisualTest, TheFormFollowsTheTicketsBalanceAndAnIconSwitchedOffStays) {
    visual->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(visual->IsTicketForm());
    EXPECT_EQ(Sprite(background), "ButtonPurple");
    EXPECT_EQ(Sprite(picture), "");  // isIconUpdate is off by default
    currency->AddCurrencyValue(std::vector<Currency::CurrencyValue>{{Currency::CurrencyType::Tickets, 1}});
    EXPECT_EQ(Sprite(background), "ButtonBlue");
    currency->AddCurrencyValue(std::vector<Currency::CurrencyValue>{{Currency::CurrencyType::Coins, 5}});
    EXPECT_EQ(Sprite(background), "ButtonBlue");
    currency->SubtractCurrencyValue({{Currency::CurrencyType::Tickets, 1}});
    EXPECT_EQ(Sprite(background), "ButtonPurple");
    visual->isIconUpdate = true;
    // Called by hand because setting the flag changes no balance, and a balance change is what
    // updated the look so far.
    visual->UpdateVisual();
    EXPECT_EQ(Sprite(picture), "Ad");
}

}  // namespace
}  // namespace Brawnex::Services::Ads
