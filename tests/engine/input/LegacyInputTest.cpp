/*
 * Checks the polled Input calls, which answer for the current frame, against touches, keys and
 * mouse buttons queued on InputSystem. The primary finger also drives mouse button 0 and the mouse
 * position, so the touch tests look at both sides. Down and up flags last for one frame, so the
 * tests assert straight after the Frame() that should have set them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

class InputLegacyTest : public InputFixture {
protected:
    // In the frame where a finger lifts, held is already false and up is true, while the touch is
    // still listed with phase Ended.
    struct Expect {
        bool held, down, up;
        TouchPhase phase;
        Vector2 position, delta;
    };
    // One finger's per-frame state, through the touch and the mouse API.
    void ExpectFrame(const char* label, const Expect& e) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        EXPECT_EQ(Input::mousePosition(), Vector3(e.position.x, e.position.y, 0));
        // Stops this helper before GetTouch(0) if the count is wrong; the calling test carries on.
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        // The id is fixed, so callers must queue their events for finger 7.
        EXPECT_EQ(t.fingerId, 7);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_EQ(t.position, e.position);
        EXPECT_EQ(t.deltaPosition, e.delta);
    }
};

TEST_F(InputLegacyTest, TouchDownHoldUpOverThreeFrames) {
    InputSystem::QueueTouch(7, TouchPhase::Began, {100, 50});
    Frame();
    ExpectFrame("down", {true, true, false, TouchPhase::Began, {100, 50}, {0, 0}});

    InputSystem::QueueTouch(7, TouchPhase::Moved, {110, 45});
    Frame();
    // The delta is measured from the previous frame: (110, 45) - (100, 50) = (10, -5).
    ExpectFrame("drag", {true, false, false, TouchPhase::Moved, {110, 45}, {10, -5}});

    // With no event queued, the finger turns Stationary and its delta falls back to zero.
    Frame();
    ExpectFrame("hold", {true, false, false, TouchPhase::Stationary, {110, 45}, {0, 0}});

    InputSystem::QueueTouch(7, TouchPhase::Ended, {112, 45});
    Frame();
    // The lifting event can move the finger too: 112 - 110 gives a delta of 2 in x.
    ExpectFrame("up", {false, false, true, TouchPhase::Ended, {112, 45}, {2, 0}});

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Began and Moved merge into the first frame, which reports Began at the moved position (6, 6).
// Ended waits for the second frame, so a caller that polls once a frame sees both down and up.
TEST_F(InputLegacyTest, TapWithinOneFrameIsSeenOverTwo) {
    InputSystem::QueueTouch(1, TouchPhase::Began, {5, 5});
    InputSystem::QueueTouch(1, TouchPhase::Moved, {6, 6});
    InputSystem::QueueTouch(1, TouchPhase::Ended, {6, 6});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 6));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputLegacyTest, FingersKeepTheirSlotsAndThePrimaryStaysFirst) {
    InputSystem::QueueTouch(10, TouchPhase::Began, {1, 1});
    InputSystem::QueueTouch(11, TouchPhase::Began, {2, 2});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 11);

    InputSystem::QueueTouch(10, TouchPhase::Ended, {1, 1});
    InputSystem::QueueTouch(11, TouchPhase::Moved, {3, 3});
    // The first frame still lists finger 10 as Ended; the second drops it from the list.
    Frame();
    Frame();
    // The first finger lifted; the mouse API does not jump to the second.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 11);
    EXPECT_FALSE(Input::GetMouseButton(0));

    // A new finger takes the free first slot but is not primary while 11 is down.
    InputSystem::QueueTouch(12, TouchPhase::Began, {4, 4});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 12);
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Finger 9 has not begun a touch, so its move is refused with an error.
    InputSystem::QueueTouch(9, TouchPhase::Moved, {0, 0});
    Frame();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Input: touch 9 is not down"));
    // Fingers 11 and 12 are down, hence the 2 in the message. The returned touch is ignored, as
    // the log is what matters here.
    Input::GetTouch(5);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Input: GetTouch(5) is out of range; 2 touches"));
}

TEST_F(InputLegacyTest, KeysAndMouseButtons) {
    InputSystem::QueueKey(Key::Escape, true);
    InputSystem::QueueMouseButton(MouseButton::Right, true);
    InputSystem::QueueMousePosition({640, 360});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey("escape"));
    // Button index 1 is the right button; index 0, the left one, must stay untouched.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(640, 360, 0));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    InputSystem::QueueKey(Key::Escape, false);
    InputSystem::QueueMouseButton(MouseButton::Right, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::anyKey());
    // An unknown key name reads as not held and is logged.
    EXPECT_FALSE(Input::GetKey("bogus"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Input: unknown key \"bogus\""));
}

}  // namespace
}  // namespace engine::test
