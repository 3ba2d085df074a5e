#pragma once
// The value of one input control or action as the action system carries it:
// a button or axis (a float), a 2D vector (sticks, positions) or a touch
// (position plus press). Processors transform it; actions read it back as
// float, Vector2 or bool.

#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class InputValueType : uint8_t { Button = 0, Axis = 1, Vector2 = 2, Touch = 3 };

struct InputValue {
    InputValueType type = InputValueType::Axis;
    /// Buttons and axes use x only; a touch keeps its position here.
    engine::Vector2 vector;
    /// Touch only: 1 while the finger is down.
    float press = 0.0f;

    static InputValue FromButton(float v) { return {InputValueType::Button, {v, 0.0f}, 0.0f}; }
    static InputValue FromAxis(float v) { return {InputValueType::Axis, {v, 0.0f}, 0.0f}; }
    static InputValue FromVector(engine::Vector2 v) { return {InputValueType::Vector2, v, 0.0f}; }
    static InputValue FromTouch(engine::Vector2 position, bool pressed) {
        return {InputValueType::Touch, position, pressed ? 1.0f : 0.0f};
    }

    bool isFloat() const { return type == InputValueType::Button || type == InputValueType::Axis; }
    float x() const { return vector.x; }

    /// How far the control is actuated: |x| for buttons and axes, the length
    /// of a vector, the press of a touch.
    float Magnitude() const {
        switch (type) {
            case InputValueType::Vector2:
                return vector.magnitude();
            case InputValueType::Touch:
                return press;
            default:
                return std::fabs(vector.x);
        }
    }

    /// Exact: a value counts as changed when any bit of it changed.
    friend bool operator==(const InputValue& a, const InputValue& b) {
        return a.type == b.type && a.vector.x == b.vector.x && a.vector.y == b.vector.y &&
               a.press == b.press;
    }
};

}  // namespace engine
