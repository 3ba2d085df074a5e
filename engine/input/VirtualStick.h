#pragma once
// The logic of an on-screen stick: turns a finger's drag into a stick value
// and writes it to a control path ("<Gamepad>/leftStick" by default), so the
// actions bound to that control (the player's Move) follow the drag. The
// OnScreenStick component drives it from UI pointer events; positions are in
// the stick's parent space (UI units).

#include <string>

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class VirtualStick {
public:
    enum class Behaviour {
        /// The knob moves by the finger's movement since the press.
        RelativePositionWithStaticOrigin = 0,
        /// The knob jumps under the finger, around a fixed origin.
        ExactPositionWithStaticOrigin = 1,
        /// The origin moves to where the finger lands (a floating stick).
        ExactPositionWithDynamicOrigin = 2,
    };

    /// How far (UI units) the knob travels for a full deflection.
    float movementRange = 50.0f;
    std::string controlPath = "<Gamepad>/leftStick";
    Behaviour behaviour = Behaviour::RelativePositionWithStaticOrigin;

    /// The resting knob position; a dynamic origin moves it on each press.
    Vector2 origin() const { return origin_; }
    void SetOrigin(Vector2 origin);

    void Press(Vector2 point);
    void Drag(Vector2 point);
    /// Back to the origin; writes zero.
    void Release();

    bool dragging() const { return dragging_; }
    /// The last value written: the knob's offset over movementRange, at most
    /// length 1.
    Vector2 value() const { return value_; }
    Vector2 knobPosition() const { return origin_ + value_ * movementRange; }

private:
    void Send(Vector2 value);

    Vector2 origin_;
    Vector2 pressPoint_;
    Vector2 value_;
    bool dragging_ = false;
};

}  // namespace engine
