/*
 * Checks how the two kinds of transition move from one window to another, mostly by comparing a
 * journal to which windows and callbacks add lines as they run. The cross-fade hides the source
 * before it shows the target, while the overlay shows the target first and hides the source later,
 * at events of its own animation. Both are reached through the transition controller that the
 * composed canvas service hands out. Work still waiting is finished when another overlay starts,
 * but dropped when the container goes.
 */
#include <gtest/gtest.h>

#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/framework/TransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"

namespace Brawnex::UI::test {
namespace {

using Lines = std::vector<std::string>;
using CrossFade = TransitionCrossFadeCanvasWindowElementController;
using Overlay = TransitionOverlayCanvasWindowElementController;

class TransitionTest : public FrameworkFixture {
protected:
    void SetUp() override {
        settings->canvasWindows = {MakeTemplate<PlainWindow>("a"),
                                   MakeTemplate<OtherPlainWindow>("b"),
                                   MakeTemplate<FadingWindow>("c")};
        settings->defaultWindow = settings->canvasWindows[0];
        settings->transitionWindow = MakeTransitionTemplate();
        service = &Compose();
        // The default window appears on the first frame, not within Compose, and writes its own
        // lines. They are cleared below so that each test's list starts with its transition.
        RunFrames(1);  // "a" is shown
        transitions = service->TransitionController();
        Journal().clear();
    }
    static std::function<void()> Note(std::string what) {
        // The text is captured by value because the callback may run many frames after the
        // statement that made it.
        return [what] { Journal().push_back(what); };
    }
    bool Shown(CanvasWindow& w) { return w.gameObject()->activeSelf(); }
    TransitionOverlayCanvasWindowElement& OverlayPart() {
        // Searches by dynamic type, so the static_cast below is sound for whatever is found. The
        // result is dereferenced unchecked, which needs the overlay transition to be registered,
        // as it is after SetUp.
        auto* overlay = transitions->FindTransition([](ITransitionWindowElementController& t) {
            return dynamic_cast<Overlay*>(&t) != nullptr;
        });
        return *static_cast<Overlay*>(overlay)->TransitionOverlayCanvasWindowElement();
    }

    // Plain pointers into what Compose built; they must not be used once the container has been
    // reset.
    CanvasService* service = nullptr;
    ITransitionController* transitions = nullptr;
};

TEST_F(TransitionTest, TheRegistryHoldsBothKindsInOrderAndReportsMissingOnes) {
    CrossFade* fade = nullptr;
    Overlay* overlay = nullptr;
    EXPECT_TRUE(transitions->TryGetTransition(fade));
    EXPECT_TRUE(transitions->TryGetTransition(overlay));
    EXPECT_EQ(fade->CanvasService(), service);
    EXPECT_EQ(overlay->TransitionController(), transitions);
    EXPECT_EQ(container->Resolve<CrossFade>().get(), fade);  // bound as its own single instance

    // A valid transition type that nobody registers, so looking it up has to fail. The using line
    // matters: an override of PlayTransition would otherwise hide the base overloads of that name.
    struct Unregistered : ITransitionWindowElementController {
        void SetTransitionController(ITransitionController*) override {}
        void SetCanvasService(ICanvasService*) override {}
        using ITransitionWindowElementController::PlayTransition;
        void PlayTransition(std::type_index, std::type_index, bool, bool, Callback) override {}
    };
    Unregistered* none = nullptr;
    EXPECT_FALSE(transitions->TryGetTransition(none));
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              Lines{"Not found TElement transition class. Return another class."});
    transitions->PlayTransition<Unregistered, PlainWindow, OtherPlainWindow>(false, false);
    EXPECT_EQ(service->ActiveWindow(), &Window<PlainWindow>());  // silently nothing
}

TEST_F(TransitionTest, CrossFadeRunsTheCallbackThenHidesTheSourceThenShowsTheTarget) {
    transitions->PlayTransition<CrossFade, PlainWindow, OtherPlainWindow>(false, false,
                                                                          Note("callback"));
    EXPECT_EQ(Journal(),
              (Lines{"callback", "a hide begin", "a hide end", "b show begin", "b show end"}));
    EXPECT_EQ(service->ActiveWindow(), &Window<OtherPlainWindow>());

    // From a window to itself: hidden, then shown, the only entry of the stack.
    Journal().clear();
    transitions->PlayTransition<CrossFade, OtherPlainWindow, OtherPlainWindow>(true, true);
    EXPECT_EQ(Journal(), (Lines{"b hide begin", "b hide end", "b show begin", "b show end"}));
    // The window must not be stacked twice, although it is both the source and the target.
    EXPECT_EQ(service->WindowsStack(), std::vector<CanvasWindow*>{&Window<OtherPlainWindow>()});
}

TEST_F(TransitionTest, DelayedCrossFadeHidesAtOnceAndShowsOnALaterUpdate) {
    CrossFade* fade = nullptr;
    ASSERT_TRUE(transitions->TryGetTransition(fade));
    fade->PlayDelayTransition<PlainWindow, FadingWindow>(true, false, 0.0f, Note("callback"));
    EXPECT_EQ(Journal(), (Lines{"a hide begin", "a hide end"}));
    // Even a delay of 0 puts the callback and the show off to a later update; only the hide
    // belongs to the call. The second flag is false, so the target animates and has begun but not
    // ended here.
    RunFrames(1);
    EXPECT_EQ(Journal(), (Lines{"a hide begin", "a hide end", "callback", "c show begin"}));
    EXPECT_EQ(service->ActiveWindow(), &Window<FadingWindow>());

    fade->PlayDelayTransition<FadingWindow, PlainWindow>(false, true, 0.5f);
    // The 0.5 s delay is 25 frames of 0.02 s: after 24 frames (0.48 s) the target is still hidden,
    // and after 26 (0.52 s) it is shown. The delay therefore counts from the call.
    RunFrames(24);
    EXPECT_FALSE(Shown(Window<PlainWindow>()));
    RunFrames(2);
    EXPECT_TRUE(Window<PlainWindow>().IsActive());
}

TEST_F(TransitionTest, OverlayShowsTheTargetThenRunsTheCallbackAndHidesTheSourceAtItsEvents) {
    auto& a = Window<PlainWindow>();
    auto& b = Window<OtherPlainWindow>();
    TransitionOverlayCanvasWindowElement& overlay = OverlayPart();
    EXPECT_FALSE(overlay.Canvas()->enabled());
    transitions->PlayTransition<Overlay, PlainWindow, OtherPlainWindow>(false, false,
                                                                        Note("callback"));
    EXPECT_TRUE(overlay.Canvas()->enabled());
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));

    // The wipe's events, frame by frame, as one list.
    std::vector<std::string> steps;
    // Keeps only the last journal line of a frame that added some, so lines written in one frame
    // collapse into one step. That "callback" is missing from the steps shows that it ran in the
    // same frame as the hide of the source. The canvas going off is noted once, not on every later
    // frame.
    for (int frame = 0; frame < 50; ++frame) {
        const size_t before = Journal().size();
        RunFrames(1);
        if (Journal().size() != before) steps.push_back(Journal().back());
        if (!overlay.Canvas()->enabled() && (steps.empty() || steps.back() != "canvas off"))
            steps.push_back("canvas off");
    }
    EXPECT_EQ(Journal(),
              (Lines{"b show begin", "b show end", "callback", "a hide begin", "a hide end"}));
    EXPECT_EQ(steps, (Lines{"b show end", "a hide end", "canvas off"}));
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(service->ActiveWindow(), &b);

    // Without a callback the source is still hidden.
    transitions->PlayTransition<Overlay, OtherPlainWindow, PlainWindow>(false, false);
    RunFrames(50);
    EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(Shown(a));
}

TEST_F(TransitionTest, ASecondOverlayBeforeTheFirstsEventsCompletesTheFirst) {
    auto& a = Window<PlainWindow>();
    auto& b = Window<OtherPlainWindow>();
    auto& c = Window<FadingWindow>();
    transitions->PlayTransition<Overlay, PlainWindow, OtherPlainWindow>(false, false,
                                                                        Note("first"));
    RunFrames(5);
    transitions->PlayTransition<Overlay, OtherPlainWindow, FadingWindow>(false, true,
                                                                         Note("second"));
    // No frame has run since the second call, so the first transition was completed inside it. Had
    // its waiting actions been thrown away, "b" would never have been shown and "first" never
    // noted.
    EXPECT_TRUE(Shown(b));   // the first's target was shown ...
    EXPECT_FALSE(Shown(a));  // ... its callback ran and its source was hidden
    RunFrames(50);
    EXPECT_EQ(Journal(),
              (Lines{"b show begin", "b show end", "first", "a hide begin", "a hide end",
                     "c show begin", "c show end", "second", "b hide begin", "b hide end"}));
    EXPECT_TRUE(c.IsActive());
    EXPECT_FALSE(Shown(b));
    EXPECT_FALSE(OverlayPart().HasPendingActions());
}

TEST_F(TransitionTest, PendingTransitionCallsDieWithTheirController) {
    CrossFade* fade = nullptr;
    ASSERT_TRUE(transitions->TryGetTransition(fade));
    fade->PlayDelayTransition<PlainWindow, OtherPlainWindow>(true, true, 0.1f, Note("callback"));
    transitions->PlayTransition<Overlay, OtherPlainWindow, PlainWindow>(true, true,
                                                                        Note("overlay"));
    container.reset();  // the scene's container goes before the calls are due
    // One second, well past the 0.1 s delay and the overlay's events. The hide of "a" was done
    // within its call and stays in the journal; neither callback nor any show may follow it.
    RunFrames(50);
    EXPECT_EQ(Journal(), (Lines{"a hide begin", "a hide end"}));
}

}  // namespace
}  // namespace Brawnex::UI::test
