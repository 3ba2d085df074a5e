/*
 * Drives the on-screen stick and button by code and checks that they act on input actions as a
 * gamepad would. Press, Drag and Release write to a control, and the bound action follows when the
 * next Frame() runs. Knob and origin positions belong to the widget itself and can be read without
 * a frame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

class InputVirtualStickTest : public InputFixture {};

TEST_F(InputVirtualStickTest, DragFeedsThePlayersMoveAction) {
    auto asset = InputActionAsset::Load("input/PlayerInputActions.json");
    ASSERT_NE(asset, nullptr);
    InputAction* move = asset->FindAction("Player/Move");
    PhaseLog log;
    log.Attach(*move);
    asset->Enable();

    VirtualStick stick;
    stick.movementRange = 100.0f;
    stick.behaviour = VirtualStick::Behaviour::ExactPositionWithDynamicOrigin;
    stick.Press({400, 300});
    EXPECT_EQ(stick.origin(), Vector2(400, 300));
    // The offset from the origin is (30, 40); divided by the range of 100 it gives (0.3, 0.4).
    stick.Drag({430, 340});  // 50 units out: half way
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0.3f, 0.4f));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"started", "performed"}));

    // The offset (0, -200) is cut to length 100, so the value is (0, -1) and the knob stops at
    // (400, 200), not under the pointer.
    stick.Drag({400, 100});  // beyond the range: clamped to full deflection
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, -1));
    EXPECT_EQ(stick.knobPosition(), Vector2(400, 200));

    stick.Release();
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2::zero());
    // The log was last emptied before the second drag, so it holds that drag's "performed" and the
    // release's "canceled".
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"performed", "canceled"}));
    EXPECT_FALSE(stick.dragging());
}

// The relative behaviour moves the knob by the distance dragged, 30 - 10 = 20 from an origin at
// zero. Both exact behaviours put it under the pointer, at 30.
TEST_F(InputVirtualStickTest, BehavioursPlaceTheKnob) {
    struct Case {
        VirtualStick::Behaviour behaviour;
        Vector2 knob;  // after pressing at (10, 0) and dragging to (30, 0)
    } cases[] = {
        {VirtualStick::Behaviour::RelativePositionWithStaticOrigin, {20, 0}},
        {VirtualStick::Behaviour::ExactPositionWithStaticOrigin, {30, 0}},
        {VirtualStick::Behaviour::ExactPositionWithDynamicOrigin, {30, 0}},
    };
    for (const auto& c : cases) {
        VirtualStick stick;
        stick.behaviour = c.behaviour;
        stick.Press({10, 0});
        stick.Drag({30, 0});
        EXPECT_EQ(stick.knobPosition(), c.knob) << EnumName(c.behaviour);
        stick.Release();
    }
}

TEST_F(InputVirtualStickTest, ButtonFeedsItsControl) {
    InputAction attack("Attack", InputActionType::Button, "<Gamepad>/buttonSouth");
    attack.Enable();
    VirtualButton button;
    // No control path has been set, so this relies on the button's default being the south button
    // that the action is bound to.
    button.Press();
    Frame();
    EXPECT_TRUE(attack.WasPressedThisFrame());
    button.Release();
    Frame();
    EXPECT_TRUE(attack.WasReleasedThisFrame());

    // The path can be changed between presses. A control that cannot be written is reported by
    // Press() itself, before a frame runs.
    button.controlPath = "<Touchscreen>/primaryTouch/position";
    button.Press();
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: control \"<Touchscreen>/primaryTouch/position\" cannot be "
                               "written"));
}

}  // namespace
}  // namespace engine::test
