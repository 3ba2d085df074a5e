// Window events become the same device state the scripted devices make:
// keys, the mouse (and the mouse as the primary touch), touches and game
// controllers, including an unplugged controller releasing what it held.
// No display is needed: events are made by hand.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/window/SdlInput.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Feeds hand-built SDL events to an SdlInput and checks what the engine's input then reports. Each
// helper zero-fills an SDL_Event, sets the fields for one kind of input and passes it to Handle.
// RunFrames then carries the change into the Input calls and the InputSystem's device state, so a
// test sends its events, runs a frame and only then asserts. Events that belong to one frame must
// not be split by a RunFrames, because down, up and touch phases are reported per frame.
class SdlInputTest : public test::EngineFixture {
protected:
    SdlInputTest() {
        // The expected positions follow from this size: window y 50 becomes screen y 600 - 50 =
        // 550.
        input_.SetSurface(800, 600, 1.0f, 1.0f);
        input_.SetTouchDevicePresent(false);
    }
    const InputDeviceState& devices() { return InputSystem::Instance()->devices(); }
    void Key(SDL_Scancode sc, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat ? 1 : 0;
        // Handle must claim every key event sent here, including the repeats that change nothing.
        EXPECT_TRUE(input_.Handle(e));
    }
    void MouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        input_.Handle(e);
    }
    void MouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        input_.Handle(e);
    }
    // Takes the raw signed 16-bit SDL value, so tests can send both ends of the range. The
    // controller id stays 0 from the zero fill.
    void Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        input_.Handle(e);
    }
    void PadButton(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        input_.Handle(e);
    }

    SdlInput input_;
};

TEST_F(SdlInputTest, ScancodesMapToKeys) {
    // The type is written engine::Key because plain Key would find the fixture's helper method
    // here. The last pair is a key without a counterpart, which must give Key::None.
    const std::pair<int, engine::Key> cases[] = {
        {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Digit1},     {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_F12, Key::F12},      {SDL_SCANCODE_KP_0, Key::Numpad0},
        {SDL_SCANCODE_KP_9, Key::Numpad9}, {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_UP, Key::UpArrow},   {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_APPLICATION, Key::None},
    };
    for (const auto& [sc, key] : cases)
        EXPECT_EQ(SdlInput::KeyFromScancode(sc), key) << "scancode " << sc;
}

TEST_F(SdlInputTest, KeysReachThePerFrameApiAndRepeatsAreIgnored) {
    Key(SDL_SCANCODE_W, true);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    // W is still held, so GetKey stays true, but a repeat must not raise GetKeyDown a second time.
    Key(SDL_SCANCODE_W, true, /*repeat=*/true);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    Key(SDL_SCANCODE_W, false);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
}

TEST_F(SdlInputTest, MouseLeftButtonIsThePrimaryTouchWithoutATouchDevice) {
    // Window y runs down; screen y runs up from the bottom.
    MouseMove(100, 50);
    MouseButton(SDL_BUTTON_LEFT, true, 100, 50);
    RunFrames(1);
    EXPECT_EQ(devices().mousePosition(), Vector2(100, 550));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 550));
    // The real mouse button stays up: the UI sees one pointer press.
    EXPECT_FALSE(devices().mouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // through simulateMouseWithTouches

    MouseMove(140, 70);
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 530));
    MouseButton(SDL_BUTTON_LEFT, false, 140, 70);
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // A released touch is reported as Ended for one frame and is gone in the next.
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    // Other buttons are mouse buttons.
    MouseButton(SDL_BUTTON_RIGHT, true, 10, 10);
    // SDL numbers the right button 3, while the device state has it at index 1.
    RunFrames(1);
    EXPECT_TRUE(devices().mouseButton(1));
}

TEST_F(SdlInputTest, WithATouchDeviceTheMouseIsOnlyAMouse) {
    input_.SetTouchDevicePresent(true);
    MouseButton(SDL_BUTTON_LEFT, true, 10, 10);
    RunFrames(1);
    EXPECT_TRUE(devices().mouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);

    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // Finger coordinates are fractions of the window: 0.25 * 800 = 200 and 0.5 * 600 = 300.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    input_.Handle(e);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 300));
    // Reusing the event keeps finger id 77, which ties the release to the touch above. Two frames
    // follow: one for Ended, one for the touch to go.
    e.type = SDL_FINGERUP;
    input_.Handle(e);
    RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, ControllerSticksTriggersAndButtons) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384);
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    RunFrames(1);
    // Both ends of the uneven range must give a full 1: 32768 / 32767 would be about 1.00003 and
    // fail here. The y sign is flipped, since SDL's axis grows downwards.
    EXPECT_FLOAT_EQ(devices().stick(0).x, 1.0f);
    EXPECT_FLOAT_EQ(devices().stick(0).y, 1.0f);
    // 16384 / 32767 is about 0.50002, hence the tolerance.
    EXPECT_NEAR(devices().trigger(1), 0.5f, 1e-3f);
    EXPECT_TRUE(devices().gamepadButton(GamepadButton::South));
}

TEST_F(SdlInputTest, UnpluggedControllerReleasesWhatItHeld) {
    // A controller the input knows about: opened through SDL's virtual
    // joystick, so no hardware is needed.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // SDL passes a device index when a controller is added, but an instance id when it is removed.
    added.cdevice.which = index;
    input_.Handle(added);
    ASSERT_EQ(input_.connectedControllers(), 1);

    PadButton(SDL_CONTROLLER_BUTTON_B, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    RunFrames(1);
    ASSERT_TRUE(devices().gamepadButton(GamepadButton::East));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // Looked up before the detach below, while the index still names this joystick.
    removed.cdevice.which = SDL_JoystickGetDeviceInstanceID(index);
    input_.Handle(removed);
    RunFrames(2);
    EXPECT_EQ(input_.connectedControllers(), 0);
    EXPECT_FALSE(devices().gamepadButton(GamepadButton::East));
    // No button-up or centring event was sent, so the removal alone has to reset the button and
    // the stick.
    EXPECT_EQ(devices().stick(0), Vector2(0, 0));
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace engine
