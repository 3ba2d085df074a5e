#pragma once
// Control paths as bindings write them ("<Gamepad>/leftStick",
// "<Keyboard>/w", "<Touchscreen>/touch1/position"), resolved to the controls
// of the scripted devices. Matching is case-insensitive. One path may name
// several controls: "<Pointer>/position" is the mouse position and the
// primary touch position. Actions resolve their bindings through here; on-
// screen controls use it to find the control they feed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

enum class InputControlKind : uint8_t {
    Key,        // index: Key
    EitherKey,  // index: left Key, part: right Key ("shift", "ctrl", "alt")
    AnyKey,
    MousePosition,
    MouseDelta,
    MouseScroll,
    MouseButton,    // index: MouseButton
    TouchPosition,  // index: touch slot, -1 = primary touch
    TouchDelta,
    TouchStartPosition,
    TouchPress,
    Touch,          // position and press together
    Stick,          // index: GamepadStick, part: StickPart
    GamepadButton,  // index: GamepadButton
    Trigger,        // index: GamepadTrigger
    Dpad,           // part: StickPart
};

/// Which piece of a stick or d-pad a control reads.
enum class StickPart : uint8_t { Vector = 0, X, Y, Up, Down, Left, Right };

/// One resolved control.
struct InputControlRef {
    InputControlKind kind = InputControlKind::Key;
    int index = 0;
    int part = 0;

    friend bool operator==(const InputControlRef&, const InputControlRef&) = default;
};

class InputControlPath {
public:
    /// Appends the controls `path` names to `out`. False (nothing appended)
    /// when the path names no known control; the caller reports it.
    static bool Resolve(std::string_view path, std::vector<InputControlRef>& out);

    /// The type of value the control produces.
    static InputValueType ValueType(const InputControlRef& control);

    /// The canonical path of a control: "<Keyboard>/w", "<Gamepad>/leftStick",
    /// "<Touchscreen>/primaryTouch/position".
    static std::string ToString(const InputControlRef& control);

    /// The device part of a path ("<Gamepad>/leftStick" -> "Gamepad"), as
    /// control schemes list their devices; empty when there is none.
    static std::string_view DeviceLayout(std::string_view path);
};

}  // namespace engine
