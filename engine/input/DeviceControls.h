#pragma once
// The buttons, sticks and touch phases of the scripted devices: what tests and
// simulations pass to InputSystem::Queue* and what the per-frame Input API
// reports.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2, Forward = 3, Back = 4 };
constexpr int kMouseButtonCount = 5;
constexpr auto EnumEntries(MouseButton) {
    return std::array{EnumEntry{MouseButton::Left, "Left"}, EnumEntry{MouseButton::Right, "Right"},
                      EnumEntry{MouseButton::Middle, "Middle"},
                      EnumEntry{MouseButton::Forward, "Forward"},
                      EnumEntry{MouseButton::Back, "Back"}};
}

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
constexpr auto EnumEntries(GamepadButton) {
    return std::array{EnumEntry{GamepadButton::South, "South"},
                      EnumEntry{GamepadButton::East, "East"},
                      EnumEntry{GamepadButton::West, "West"},
                      EnumEntry{GamepadButton::North, "North"},
                      EnumEntry{GamepadButton::LeftShoulder, "LeftShoulder"},
                      EnumEntry{GamepadButton::RightShoulder, "RightShoulder"},
                      EnumEntry{GamepadButton::Start, "Start"},
                      EnumEntry{GamepadButton::Select, "Select"},
                      EnumEntry{GamepadButton::LeftStickPress, "LeftStickPress"},
                      EnumEntry{GamepadButton::RightStickPress, "RightStickPress"},
                      EnumEntry{GamepadButton::DpadUp, "DpadUp"},
                      EnumEntry{GamepadButton::DpadDown, "DpadDown"},
                      EnumEntry{GamepadButton::DpadLeft, "DpadLeft"},
                      EnumEntry{GamepadButton::DpadRight, "DpadRight"}};
}

enum class GamepadStick : uint8_t { Left = 0, Right = 1 };
enum class GamepadTrigger : uint8_t { Left = 0, Right = 1 };
constexpr auto EnumEntries(GamepadStick) {
    return std::array{EnumEntry{GamepadStick::Left, "Left"},
                      EnumEntry{GamepadStick::Right, "Right"}};
}
constexpr auto EnumEntries(GamepadTrigger) {
    return std::array{EnumEntry{GamepadTrigger::Left, "Left"},
                      EnumEntry{GamepadTrigger::Right, "Right"}};
}

/// A finger's phase within a frame, as the per-frame touch API reports it.
enum class TouchPhase : uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
constexpr auto EnumEntries(TouchPhase) {
    return std::array{EnumEntry{TouchPhase::Began, "Began"}, EnumEntry{TouchPhase::Moved, "Moved"},
                      EnumEntry{TouchPhase::Stationary, "Stationary"},
                      EnumEntry{TouchPhase::Ended, "Ended"},
                      EnumEntry{TouchPhase::Canceled, "Canceled"}};
}

}  // namespace engine
