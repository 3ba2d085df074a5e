/*
 * Each test adjusts the settings made in SetUp, calls Compose to build the service, and runs a
 * frame so that the default window can appear. After that it drives the service directly and
 * checks the window stack, the sorting orders, the journal of window callbacks or the error log.
 * Changes to the settings have to come before Compose, since the windows are made during it.
 */
#include "ui/framework/CanvasService.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/framework/FrameworkTestSupport.h"

namespace Brawnex::UI::test {
namespace {

using Lines = std::vector<std::string>;

class CanvasServiceTest : public FrameworkFixture {
protected:
    void SetUp() override {
        // The camera must exist before Compose: the root canvas is expected to use the main
        // camera.
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        settings->sceneRootName = "UI Root";
        // The positions matter: the default window is taken from index 1, and a later test adds a
        // part to the plain window at index 0.
        settings->canvasWindows = {MakeTemplate<PlainWindow>("plain"),
                                   MakeTemplate<FadingWindow>("fading"),
                                   MakeTemplate<OtherFadingWindow>("other")};
        settings->defaultWindow = settings->canvasWindows[1];
        settings->transitionWindow = MakeTransitionTemplate();
    }
    static int Order(CanvasWindow& w) { return w.Canvas()->sortingOrder(); }
};

TEST_F(CanvasServiceTest, StartUpBuildsTheCanvasAndShowsTheDefaultWindowOnTheNextUpdate) {
    CanvasService& service = Compose();
    EXPECT_TRUE(service.IsCanvasInitialized());

    engine::Canvas* root = service.RootCanvas();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "Canvas");
    EXPECT_EQ(root->transform()->parent()->gameObject()->name(), "UI Root");
    EXPECT_EQ(root->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(root->planeDistance(), 0.3f);
    EXPECT_EQ(root->worldCamera(), engine::Camera::main());
    auto* scaler = root->gameObject()->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    // Inactive objects are counted too, so a second, disabled event system would also fail this.
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::EventSystem>(true).size(), 1u);

    // Every window made once, initialised, hidden; nothing shown yet.
    EXPECT_EQ(Journal(), (Lines{"plain initialize", "plain hide begin", "plain hide end",
                                "fading initialize", "fading hide begin", "fading hide end",
                                "other initialize", "other hide begin", "other hide end"}));
    EXPECT_EQ(service.ActiveWindow(), nullptr);
    for (std::type_index type :
         {std::type_index(typeid(PlainWindow)), std::type_index(typeid(FadingWindow))})
        EXPECT_FALSE(service.GetWindow(type)->gameObject()->activeSelf());
    int shows = 0;
    // Subscribed after Compose and before the first frame, so the count of one shows that the
    // default window appears in that frame and not during the build.
    service.OnShowWindow().Subscribe([&](CanvasWindow&) { ++shows; });

    RunFrames(1);
    auto& fading = Window<FadingWindow>();
    EXPECT_EQ(service.ActiveWindow(), &fading);
    EXPECT_TRUE(fading.IsActive());  // shown immediately
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(fading.gameObject()->transform()->parent(), root->transform());
    // With complete settings, start-up must write no log line of any level.
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(CanvasServiceTest, ControllersAreBoundBeforeTheWindowsSoPartsReceiveThem) {
    CanvasWindow* plain = settings->canvasWindows[0].get();
    // The part is added to the template before Compose, so the window made from it carries the
    // part as well.
    auto* part = plain->gameObject()->AddComponent<ControlledElement>();
    plain->canvasWindowElements.push_back(part);
    Compose();
    auto controller = container->Resolve<JournalController>();
    EXPECT_EQ(Window<PlainWindow>().GetCanvasWindowElement<ControlledElement>()->controller,
              controller.get());
    // The position is checked, not just the presence: without a controller this second place holds
    // "plain hide begin".
    EXPECT_EQ(Journal()[1], "controller initialize");
}

TEST_F(CanvasServiceTest, TheStackGivesSortingOrdersInStepsOfTheOffset) {
    CanvasService& service = Compose();
    RunFrames(1);
    auto& plain = Window<PlainWindow>();
    auto& fading = Window<FadingWindow>();
    auto& other = Window<OtherFadingWindow>();
    // Replaces the default window, so plain becomes the bottom of the stack. The order is 100
    // times the place, counted from one: the third window, other, gets 300.
    service.ShowWindow(plain, false);
    service.ShowPopup(fading, false);
    service.ShowPopup(other, false);
    EXPECT_EQ(Order(plain), 100);
    EXPECT_EQ(Order(fading), 200);
    EXPECT_EQ(Order(other), 300);
    EXPECT_EQ(service.WindowsStack(), (std::vector<CanvasWindow*>{&plain, &fading, &other}));

    service.HidePopup();
    // A window that leaves the stack goes back to order 0.
    EXPECT_EQ(Order(other), 0);
    EXPECT_EQ(service.ActiveWindow(), &fading);
    // The stack goes from plain and fading to plain alone; the next call is refused with an error
    // and leaves it there.
    service.HidePopup();
    service.HidePopup();  // the last window stays
    EXPECT_EQ(service.ActiveWindow(), &plain);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), Lines{"Can't hide the last CanvasWindow!"});

    // ShowWindow replaces the whole stack without hiding the windows on it.
    service.ShowPopup(fading, false);
    // The stack held plain and fading; now other is its only entry and starts again at 100, while
    // fading's object stays active.
    service.ShowWindow(other, true);
    EXPECT_EQ(service.WindowsStack(), std::vector<CanvasWindow*>{&other});
    EXPECT_EQ(Order(other), 100);
    EXPECT_TRUE(fading.gameObject()->activeSelf());
}

TEST_F(CanvasServiceTest, AWindowThatSortsItselfKeepsItsOrderOnlyWhenShownAsTheWindow) {
    // Listed among the ordinary windows too, so that it can be fetched and shown like them.
    settings->canvasWindows.push_back(MakeTransitionTemplate());
    CanvasService& service = Compose();
    RunFrames(1);
    auto& own = Window<TransitionCanvasWindow>();
    service.ShowWindow(own, true);
    // Its own order of 1000 survives here, where another window would get 100.
    EXPECT_EQ(Order(own), 1000);
    service.ShowPopup(own, true);
    // As a popup it loses that order and takes the one for the second place, 2 times 100.
    EXPECT_EQ(Order(own), 200);
}

TEST_F(CanvasServiceTest, ShowingAgainAndHidingByTypeAndPopupsAnimating) {
    CanvasService& service = Compose();
    RunFrames(1);
    auto& fading = Window<FadingWindow>();
    int shows = 0;
    // Subscribed after the default window has been shown, so only the repeated show is counted.
    fading.OnShowBegin().Subscribe([&] { ++shows; });
    service.ShowWindow(fading, true);  // the window on top, again: its events fire again
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(service.WindowsStack().size(), 1u);

    // Hiding by type returns the window it hid. The immediate flag is why the object is already
    // inactive two lines on, with no frame run.
    EXPECT_EQ(service.HideWindow<FadingWindow>(true), &fading);
    EXPECT_EQ(service.ActiveWindow(), &fading);  // the stack is untouched
    EXPECT_FALSE(fading.gameObject()->activeSelf());

    // A popup shows with its animation even when asked to be immediate.
    auto& other = Window<OtherFadingWindow>();
    service.ShowPopup(other, true);
    // Not active yet because the show animation has only begun; the 15 frames below are enough for
    // it to finish.
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(other.animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    RunFrames(15);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(CanvasServiceTest, BadConfigurationIsReportedAndStartUpGoesOn) {
    // Same window type as the first entry, under another name: the type is what makes it a
    // duplicate.
    settings->canvasWindows.push_back(MakeTemplate<PlainWindow>("twin"));
    settings->canvasWindows.push_back(nullptr);
    settings->defaultWindow = nullptr;
    settings->transitionWindow = nullptr;
    CanvasService& service = Compose();
    RunFrames(1);
    EXPECT_EQ(service.ActiveWindow(), nullptr);  // no default window: nothing shown
    EXPECT_EQ(service.GetWindow<TransitionCanvasWindow>(), nullptr);
    // The whole list is compared in order, so an extra, missing or moved error fails the test.
    EXPECT_EQ(
        log().Texts(engine::LogLevel::Error),
        (Lines{"Tests.UI.PlainWindow is listed twice in canvasWindows; the first one is kept.",
               "An entry of canvasWindows is empty; it is skipped.",
               "No transitionWindow is set; overlay transitions do nothing.",
               "Not found Brawnex.UI.TransitionCanvasWindow in the canvas windows pool."}));
    // Two templates and one window.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlainWindow>(true).size(), 3u);
}

}  // namespace
}  // namespace Brawnex::UI::test
