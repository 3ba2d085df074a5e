/*
 * Drives plain and animated windows through show and hide, and checks the order in which events,
 * part hooks and state changes happen. Windows come from the fixture's template maker and are used
 * directly, without a canvas service. A journal part on each window writes the hooks it hears, and
 * Listen adds the window's events to the same static journal, so one comparison pins how both
 * interleave. The fixture clears the journal for each test.
 */
#include "ui/framework/CanvasWindow.h"

#include <gtest/gtest.h>

#include "tests/ui/framework/FrameworkTestSupport.h"

namespace Brawnex::UI::test {
namespace {

using Lines = std::vector<std::string>;

class CanvasWindowTest : public FrameworkFixture {
protected:
    /// A live window (not a template) with its journal part.
    template <class W>
    W& Make(const std::string& name) {
        // The template also carries a JournalElement labelled `name`, so a window made as "w"
        // writes lines such as "w show begin".
        W* window = MakeTemplate<W>(name);
        window->gameObject()->SetActive(true);
        return *window;
    }
    /// Listeners that note each of the four events with the window's state.
    void Listen(CanvasWindow& w) {
        // Builds one listener per event. The window is held by reference and its state is read
        // when the event is raised, not when the listener is subscribed.
        auto note = [&w](const char* what) {
            return [&w, what] {
                Journal().push_back(std::string(what) + (w.IsActive() ? " active" : " inactive") +
                                    (w.gameObject()->activeSelf() ? " shown" : " hidden"));
            };
        };
        // Subscriptions last for one raise, so a Listen call covers one show and one hide; later
        // rounds leave only the part's own lines in the journal.
        w.OnShowBegin().Subscribe(note("OnShowBegin"));
        w.OnShowEnd().Subscribe(note("OnShowEnd"));
        w.OnHideBegin().Subscribe(note("OnHideBegin"));
        w.OnHideEnd().Subscribe(note("OnHideEnd"));
    }
};

TEST_F(CanvasWindowTest, ImmediateShowAndHidePassThroughEveryPhaseInOrder) {
    auto& w = Make<PlainWindow>("w");
    w.Initialize();
    Listen(w);
    w.Show(true);
    w.Hide(true);
    // In each phase the event's listeners run before the part's hook.
    EXPECT_EQ(Journal(), (Lines{"w initialize", "OnShowBegin inactive shown", "w show begin",
                                // IsActive is set before the show-end listeners run
                                "OnShowEnd active shown", "w show end", "OnHideBegin active shown",
                                "w hide begin",
                                // the object is inactive before the hide-end listeners run
                                "OnHideEnd inactive hidden", "w hide end"}));
}

TEST_F(CanvasWindowTest, EventsAndCallbacksAreOneShot) {
    auto& w = Make<PlainWindow>("w");
    int shown = 0, hideBegins = 0;
    // The callback belongs to this call alone: the second Show passes none, so `shown` stays at 1.
    w.Show(true, [&] { ++shown; });
    w.OnHideBegin().Subscribe([&] { ++hideBegins; });
    w.Hide(true);
    w.Show(true);
    w.Hide(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hideBegins, 1);

    // A listener added while its event runs is kept for the next raise.
    int next = 0;
    // The first show runs only the outer listener, so `next` is 0; the second runs the inner one
    // and gives 1. Running additions within the same raise would give 1 too early, and clearing
    // the list after the raise would lose the inner listener.
    w.OnShowEnd().Subscribe([&] { w.OnShowEnd().Subscribe([&] { ++next; }); });
    w.Show(true);
    EXPECT_EQ(next, 0);
    w.Hide(true);
    w.Show(true);
    EXPECT_EQ(next, 1);
}

TEST_F(CanvasWindowTest, APlainWindowCompletesAShowOrHideWithoutImmediatelyAtOnce) {
    auto& w = Make<PlainWindow>("w");
    int ends = 0;
    // No frame is run in this test, so both callbacks must come from inside the calls themselves.
    w.Show(false, [&] { ++ends; });
    EXPECT_TRUE(w.IsActive());
    w.Hide(false, [&] { ++ends; });
    EXPECT_FALSE(w.IsActive());
    EXPECT_FALSE(w.gameObject()->activeSelf());
    EXPECT_EQ(ends, 2);
}

TEST_F(CanvasWindowTest, AnAnimatedWindowCompletesWhenItsAnimationStateIsLeft) {
    auto& w = Make<FadingWindow>("w");
    engine::Animator& animator = *w.animator;
    int shown = 0, hidden = 0;
    w.Show(false, [&] { ++shown; });
    EXPECT_TRUE(w.gameObject()->activeSelf());
    EXPECT_FALSE(w.IsActive());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    RunFrames(10);  // 0.2 s of the 0.25 s show
    EXPECT_EQ(shown, 0);
    // 15 frames make 0.3 s in total, past the 0.25 s show.
    RunFrames(5);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.IsActive());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    w.Hide(false, [&] { ++hidden; });
    // The object has to stay active while the hide animation plays; it is switched off only at the
    // end.
    EXPECT_TRUE(w.gameObject()->activeSelf());
    RunFrames(15);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(w.IsActive());
    EXPECT_FALSE(w.gameObject()->activeSelf());
}

TEST_F(CanvasWindowTest, AnImmediateAnimatedShowPlaysIdleAndAnImmediateHidePlaysNothing) {
    auto& w = Make<FadingWindow>("w");
    w.Show(true);
    EXPECT_TRUE(w.IsActive());
    EXPECT_TRUE(w.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    RunFrames(2);
    w.Hide(true);
    EXPECT_FALSE(w.gameObject()->activeSelf());
    // Still Idle: the immediate hide never sent the animator to another state.
    EXPECT_TRUE(w.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // A hidden window cannot animate: hiding it again completes at once.
    int hidden = 0;
    w.Hide(false, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
}

TEST_F(CanvasWindowTest, AHideDuringAShowCompletesTheShowFirstAndEndsHidden) {
    auto& w = Make<FadingWindow>("w");
    Listen(w);
    w.Show(false);
    // Only 0.06 s of the 0.25 s show has passed, so the hide arrives in the middle of it.
    RunFrames(3);
    w.Hide(false);
    RunFrames(20);
    EXPECT_EQ(Journal(), (Lines{"OnShowBegin inactive shown", "w show begin",
                                "OnShowEnd active shown", "w show end", "OnHideBegin active shown",
                                "w hide begin", "OnHideEnd inactive hidden", "w hide end"}));
    EXPECT_FALSE(w.gameObject()->activeSelf());

    // And a show during a hide completes the hide first and ends shown.
    w.Show(true);
    // Drops the lines of the immediate show. Listen's subscriptions are used up by now, so only
    // hook lines are expected below.
    Journal().clear();
    w.Hide(false);
    RunFrames(2);
    w.Show(false);
    RunFrames(20);
    EXPECT_EQ(Journal(), (Lines{"w hide begin", "w hide end", "w show begin", "w show end"}));
    EXPECT_TRUE(w.IsActive());
    EXPECT_TRUE(w.gameObject()->activeSelf());
}

TEST_F(CanvasWindowTest, PartsAreFoundByTypeAndEveryListedPartHearsEveryHook) {
    auto& w = Make<PlainWindow>("w");
    auto* part = w.GetCanvasWindowElement<JournalElement>();
    ASSERT_NE(part, nullptr);
    // Hooks are called per list entry, not per distinct part, hence the doubled lines below.
    w.canvasWindowElements.push_back(part);  // listed twice
    w.canvasWindowElements.push_back(nullptr);
    w.Initialize();
    w.Show(true);
    EXPECT_EQ(Journal(), (Lines{"w initialize", "w initialize", "w show begin", "w show begin",
                                "w show end", "w show end"}));
    // Compares the whole error list, so it has to come before the failed lookup below, which logs
    // an error of its own.
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              Lines{"Can't found CanvasWindowElement in w. Check canvasWindowElements list."});
    EXPECT_EQ(w.GetCanvasWindowElement<ControlledElement>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Not found Tests.UI.ControlledElement."));

    Journal().clear();
    // Destroying a shown window writes no hide lines, only one deinitialize per listed entry. `w`
    // and `part` must not be used after this.
    engine::Object::DestroyImmediate(w.gameObject());
    EXPECT_EQ(Journal(), (Lines{"w deinitialize", "w deinitialize"}));
}

}  // namespace
}  // namespace Brawnex::UI::test
