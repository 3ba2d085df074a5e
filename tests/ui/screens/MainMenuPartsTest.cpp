// The main menu's parts from the game's templates: the currency counters and
// bar, the popups over the shared overlay with the gems-for-coins exchange,
// the tap-to-start text and the badges; and the small layout components.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/main_menu/AttentionPopup.h"
#include "ui/screens/main_menu/BlackoutCanvasWindowElement.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/DynamicScrollFitter.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/main_menu/SlicedSlider.h"
#include "ui/screens/main_menu/UiAspectRatioManager.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

using Currency::CurrencyType;

// Null counts as not shown, so the result of a window lookup can be passed straight in. A window
// must be active itself and its own object switched on; either one alone is not enough.
bool Shown(CanvasWindow* w) { return w && w->IsActive() && w->gameObject()->activeSelf(); }

/// Writes what a flight tells it.
class RecordingTarget final : public ExpendableElementsTarget {
public:
    // The cast drops the fraction, so a flight of 12 is written as "begin 12" and the expected
    // lists need no float formatting.
    void OnFlyBegin(CurrencyType, float value) override {
        events.push_back("begin " + std::to_string(static_cast<int>(value)));
    }
    // Only the icon's share is written, so a list reads as begin, the shares in landing order,
    // end.
    void OnElementFlewIn(CurrencyType, int count) override {
        events.push_back(std::to_string(count));
    }
    void OnFlyEnd(CurrencyType, float value) override {
        events.push_back("end " + std::to_string(static_cast<int>(value)));
    }
    // One list for every callback, because the order between them is what the tests compare.
    std::vector<std::string> events;
};

class MainMenuPartsTest : public MainMenuFixture {
protected:
    void SetUp() override {
        // The balances go in before Compose because the counters take their first values from
        // them. Each is picked for a display rule: a thousands suffix, a kept fraction, a dropped
        // fraction, and a cup count above the league's cap.
        services.currency->balances = {{CurrencyType::Coins, 12345.6f},
                                       {CurrencyType::Gems, 1.5f},
                                       {CurrencyType::Tickets, 7.9f},
                                       {CurrencyType::Cups, 99999}};
        Compose();
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        // Part looks elements up through the menu window that Compose finds, so these lookups must
        // come after it.
        bar = Part<CurrencyCanvasWindowElement>();
        popups = Part<MainMenuPopupsWindowElement>();
        blackout = Part<BlackoutCanvasWindowElement>();
    }
    static std::string Text(CurrencyCounterVisual* counter) {
        return counter->currencyCounterText->text();
    }

    // Borrowed pointers into the composed scene, filled anew by SetUp for each test; the fixture
    // does not own them.
    CurrencyCanvasWindowElement* bar = nullptr;
    MainMenuPopupsWindowElement* popups = nullptr;
    BlackoutCanvasWindowElement* blackout = nullptr;
};

TEST_F(MainMenuPartsTest, CountersShowShortNumbersAndFollowTheBalance) {
    EXPECT_EQ(Text(bar->CoinsCounterVisual()), "12.3k");
    EXPECT_EQ(Text(bar->GemsCounterVisual()), "1.5");  // gems unrounded
    // 7.9 tickets show as 7: the fraction is cut, not rounded up.
    EXPECT_EQ(Text(bar->TicketsCounterVisual()), "7");
    // The menu's bar carries no cups counter; the league window has a bar of its own that does.
    EXPECT_EQ(bar->CupsCounterVisual(), nullptr);
    EXPECT_EQ(bar->GetCurrencyCounterVisual(CurrencyType::Cups), nullptr);
    // This count has to be taken before None is asked for. A missing Cups counter is a quiet null,
    // while None is null plus a logged error.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(bar->GetCurrencyCounterVisual(CurrencyType::None), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Unknown currency type None"));

    // The change event: a resync with a pop.
    services.currency->AddCurrencyValue({{CurrencyType::Gems, 998.5f}});
    // 1.5 + 998.5 = 1000, the point where the text turns to the short form.
    EXPECT_EQ(Text(bar->GemsCounterVisual()), "1k");
    auto* gemsText = bar->GemsCounterVisual()->currencyCounterText->transform();
    // No frame has run since the change, so the text is enlarged within the event itself; the
    // second that follows lets it settle back to 1.
    EXPECT_GT(gemsText->localScale().x, 1.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(gemsText->localScale().x, 1.0f);
    // Subtracting the very float that was set leaves exactly zero, which shows as "0" without a
    // suffix or a fraction.
    services.currency->SubtractCurrencyValue({{CurrencyType::Coins, 12345.6f}});
    EXPECT_EQ(Text(bar->CoinsCounterVisual()), "0");
}

TEST_F(MainMenuPartsTest, FlownInIconsAddTheirSharesThenTheCounterResyncs) {
    CoinsCounterVisual* coins = bar->CoinsCounterVisual();
    // Written straight into the map, so the counter is not told. The balance is already 110 while
    // the text is put back to 100 below, as when a reward is booked before its icons land.
    services.currency->balances[CurrencyType::Coins] = 110;
    coins->SetCurrencyCounterValueVisual(100);
    std::vector<std::string> shown;
    // The shares add up to the 10 that separates the text from the balance: 100 + 3 + 3 + 4 = 110.
    for (int share : {3, 3, 4}) {
        coins->OnElementFlewIn(CurrencyType::Coins, share);
        shown.push_back(Text(coins));
        EXPECT_GT(coins->currencyCounterText->transform()->localScale().x, 1.0f);  // a pop
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"103", "106", "110"}));
    // The balance moves on while the icons are in the air; the end of the flight must leave the
    // text at the new balance.
    services.currency->balances[CurrencyType::Coins] = 120;
    coins->OnFlyEnd(CurrencyType::Coins, 10);
    EXPECT_EQ(Text(coins), "120");

    // A real flight of 12: five icons worth 2, 2, 2, 2 and 4, between the
    // flight's begin and end, then the completion.
    auto* flyIn = canvas->GetWindow<ExpendableElementsCanvasWindow>();
    engine::GameObject* go = engine::GameObject::Create("Target");
    auto* target = go->AddComponent<RecordingTarget>();
    bool done = false;
    // The callback writes into the target's own list, so its place after "end 12" is checked too.
    // With five icons, 12 / 5 gives 2 each and the last takes the rest, 12 - 4 * 2 = 4. The lambda
    // holds references to locals, so the flight has to finish before the test returns.
    flyIn->Play(CurrencyType::Gems, 12, {0, 0, 0}, target, [&] {
        target->events.push_back("complete");
        done = true;
    });
    Seconds(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(target->events,
              (std::vector<std::string>{"begin 12", "2", "2", "2", "2", "4", "end 12", "complete"}));
    GemsCounterVisual* gems = bar->GemsCounterVisual();
    // No template for a currency: the error, no callback.
    flyIn->elementInfo.clear();
    done = false;
    // With the templates cleared, Play logs the error and drops the request. A caller that waits
    // for the completion callback would wait for good in this case.
    flyIn->Play(CurrencyType::Gems, 3, {0, 0, 0}, gems, [&] { done = true; });
    Seconds(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Attempt to show element with Gems, but it does not exists!"));
}

// The worked schedule: 7 coins over flyDuration 0.9 s and flyDelay 0.2 s
// make five icons; icon i fades in from d·i (d = 0.3 s) and leaves for the
// target at 0.75 s + 0.1 s·i; the landing point is read once, at Play.
TEST_F(MainMenuPartsTest, TheFlyInPopsAndSendsEachIconOnItsOwnSchedule) {
    auto* flyIn = canvas->GetWindow<ExpendableElementsCanvasWindow>();
    flyIn->flyDuration = 0.9f;
    flyIn->flyDelay = 0.2f;
    flyIn->dispersionFactor = 100.0f;
    engine::GameObject* go = engine::GameObject::Create("Target");
    go->transform()->SetPosition({0, 1000, 0});
    auto* target = go->AddComponent<RecordingTarget>();
    engine::Transform* parent = flyIn->targetCanvas->transform();
    // The canvas may already have children, so the icons are counted from this number, and the
    // last check compares with it again.
    const int before = parent->childCount();
    flyIn->Play(CurrencyType::Coins, 7, {0, 0, 0}, target, {});
    go->transform()->SetPosition({5000, 5000, 0});  // moved after Play: not followed
    // An assert, not an expect: the loop below indexes these five children and must not run if
    // they are missing.
    ASSERT_EQ(parent->childCount(), before + 5);
    // These pointers are good only while the icons live. They are last read at 1.70 s; after the
    // final wait the icons are gone and must not be touched.
    std::vector<engine::Transform*> icons;
    for (int i = before; i < before + 5; ++i) icons.push_back(parent->GetChild(i));
    auto alpha = [&](int i) { return icons[i]->GetComponent<engine::CanvasGroup>()->alpha(); };
    auto y = [&](int i) { return icons[i]->position().y; };
    float now = 0;
    // Steps whole frames until the clock is within half a frame of the wanted time, so summed
    // float steps do not add or lose a frame. Time only moves forward, so the calls must be in
    // rising order.
    auto until = [&](float at) {
        for (; now + kFrame / 2 < at; now += kFrame) RunFrames(1);
    };
    until(0.04f);
    EXPECT_GT(alpha(0), 0.0f);
    // Icon 4 starts to fade in at 4 * 0.3 = 1.2 s, so it is still fully clear here.
    EXPECT_EQ(alpha(4), 0.0f);
    until(0.70f);
    EXPECT_FLOAT_EQ(y(0), 0.0f) << "icon 0 waits at its spot (no spread) until 0.75 s";
    until(0.80f);
    EXPECT_GT(y(0), 0.0f) << "and then flies";
    // Icon 4 leaves at 0.75 + 4 * 0.1 = 1.15 s, a little before its fade begins at 1.2 s. At 1.10
    // s it must therefore be both unseen and unmoved.
    until(1.10f);
    EXPECT_EQ(alpha(4), 0.0f) << "icon 4 pops out at 1.2 s";
    EXPECT_FLOAT_EQ(y(4), 0.0f);
    until(1.24f);
    EXPECT_GT(alpha(4), 0.0f);
    until(1.70f);  // icon 0 landed at 1.65 s, where the target stood at Play
    // Landing is 0.75 s of waiting plus 0.9 s of flight. A height of 1000 rather than 5000 shows
    // that the later move of the target was ignored.
    EXPECT_NEAR(y(0), 1000.0f, 0.5f);
    EXPECT_NEAR(icons[0]->position().x, 0.0f, 0.5f);
    // The last icon lands at 1.15 + 0.9 = 2.05 s, well inside this wait. The shares are 7 / 5 = 1
    // each, with 7 - 4 = 3 for the last, and the empty callback given to Play adds no "complete".
    Seconds(2);
    EXPECT_EQ(target->events,
              (std::vector<std::string>{"begin 7", "1", "1", "1", "1", "3", "end 7"}));
    EXPECT_EQ(parent->childCount(), before) << "the icons destroyed themselves";
}

TEST_F(MainMenuPartsTest, TheCupsCounterIsCappedAndTheStoreButtonGoesToTheStore) {
    auto* league = canvas->GetWindow<LeagueCanvasWindow>();
    auto* cupsBar = league->GetCanvasWindowElement<CurrencyCanvasWindowElement>();
    CupsCounterVisual* cups = cupsBar->CupsCounterVisual();
    ASSERT_NE(cups, nullptr);
    // The cap is read from the counter, so the checks hold for whatever value it has.
    const int cap = static_cast<int>(cups->MaxCups());
    EXPECT_GT(cap, 0);
    // A balance above the cap shows the cap.
    EXPECT_EQ(Text(cups), std::to_string(cap));
    // The cap itself already counts as the maximum; one cup less does not.
    EXPECT_TRUE(cups->IsMaxCups(cap));
    EXPECT_FALSE(cups->IsMaxCups(cap - 1));
    cups->leagueScoreTextKey = "{0} cups";
    cups->UpdateCups(cap - 1);
    EXPECT_EQ(Text(cups), std::to_string(cap - 1) + " cups");

    // The gems counter's plus button: the store at once, scrolled to the gems.
    bar->GemsCounterVisual()->goToStoreButton->onClick.Invoke();
    auto* store = canvas->GetWindow<StoreCanvasWindow>();
    // No frame runs between the click and these checks, so the windows must change places within
    // the click.
    EXPECT_TRUE(Shown(store));
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(store->StoreScrollTarget(), StoreCanvasWindow::ScrollTarget::Gems);
}

TEST_F(MainMenuPartsTest, PopupsOpenOverTheOverlayWithTheirSteps) {
    auto* popup = popups->mainMenuNotEnoughCoinsNotEnoughCoinsPopup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    auto* frame = popup->popupTransform.get();
    auto* group = popup->canvasGroup.get();

    // No middle steps: the start scale, alpha 0, buttons on.
    popup->middleStepDatas.clear();
    // With no middle steps nothing animates the popup, so it stays at its start scale and clear,
    // yet its buttons must work or it could not be closed.
    popups->OpenNotEnoughCoinsPopup(50);
    EXPECT_TRUE(blackout->blackoutImage->gameObject()->activeSelf());
    EXPECT_FALSE(popup->gameObject()->activeSelf());  // 0.1 s after the overlay
    // Long enough for the 0.1 s delay and for the overlay to reach its full darkness.
    Seconds(0.3f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(frame->localScale().x, popup->startStepData.stepScale);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(popup->closePopupButton->interactable());
    EXPECT_NEAR(blackout->Alpha(), blackout->blackoutValue, 1e-4);

    // A click on the overlay closes it, without a sound; the overlay fades out.
    Journal().clear();
    blackout->blackoutButton->onClick.Invoke();
    // The popup goes at once, but the overlay needs time to fade, hence the wait before it is
    // checked.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(blackout->blackoutImage->gameObject()->activeSelf());
    EXPECT_TRUE(Journal().empty());

    // Three middle steps: the fade runs during the first only; the buttons
    // are off until the sequence ends.
    popup->middleStepDatas = {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}};
    popups->OpenNotEnoughCoinsPopup();
    // Each new peak restarts the search for the low point, so the small scales on the way up do
    // not count. For 1.2, 0.9, 1.0 this ends with a peak of 1.2 and a low of 0.9.
    float peak = 0, alphaAtPeak = 0, lowAfterPeak = 10;
    bool offWhilePlaying = true;
    // The 0.1 s delay and three steps of 0.2 s take 0.7 s, which the 40 frames have to cover.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        const float scale = frame->localScale().x;
        if (scale > peak) {
            peak = scale;
            alphaAtPeak = group->alpha();
            lowAfterPeak = 10;
        }
        lowAfterPeak = std::min(lowAfterPeak, scale);
        // Frames at both edges are left out: the first fall around the delayed opening, the last
        // around the end of the sequence, when the buttons come back.
        if (i > 5 && i < 30 && popup->goToShopButton->interactable()) offWhilePlaying = false;
    }
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(alphaAtPeak, 1.0f);  // faded in during the first step
    EXPECT_NEAR(lowAfterPeak, 0.9f, 0.01f);
    EXPECT_TRUE(offWhilePlaying);
    EXPECT_FLOAT_EQ(frame->localScale().x, 1.0f);
    EXPECT_TRUE(popup->goToShopButton->interactable());
    // The close button: a click sound, then closed.
    popup->closePopupButton->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Journal().back(), "BaseButtonSound");
}

TEST_F(MainMenuPartsTest, TheExchangeBuysTheMissingCoinsForGems) {
    auto* coinsPopup = popups->mainMenuNotEnoughCoinsNotEnoughCoinsPopup.get();
    auto* gemsPopup = popups->mainMenuNotEnoughGemsPopup.get();
    struct Case {
        int coins, gemsCost;
    };
    // Ten coins cost one gem and the remainder is dropped: 95 gives 9, and 5 gives 0.
    for (const Case& c : {Case{95, 9}, Case{5, 0}, Case{100, 10}}) {
        coinsPopup->SetNeededCoinsCount(c.coins);
        EXPECT_EQ(coinsPopup->GemsCost(), c.gemsCost) << c.coins;
        EXPECT_EQ(coinsPopup->coinsText->text(), std::to_string(c.coins));
        EXPECT_EQ(coinsPopup->costText->text(), std::to_string(c.gemsCost));
    }
    // A large amount stays on one line in both texts.
    coinsPopup->SetNeededCoinsCount(1234567);
    EXPECT_EQ(coinsPopup->coinsText->lines().size(), 1u);
    EXPECT_EQ(coinsPopup->costText->lines().size(), 1u);
    services.currency->balances[CurrencyType::Gems] = 20;
    services.currency->balances[CurrencyType::Coins] = 10;
    popups->OpenNotEnoughCoinsPopup(95);
    Seconds(0.5f);
    coinsPopup->goToShopButton->onClick.Invoke();
    // 95 coins cost 9 gems, so 20 - 9 = 11 gems and 10 + 95 = 105 coins are left.
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Gems), 11);
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Coins), 105);
    EXPECT_FALSE(coinsPopup->gameObject()->activeSelf());
    // The gems text is right immediately, while the coins text is read only after a wait of 3 s.
    EXPECT_EQ(bar->GemsCounterVisual()->currencyCounterText->text(), "11");
    Seconds(3);
    EXPECT_EQ(bar->CoinsCounterVisual()->currencyCounterText->text(), "105");

    // Short of gems: nothing changes and the gems popup opens; its accept
    // leaves for the store scrolled to the gems.
    services.currency->balances[CurrencyType::Gems] = 8;
    popups->OpenNotEnoughCoinsPopup(95);
    Seconds(0.5f);
    coinsPopup->goToShopButton->onClick.Invoke();
    // The price is 9 gems and only 8 are there, so neither balance may move: the purchase happens
    // whole or not at all.
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Gems), 8);
    EXPECT_FLOAT_EQ(services.currency->GetCurrencyValue(CurrencyType::Coins), 105);
    Seconds(0.5f);
    EXPECT_TRUE(gemsPopup->gameObject()->activeSelf());
    gemsPopup->goToShopButton->onClick.Invoke();
    RunFrames(30);
    auto* store = canvas->GetWindow<StoreCanvasWindow>();
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(Shown(store));
    EXPECT_EQ(store->StoreScrollTarget(), StoreCanvasWindow::ScrollTarget::Gems);
}

TEST_F(MainMenuPartsTest, TapToStartFollowsTheLanguageAndTheBadgesPulse) {
    auto* buttons = Part<ChangeMenuButtonsWindowElement>();
    engine::Text* tap = buttons->TapToStartPanel()->tapToStartText.get();
    EXPECT_EQ(tap->text(), "Tap to fight");
    auto& localization = engine::LocalizationManager::Get();
    ASSERT_TRUE(localization.SetCurrentLanguage("ru"));
    // The text follows the language change itself, with no frame run and no window reopened.
    EXPECT_EQ(tap->text(), "Нажми, чтобы драться");
    // The manager is reached through a global Get, so the language is put back to keep this test's
    // choice from leaking into others.
    ASSERT_TRUE(localization.SetCurrentLanguage("en"));

    // The ad-shop badge is always off; the others follow what they report
    // (no wardrobe, stock or league here: everything seen, nothing to take).
    for (auto* badge : {buttons->adShopAttentionPopup.get(), buttons->wardrobeAttentionPopup.get(),
                        buttons->weaponsAttentionPopup.get(), buttons->leagueAttentionPopup.get()})
        EXPECT_FALSE(badge->IsShown());
    AttentionPopup* badge = buttons->wardrobeAttentionPopup.get();
    badge->SetActive(true);
    EXPECT_TRUE(badge->IsShown());
    // Both start outside the possible range, so the first sample replaces them. The 150 frames
    // must span a full pulse for both ends to be met.
    float low = 10, high = 0;
    for (int i = 0; i < 150; ++i) {
        RunFrames(1);
        const float s = badge->transform()->localScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_NEAR(low, badge->minimalScale, 0.02f);
    EXPECT_NEAR(high, badge->maximumScale, 0.02f);
}

// ---- the small components ------------------------------------------------------------

class SmallComponentsTest : public FrameworkFixture {};

TEST_F(SmallComponentsTest, TheAspectManagerAdjustsOnlyWideScreensOnce) {
    struct Case {
        int width, height;
        bool adjusted;
    };
    // 2048 / 1536 is about 1.33, below the threshold of 1.5, so the element is adjusted; 1920 /
    // 1080 is about 1.78 and it is left alone.
    for (const Case& c : {Case{1536, 2048, true}, Case{1080, 1920, false}}) {
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* go = engine::GameObject::Create("Element");
        // The object stays off while the fields are set, so that the component first wakes with
        // the test's values and not its defaults.
        go->SetActive(false);
        auto* manager = go->AddComponent<UiAspectRatioManager>();
        manager->changeScaleNeededValue = 1.5f;
        manager->isScale = true;
        manager->changedScale = 0.8f;
        manager->isMoving = true;
        manager->moveHeight = 0.1f;
        go->SetActive(true);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.adjusted ? 0.8f : 1.0f) << c.width;
        // The shift is a share of the screen height: 0.1 * 2048 = 204.8.
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, c.adjusted ? 0.1f * c.height : 0.0f);
        // Turning the device later changes nothing.
        engine::Screen::SetSize(c.height, c.width);
        // The frame gives a repeated adjustment the chance to show itself; the scale has to stay
        // what it was at activation.
        RunFrames(1);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.adjusted ? 0.8f : 1.0f);
    }
}

TEST_F(SmallComponentsTest, TheScrollFitterSizesTheContentToItsGrid) {
    engine::GameObject* go = engine::GameObject::Create("Content");
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {10, 10};
    grid->constraintCount = 2;
    grid->padding.top = 5;
    grid->padding.bottom = 5;
    auto* fitter = go->AddComponent<DynamicScrollFitter>();
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* child = engine::GameObject::Create("Cell");
        child->AddComponent<engine::RectTransform>();
        // With false the child keeps its local values instead of its place in the world.
        child->transform()->SetParent(go->transform(), false);
    }
    go->SetActive(true);
    RunFrames(1);
    // Seven cells in two columns count as 3.5 rows of 100 + 10, which is 385; the paddings of 5
    // and 5 make 395.
    EXPECT_FLOAT_EQ(fitter->FittedSize().y, 395.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 395.0f);
}

TEST_F(SmallComponentsTest, TheSlicedSliderFeedsItsFillShader) {
    engine::GameObject* go = engine::GameObject::Create("Bar");
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 200);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 40);
    auto* image = go->AddComponent<engine::Image>();
    auto* slider = go->AddComponent<SlicedSlider>();
    slider->targetGraphics = image;
    slider->Value = 0.25f;
    go->transform()->SetPosition({500, 300, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    go->SetActive(true);
    RunFrames(1);
    const auto& material = slider->Material();
    // An assert, since the lines below read through the material.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(image->material(), material);
    EXPECT_EQ(material->shader()->name(), "UI/SlicedFill");
    EXPECT_TRUE(material->IsKeywordEnabled("HORIZONTAL_FILL"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Value"), 0.25f);
    // The lower left corner in world units: the bar is centred on (500, 300) and measures 400 by
    // 40 after scaling, so 500 - 200 = 300 and 300 - 20 = 280.
    EXPECT_EQ(material->GetVector("_Pivot"), engine::Vector4(300, 280, 0, 0));
    // The size is sent with the scale already applied: 200 * 2 = 400 wide, 40 * 1 = 40 high.
    EXPECT_EQ(material->GetVector("_Size"), engine::Vector4(400, 40, 0, 0));
    EXPECT_EQ(material->GetVector("_LossyScale"), engine::Vector4(2, 1, 0, 0));
}

}  // namespace
}  // namespace Brawnex::UI::test
