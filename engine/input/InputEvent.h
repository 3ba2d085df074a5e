#pragma once
// One queued device event: what the scripted device API (and later the window
// backend) hands to the input system between frames.

#include <cstdint>
#include <string>

#include "engine/input/DeviceControls.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind : uint8_t {
        Key,            // code: Key, down
        MouseButton,    // code: MouseButton, down
        MousePosition,  // value: position in screen pixels
        MouseScroll,    // value: scroll delta
        Touch,          // code: touch id, phase, value: position
        Stick,          // code: GamepadStick, value
        GamepadButton,  // code: GamepadButton, down
        Trigger,        // code: GamepadTrigger, value.x
        Text,           // text: characters typed (UTF-8)
    };
    Kind kind = Kind::Key;
    int code = 0;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 value;
    std::string text;

    /// Events with the same key address the same control (used to keep the
    /// order of events that are held back to the next frame).
    int64_t ControlKey() const { return (static_cast<int64_t>(kind) << 32) | uint32_t(code); }
};

}  // namespace engine
