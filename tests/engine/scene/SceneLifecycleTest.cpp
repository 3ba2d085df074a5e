/*
 * Runs frames one or a few at a time and compares the recorded callbacks with exact sequences, for
 * objects made in mid-frame, activation, overrides, exceptions and application messages. Recorders
 * write their calls to a shared list, and an action stored in their map under a callback's name
 * runs inside that callback. TakeCalls empties the list, so a bare call to it discards the set-up
 * calls before the part under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class SceneLifecycle : public SceneFixture {};

TEST_F(SceneLifecycle, ObjectsMadeDuringAFrameGetTheirCallbacksInOrder) {
    Recorder* spawner = MakeRecorder("spawner");
    EXPECT_EQ(TakeCalls(), (Lines{"spawner.Awake", "spawner.OnEnable"}));

    // The action runs in each Update, so the frame check limits it to one new object.
    spawner->on["Update"] = [](Recorder&) {
        if (Time::frameCount() == 1) MakeRecorder("early");
    };
    // The window admits a single physics step, the one in the third frame; without it another
    // object would be made in each step.
    spawner->on["FixedUpdate"] = [](Recorder&) {
        if (Time::fixedTime() > 0.05f && Time::fixedTime() < 0.07f) MakeRecorder("late");
    };
    RunFrames(1);
    // Made during Update: awake at once, no LateUpdate before its Start.
    EXPECT_EQ(TakeCalls(), (Lines{"spawner.Start", "spawner.FixedUpdate", "spawner.Update",
                                  "early.Awake", "early.OnEnable", "spawner.LateUpdate"}));
    RunFrames(1);
    // The object made in the previous Update now gets its Start ahead of the first physics step,
    // and takes part in every phase from here on.
    EXPECT_EQ(TakeCalls(),
              (Lines{"early.Start", "spawner.FixedUpdate", "early.FixedUpdate", "spawner.Update",
                     "early.Update", "spawner.LateUpdate", "early.LateUpdate"}));
    RunFrames(1);
    // Made during a physics step: Start before its first Update, same frame.
    EXPECT_EQ(TakeCalls(),
              (Lines{"spawner.FixedUpdate", "late.Awake", "late.OnEnable", "early.FixedUpdate",
                     "late.Start", "spawner.Update", "early.Update", "late.Update",
                     "spawner.LateUpdate", "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(SceneLifecycle, ActivationRunsAwakeAndEnableDownTheHierarchy) {
    // With an inactive parent the children are active themselves but not in the hierarchy, so
    // nothing wakes while the tree is being built.
    Recorder* parent = MakeRecorder("parent", nullptr, false);
    Recorder* child = MakeRecorder("child", parent->transform());
    Recorder* off = MakeRecorder("off", parent->transform());
    off->SetEnabled(false);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_FALSE(child->isActiveAndEnabled());

    parent->gameObject()->SetActive(true);
    // A disabled behaviour is awoken but not enabled.
    EXPECT_EQ(TakeCalls(), (Lines{"parent.Awake", "parent.OnEnable", "child.Awake",
                                  "child.OnEnable", "off.Awake"}));
    // On an active object OnEnable follows at once, without waiting for a frame.
    off->SetEnabled(true);
    EXPECT_EQ(TakeCalls(), (Lines{"off.OnEnable"}));

    parent->gameObject()->SetActive(false);
    EXPECT_EQ(TakeCalls(), (Lines{"parent.OnDisable", "child.OnDisable", "off.OnDisable"}));
    child->SetEnabled(false);  // inactive: nothing to call
    parent->gameObject()->SetActive(true);
    // There is no second Awake, and the child disabled in the meantime is passed over.
    EXPECT_EQ(TakeCalls(), (Lines{"parent.OnEnable", "off.OnEnable"}));

    // Start only for behaviours that are enabled when the frame comes.
    RunFrames(1);
    Lines starts;
    for (const auto& line : TakeCalls())
        if (line.ends_with(".Start")) starts.push_back(line);
    EXPECT_EQ(starts, (Lines{"parent.Start", "off.Start"}));
    // Its Start is still outstanding, because it was disabled when the frame ran.
    EXPECT_FALSE(child->started());
}

struct BaseBehaviour : MonoBehaviour {
    void Start() override { Calls().push_back("base.Start"); }
    void Update() override { Calls().push_back("base.Update"); }
};
// Overrides Start but inherits Update, so the callback mask must also find an override that sits
// in a base class.
struct DerivedBehaviour : BaseBehaviour {
    void Start() override { Calls().push_back("derived.Start"); }
};
// A private override is still reached through virtual dispatch, and the mask has to count it as
// well.
struct PrivateUpdate : MonoBehaviour {
private:
    void Update() override { Calls().push_back("private.Update"); }
};
struct NoFrameCallbacks : MonoBehaviour {
    void Start() override { Calls().push_back("quiet.Start"); }
};

TEST_F(SceneLifecycle, OverridesReplaceTheBaseAndOnlyOverriddenFrameCallbacksRun) {
    // Start is not part of the mask, so a type overriding nothing else yields 0. These checks fail
    // at compile time.
    static_assert(detail::FrameCallbacksOf<NoFrameCallbacks>() == 0);
    static_assert(detail::FrameCallbacksOf<DerivedBehaviour>() == detail::kCallsUpdate);
    static_assert(detail::FrameCallbacksOf<PrivateUpdate>() == detail::kCallsUpdate);
    GameObject* go = GameObject::Create("mixed");
    go->AddComponent<DerivedBehaviour>();
    go->AddComponent<PrivateUpdate>();
    go->AddComponent<NoFrameCallbacks>();
    RunFrames(2);
    // Both Starts come before the first Update although all three components sit on one object;
    // the second frame adds only the Updates.
    EXPECT_EQ(TakeCalls(), (Lines{"derived.Start", "quiet.Start", "base.Update", "private.Update",
                                  "base.Update", "private.Update"}));
}

TEST_F(SceneLifecycle, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b");
    // Record writes the call before it runs the action, so a throwing callback still shows up in
    // the list.
    a->on["Start"] = [](Recorder&) { throw std::logic_error("a cannot start"); };
    a->on["Update"] = [](Recorder&) { throw std::runtime_error("a failed"); };
    TakeCalls();
    RunFrames(2);
    // One message from Start and one from Update in each of two frames make three. Start is not
    // tried again after its exception, or there would be a fourth.
    EXPECT_EQ(log().Texts(LogLevel::Exception), (Lines{"a cannot start", "a failed", "a failed"}));
    Lines calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 2);
    // An exception in Update does not cost the behaviour its LateUpdate in the same frame.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.LateUpdate"), 2);
    (void)b;
}

TEST_F(SceneLifecycle, ApplicationMessagesReachEveryLiveBehaviour) {
    MakeRecorder("a");
    // This one was awoken before being disabled, which is enough to receive application messages.
    MakeRecorder("b")->SetEnabled(false);
    MakeRecorder("never-active", nullptr, false);  // not awoken: not told
    TakeCalls();
    Application::NotifyPause(true);
    Application::NotifyPause(true);  // no change
    Application::NotifyFocus(false);
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    Application::Quit();
    // The repeated pause and the repeated quit add no entries.
    EXPECT_EQ(TakeCalls(), (Lines{"a.Pause(true)", "b.Pause(true)", "a.Focus(false)",
                                  "b.Focus(false)", "a.Quit", "b.Quit"}));
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(Application::isPaused());

    // Defaults without data/app.json and without a front end.
    EXPECT_EQ(Application::productName(), "Brawler");
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::identifier(), "com.brawler.game");
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 440.0f);
}

}  // namespace
}  // namespace engine::test
