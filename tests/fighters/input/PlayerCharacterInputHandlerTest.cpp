// The player's input handler: the floating stick's direction from the
// pointer's drag, the camera's yaw, and the release of the pointer.

#include "fighters/input/PlayerCharacterInputHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/fighters/ScriptedBattleService.h"

namespace Brawnex::Characters::test {
namespace {

using engine::InputSystem;
using engine::MouseButton;
using engine::Vector2;
using engine::Vector3;

class InputHandlerTest : public engine::test::InputFixture {
protected:
    /// The handler's first step enables its actions, which read the devices
    /// from the next frame on.
    InputHandlerTest() { Step(); }
    /// One frame for the input system, then the handler's two ticks (its
    /// tick registry is not driven here).
    void Step() {
        Frame();
        handler.FixedTick();
        handler.Tick();
    }
    /// Holds the stick with the pointer at `from`, then drags it to `to`.
    void Drag(Vector2 from, Vector2 to) {
        InputSystem::QueueMousePosition(from);
        InputSystem::QueueStick({1, 0});
        Step();
        InputSystem::QueueMousePosition(to);
        Step();
    }
    void Let() {
        InputSystem::QueueStick({0, 0});
        Step();
    }

    ScriptedBattleService battle;
    engine::TickableManager ticks;
    PlayerCharacterInputHandler handler{battle, ticks};
};

TEST_F(InputHandlerTest, TheDragFromTheHoldsStartGivesAUnitDirection) {
    EXPECT_EQ(ticks.Count(), 1u);
    EXPECT_EQ(ticks.FixedCount(), 1u);
    struct Case {
        Vector2 drag;
        Vector3 direction;
    };
    const std::vector<Case> cases{
        {{240, 60}, {0.894427f, 0, 0.447214f}},  // clamped to (1, 0.5) first
        {{60, 0}, {1, 0, 0}},
        {{600, 0}, {1, 0, 0}},  // as far as 60 pixels: speed does not depend on the drag
        {{-30, -40}, {-0.6f, 0, -0.8f}},
        {{-500, 500}, {-0.707107f, 0, 0.707107f}},
        {{0, 0}, {0, 0, 0}},  // a finger resting on its press point
        {{0.001f, 0}, {0, 0, 0}},
    };
    const Vector2 centre(400, 300);
    for (const Case& c : cases) {
        Drag(centre, centre + c.drag);
        EXPECT_TRUE(handler.IsActive());
        EXPECT_EQ(handler.StartScreenCoordinatesClick(), centre);
        EXPECT_EQ(handler.TargetDirection(), c.direction)
            << c.drag.x << ", " << c.drag.y << ": " << handler.TargetDirection().x << ", "
            << handler.TargetDirection().z;
        Let();
        EXPECT_FALSE(handler.IsActive());
        EXPECT_EQ(handler.TargetDirection(), Vector3::zero());
    }
    // The centre is taken once, when the hold begins.
    Drag({100, 100}, {220, 100});
    InputSystem::QueueMousePosition({100, 220});
    Step();
    EXPECT_EQ(handler.StartScreenCoordinatesClick(), Vector2(100, 100));
    EXPECT_EQ(handler.TargetDirection(), Vector3(0, 0, 1));

    handler.DeInitialize();
    EXPECT_EQ(ticks.Count(), 0u);
    EXPECT_EQ(ticks.FixedCount(), 0u);
}

// Keys move no pointer: the held keys are the direction (the on-screen
// stick's drag still steers when it drives "Move").
TEST_F(InputHandlerTest, HeldKeysGiveTheDirectionWithoutAPointer) {
    using engine::Key;
    struct Case {
        std::vector<Key> keys;
        Vector3 direction;
    };
    const std::vector<Case> cases{
        {{Key::W}, {0, 0, 1}},
        {{Key::D}, {1, 0, 0}},
        {{Key::W, Key::D}, {0.707107f, 0, 0.707107f}},
        {{Key::DownArrow}, {0, 0, -1}},
        {{Key::A, Key::D}, {0, 0, 0}},  // cancelling keys: nothing held
    };
    InputSystem::QueueMousePosition({400, 300});
    for (const Case& c : cases) {
        for (Key k : c.keys) InputSystem::QueueKey(k, true);
        Step();
        Step();
        EXPECT_EQ(handler.TargetDirection(), c.direction)
            << handler.TargetDirection().x << ", " << handler.TargetDirection().z;
        for (Key k : c.keys) InputSystem::QueueKey(k, false);
        Step();
        EXPECT_EQ(handler.TargetDirection(), Vector3::zero());
    }
    // The stick's drag again once the keys are up.
    Drag({400, 300}, {400, 200});
    EXPECT_EQ(handler.TargetDirection(), Vector3(0, 0, -1));
}

TEST_F(InputHandlerTest, TheMainCameraTurnsTheDirectionByItsYawOnly) {
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    view->transform()->SetPositionAndRotation({3, 10, -5},
                                              engine::Quaternion::Euler(50, 90, 0));
    // Up the screen walks along the camera's ground forward (+x here).
    Drag({400, 300}, {400, 400});
    const Vector3 d = handler.TargetDirection();
    EXPECT_EQ(d, Vector3(1, 0, 0)) << d.x << ", " << d.y << ", " << d.z;
    Let();
    // A scaled camera scales the direction.
    view->transform()->SetLocalScale({2, 2, 2});
    Drag({400, 300}, {300, 300});
    EXPECT_EQ(handler.TargetDirection(), Vector3(0, 0, 2));
}

TEST_F(InputHandlerTest, ReleasingThePointerIsNotedUntilTheNextPress) {
    auto press = [](bool down) { InputSystem::QueueMouseButton(MouseButton::Left, down); };
    press(true);
    Step();
    EXPECT_FALSE(handler.WasInputReleased());
    press(false);
    Step();
    EXPECT_TRUE(handler.WasInputReleased());
    Step();
    EXPECT_TRUE(handler.WasInputReleased());  // it stays until the next press
    press(true);
    Step();
    EXPECT_FALSE(handler.WasInputReleased());

    // Released and pressed again in one frame: not released.
    press(false);
    press(true);
    Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0) && engine::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(handler.WasInputReleased());

    // Not tracked while the battle is paused or not running.
    battle.isPaused = true;
    press(false);
    Step();
    EXPECT_FALSE(handler.WasInputReleased());
    battle.isPaused = false;
    battle.isBattle = false;
    press(true);
    Step();
    press(false);
    Step();
    EXPECT_FALSE(handler.WasInputReleased());
    battle.isBattle = true;
    press(true);
    Step();
    press(false);
    Step();
    EXPECT_TRUE(handler.WasInputReleased());
    battle.isPaused = true;
    press(true);
    Step();
    EXPECT_TRUE(handler.WasInputReleased());  // the last value is kept
}

}  // namespace
}  // namespace Brawnex::Characters::test
