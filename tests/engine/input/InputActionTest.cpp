/*
 * Feeds queued device events to InputAction objects and checks the value, phase and callbacks that
 * come out. Queued input takes effect when a frame runs, so the tests queue events, step with
 * Frame() and then read the action or the PhaseLog attached to it. A log is attached before
 * Enable() so that it sees the first callback, and Take() empties it, so each check covers what
 * happened since the last one. Device state outlives a single action, which is why looping tests
 * let go of their controls before the next case.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

using Phases = std::vector<std::string>;

class InputActionTest : public InputFixture {};

// Two keys give a vector of length 1 rather than (1, 1): W and D read as (0.7071, 0.7071).
// Opposite keys cancel before the length is normalised, so W, S and D together give the full (1,
// 0) and not a shortened vector.
TEST_F(InputActionTest, CompositeAndStickValuesNormaliseDiagonals) {
    InputAction move("Move", InputActionType::Value);
    move.AddBinding("<Gamepad>/leftStick");
    move.AddCompositeBinding("2DVector")
        .With("up", "<Keyboard>/w")
        .With("down", "<Keyboard>/s")
        .With("left", "<Keyboard>/a")
        .With("right", "<Keyboard>/d");
    move.Enable();

    const float d = 0.70710678f;
    struct Case {
        std::vector<Key> keys;
        Vector2 expected;
    } cases[] = {
        {{Key::W}, {0, 1}},         {{Key::S}, {0, -1}},
        {{Key::A}, {-1, 0}},        {{Key::D}, {1, 0}},
        {{Key::W, Key::D}, {d, d}}, {{Key::S, Key::A}, {-d, -d}},
        {{Key::W, Key::S}, {0, 0}}, {{Key::W, Key::S, Key::D}, {1, 0}},
    };
    for (const auto& c : cases) {
        // The whole chord is queued before one frame, so the composite sees its keys go down
        // together.
        for (Key k : c.keys) InputSystem::QueueKey(k, true);
        Frame();
        EXPECT_EQ(move.ReadValue<Vector2>(), c.expected) << "keys: " << c.keys.size();
        // Letting go checks the return to zero and also leaves the keyboard idle for the next
        // case.
        for (Key k : c.keys) InputSystem::QueueKey(k, false);
        Frame();
        EXPECT_EQ(move.ReadValue<Vector2>(), Vector2::zero());
    }

    // The stick passes its value through; when both are actuated, the
    // stronger one drives the action.
    InputSystem::QueueStick({0.3f, 0.4f});
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0.3f, 0.4f));
    EXPECT_EQ(move.activeControl(), "<Gamepad>/leftStick");
    // The stick still holds (0.3, 0.4), of length 0.5. The key gives (-1, 0), of length 1, and
    // takes over; for a composite the active control is the key itself, not the composite.
    InputSystem::QueueKey(Key::A, true);
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0));
    EXPECT_EQ(move.activeControl(), "<Keyboard>/a");
    // No stick event is queued here. The stick's held value drives the action again as soon as the
    // stronger key is up.
    InputSystem::QueueKey(Key::A, false);
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0.3f, 0.4f));
}

TEST_F(InputActionTest, ButtonPressGoesStartedPerformedCanceledAcrossFrames) {
    InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
    PhaseLog log;
    log.Attach(jump);
    jump.Enable();

    InputSystem::QueueKey(Key::Space, true);
    Frame();
    // With no interaction set, one press passes through both phases in the same frame.
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.triggered());
    EXPECT_EQ(jump.phase(), InputActionPhase::Performed);
    EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 1.0f);

    Frame();  // held
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_FALSE(jump.WasPressedThisFrame());
    EXPECT_FALSE(jump.triggered());

    InputSystem::QueueKey(Key::Space, false);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"canceled"}));
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    // An enabled action goes back to Waiting after a release; Disabled is kept for actions that
    // have been switched off.
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
    EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 0.0f);

    // A press and release queued for one frame: the release lands a frame
    // later, so the press is seen.
    InputSystem::QueueKey(Key::Space, true);
    InputSystem::QueueKey(Key::Space, false);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    EXPECT_TRUE(jump.WasPressedThisFrame());
    // Nothing new is queued: this frame delivers the release held back from the one before.
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"canceled"}));
    EXPECT_TRUE(jump.WasReleasedThisFrame());
}

TEST_F(InputActionTest, InteractionsShapeThePhases) {
    struct Case {
        const char* interactions;
        int holdFrames;  // frames between press and release
        // Callbacks expected in the press frame and in the release frame. Those raised in between,
        // by time passing, are checked apart from them.
        Phases onPress, onRelease;
    } cases[] = {
        {"Press", 1, {"started", "performed"}, {"canceled"}},
        {"Press(behavior=1)", 1, {"started"}, {"performed"}},
        {"Press(behavior=2)", 1, {"started", "performed"}, {"performed"}},
        {"Tap", 3, {"started"}, {"performed"}},      // 0.06 s: a tap
        {"Tap(duration=0.1)", 10, {"started"}, {}},  // canceled while held
        {"Hold", 3, {"started"}, {"canceled"}},      // released too soon
        {"Hold(duration=0.1)", 10, {"started"}, {"canceled"}},
    };
    for (const auto& c : cases) {
        InputAction action("Fire", InputActionType::Button, "<Keyboard>/f", c.interactions);
        PhaseLog log;
        log.Attach(action);
        action.Enable();
        InputSystem::QueueKey(Key::F, true);
        Frame();
        EXPECT_EQ(log.Take(), c.onPress) << c.interactions;
        // The press frame has already run, so holdFrames - 1 more make the release land holdFrames
        // frames after the press. At 0.02 s a frame, 3 frames are 0.06 s, and 10 frames are 0.2 s,
        // past the 0.1 s durations.
        RunFrames(c.holdFrames - 1);
        const Phases whileHeld = log.Take();
        InputSystem::QueueKey(Key::F, false);
        Frame();
        EXPECT_EQ(log.Take(), c.onRelease) << c.interactions;
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(c.interactions) == "Tap(duration=0.1)")
            EXPECT_EQ(whileHeld, (Phases{"canceled"}));
        else if (std::string(c.interactions) == "Hold(duration=0.1)")
            EXPECT_EQ(whileHeld, (Phases{"performed"}));
        else
            EXPECT_TRUE(whileHeld.empty()) << c.interactions;
        // The log is declared after the action and so is destroyed before it. Disabling here lets
        // a cancel callback run while the log it writes to still exists.
        action.Disable();
    }
}

TEST_F(InputActionTest, EnablingChecksInitialStateOnlyForValueActions) {
    // The keys go down a frame before the actions exist, so whatever the actions report comes from
    // the state check on enabling, not from a new press.
    InputSystem::QueueKey(Key::W, true);
    InputSystem::QueueKey(Key::Space, true);
    Frame();

    InputAction move("Move", InputActionType::Value);
    move.AddCompositeBinding("2DVector").With("up", "<Keyboard>/w");
    InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
    PhaseLog moveLog, jumpLog;
    moveLog.Attach(move);
    jumpLog.Attach(jump);
    move.Enable();
    jump.Enable();
    Frame();
    EXPECT_EQ(moveLog.Take(), (Phases{"started", "performed"}));
    EXPECT_TRUE(jumpLog.Take().empty());  // a held button does not fire on enable
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 1));

    // Disabling cancels what is in progress.
    move.Disable();
    // The cancel arrives within Disable() itself; no frame is needed.
    EXPECT_EQ(moveLog.Take(), (Phases{"canceled"}));
    EXPECT_EQ(move.phase(), InputActionPhase::Disabled);
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2::zero());
}

TEST_F(InputActionTest, PassThroughPerformsEveryChange) {
    InputAction pointer("Point", InputActionType::PassThrough, "<Mouse>/position");
    PhaseLog log;
    log.Attach(pointer);
    pointer.Enable();
    // Both moves fall in one frame, yet each raises its own "performed", with no "started" or
    // "canceled" around them.
    InputSystem::QueueMousePosition({10, 20});
    InputSystem::QueueMousePosition({30, 40});
    Frame();
    // Read before Take(), which clears the values along with the phases.
    EXPECT_EQ(log.values, (std::vector<Vector2>{{10, 20}, {30, 40}}));
    EXPECT_EQ(log.Take(), (Phases{"performed", "performed"}));
    EXPECT_EQ(pointer.ReadValue<Vector2>(), Vector2(30, 40));
    Frame();
    EXPECT_TRUE(log.Take().empty());
}

// Normalising (3, 4) divides by its length 5. Scaling multiplies each axis, 0.5 * 2 and 0.25 * 3.
// Inverting covers both axes unless one is turned off, and with an action scale of 2 on top, (0.5,
// 0.25) becomes (-0.5, -0.25) and then (-1, -0.5).
TEST_F(InputActionTest, ProcessorsApplyBindingThenAction) {
    struct Case {
        const char* bindingProcessors;
        const char* actionProcessors;
        Vector2 stick;
        Vector2 expected;
    } cases[] = {
        {"", "normalize", {3, 4}, {0.6f, 0.8f}},
        {"scaleVector2(x=2,y=3)", "", {0.5f, 0.25f}, {1, 0.75f}},
        {"invertVector2(invertX=false)", "", {0.5f, 0.25f}, {0.5f, -0.25f}},
        {"invertVector2", "scaleVector2(x=2, y=2)", {0.5f, 0.25f}, {-1, -0.5f}},
        {"stickDeadzone", "", {0.1f, 0}, {0, 0}},
        {"stickDeadzone(min=0.2,max=0.8)", "", {0.5f, 0}, {0.5f, 0}},
    };
    for (const auto& c : cases) {
        InputAction move("Move", InputActionType::Value, {}, {}, c.actionProcessors);
        move.AddBinding("<Gamepad>/leftStick", {}, c.bindingProcessors);
        move.Enable();
        InputSystem::QueueStick(c.stick);
        Frame();
        EXPECT_EQ(move.ReadValue<Vector2>(), c.expected)
            << c.bindingProcessors << " | " << c.actionProcessors;
        // Centres the stick again, since its value would otherwise still be there when the next
        // case enables its action.
        InputSystem::QueueStick({});
        Frame();
    }
    // Unknown processor names are logged as errors, so a count of zero shows that each name and
    // parameter list above was accepted, including the one with a space after the comma.
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(InputActionTest, MisuseIsReportedAndSkipped) {
    InputAction action("Broken", InputActionType::Value);
    action.AddBinding("<Gamepad>/nose");
    action.AddBinding("<Keyboard>/w", {}, "wobble");
    action.AddCompositeBinding("3DVector").With("up", "<Keyboard>/q");
    action.Enable();
    // The setup errors are expected as soon as Enable() returns, before a frame has run.
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: binding path \"<Gamepad>/nose\" of action \"Broken\" "
                               "names no control"));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: unknown processor \"wobble\" on action \"Broken\""));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: unknown composite \"3DVector\" on action \"Broken\""));

    // The good binding still works; reading the wrong type is reported.
    InputSystem::QueueKey(Key::W, true);
    Frame();
    // The unknown processor is dropped but its binding stays, so W still gives 1.
    EXPECT_FLOAT_EQ(action.ReadValue<float>(), 1.0f);
    EXPECT_EQ(action.ReadValue<Vector2>(), Vector2::zero());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: cannot read a Vector2 from action \"Broken\", whose value "
                               "is a Button"));
}

TEST_F(InputActionTest, ActionDestroyedInItsOwnCallbackStopsCleanly) {
    auto action = std::make_unique<InputAction>("Once", InputActionType::Button, "<Keyboard>/e");
    int calls = 0;
    action->started.Subscribe([&](const InputAction::CallbackContext&) {
        ++calls;
        // Destroys the action while it is raising "started", at a point where "performed" would
        // normally follow in the same frame. The counter lives in the test, so it can still be
        // read afterwards.
        action.reset();
    });
    action->Enable();
    InputSystem::QueueKey(Key::E, true);
    Frame();
    EXPECT_EQ(calls, 1);
    InputSystem::QueueKey(Key::E, false);
    // The release now finds no action to notify, so the count stays at 1.
    Frame();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::test
