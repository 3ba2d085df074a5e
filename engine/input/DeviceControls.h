#pragma once
// The buttons, sticks and touch phases of the scripted devices: what tests and
// simulations pass to InputSystem::Queue* and what the per-frame Input API
// reports.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2, Forward = 3, Back = 4 };
constexpr int kMouseButtonCount = 5;

enum class GamepadButton : uint8_t {
    South = 0,  // A / cross
    East,       // B / circle
    West,       // X / square
    North,      // Y / triangle
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

enum class GamepadStick : uint8_t { Left = 0, Right = 1 };
enum class GamepadTrigger : uint8_t { Left = 0, Right = 1 };

/// A finger's phase within a frame, as the per-frame touch API reports it.
enum class TouchPhase : uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

}  // namespace engine
