// The shipped tutorial window as the tutorial stages drive it: the finger
// popup shows its message and finger, taps reach the given actions through
// the window's buttons, and a hide that is not immediate closes it one second
// later, when its callback runs.

#include "ui/screens/windows/TutorialCanvasWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/UiTypes.h"

namespace Brawnex::UI {
namespace {

// Loads the shipped prefab and hands each test a fresh window. The data root is global state, so
// the constructor swaps in the test data and the destructor puts the old root back. Taps and
// callbacks append a word to calls, so a test can check both which action ran and in what order.
class TutorialCanvasWindowTest : public engine::test::EngineFixture {
protected:
    TutorialCanvasWindowTest() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        engine::RegisterEngineTypes();
        RegisterUiTypes();
        auto* prefab = engine::Resources::Load<engine::GameObject>("UI/TutorialCanvasWindow");
        window = engine::Object::Instantiate(prefab)->GetComponent<TutorialCanvasWindow>();
    }
    ~TutorialCanvasWindowTest() override { engine::DataPath::SetRoot(savedRoot_); }

    // The background is made visible, but isBackgroundClickable keeps its default, and the first
    // test relies on that default refusing background taps. The actions capture the fixture, so
    // they must not run after it is destroyed.
    FingerPopupParameters Finger(const char* message) {
        FingerPopupParameters p;
        p.messageText = message;
        p.isBackgroundVisible = true;
        p.fingerTapAction = [this] { calls.push_back("finger"); };
        p.backgroundTapAction = [this] { calls.push_back("background"); };
        return p;
    }

    std::filesystem::path savedRoot_;
    TutorialCanvasWindow* window = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TutorialCanvasWindowTest, TheFingerPopupShowsItsMessageAndTapsReachItsActions) {
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->messageText.get(), nullptr);
    EXPECT_FALSE(window->IsOpened());
    int shown = 0;
    window->OnShowEnd().Subscribe([&] { ++shown; });

    window->OpenFingerPopupWindow(Finger("Open the league"), engine::Vector3{120, 300, 0});
    EXPECT_TRUE(window->IsOpened());
    // No frame has run since the open call, so the event must have been raised inside it.
    EXPECT_EQ(shown, 1) << "shown at once";
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->messageText->text(), "Open the league");
    EXPECT_TRUE(window->overlay->activeSelf());
    EXPECT_EQ(window->finger->position(), (engine::Vector3{120, 300, 0}));
    window->RefreshFingerPopupPosition({5, 6, 0});
    EXPECT_EQ(window->finger->position(), (engine::Vector3{5, 6, 0}));

    // The background takes taps only when the popup says so.
    window->backgroundButton->onClick.Invoke();
    // The background was tapped first, so a list holding only "finger" shows that its tap was
    // dropped.
    window->fingerButton->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"finger"}));
    auto clickable = Finger("Again");
    clickable.isBackgroundClickable = true;
    // The window is still open here: opening it again replaces the earlier parameters without a
    // hide in between.
    window->OpenFingerPopupWindow(clickable, engine::Vector3{});
    window->backgroundButton->onClick.Invoke();
    EXPECT_EQ(calls.back(), "background");
}

TEST_F(TutorialCanvasWindowTest, AHideThatIsNotImmediateClosesAfterTheCloseOffset) {
    window->OpenVideoPopupWindow(true, "Watch", "clip", [this] { calls.push_back("video"); });
    EXPECT_EQ(window->messageText->text(), "Watch");
    ASSERT_TRUE(window->videoCloseButton->gameObject()->activeSelf());
    window->videoCloseButton->onClick.Invoke();
    // The button runs its action but leaves the window open, as the IsOpened check after the hide
    // request confirms.
    EXPECT_EQ(calls, (std::vector<std::string>{"video"}));

    window->Hide(false, [this] { calls.push_back("closed"); });
    RunFrames(49);  // 0.98 s
    EXPECT_TRUE(window->IsOpened());
    // At 0.02 s a frame this reaches 1.02 s, clearly past the one-second offset, so rounding in
    // the summed frame times cannot decide the result.
    RunFrames(2);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(calls.back(), "closed");

    // Closed, the popup's actions are gone.
    window->fingerButton->onClick.Invoke();
    // The two entries are "video" and "closed"; a third would mean the tap still reached an
    // action.
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace Brawnex::UI
