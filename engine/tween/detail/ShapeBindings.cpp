/*
 * Turns the eased progress and the loop count into rotations and hopping positions. Rotations keep
 * a start and a change in degrees, set by Capture or MakeFrom, and Apply scales that change afresh
 * on every call, so errors do not build up from frame to frame.
 */
#include "engine/tween/detail/ShapeBindings.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

void EulerBinding::SetChange(const Vector3& end, bool relative) {
    change_ = end - startEuler_;
    // Fast goes the shortest way unless the caller asked for a relative turn,
    // whose size is the point (a relative 360 is a full turn).
    if (mode_ == RotateMode::Fast && !relative) {
        // From 350 to 10 degrees this gives +20, where the plain difference above gives -340.
        change_.x = Mathf::DeltaAngle(startEuler_.x, end.x);
        change_.y = Mathf::DeltaAngle(startEuler_.y, end.y);
        change_.z = Mathf::DeltaAngle(startEuler_.z, end.z);
    }
}

void EulerBinding::Capture(bool relative) {
    startRotation_ = getter_();
    startEuler_ = startRotation_.eulerAngles();
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        change_ = given_;
        return;
    }
    SetChange(relative ? startEuler_ + given_ : given_, relative);
}

bool EulerBinding::MakeFrom(bool relative) {
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) return false;
    // Read before the setter below runs, which overwrites the value that becomes the end.
    const Vector3 current = getter_().eulerAngles();
    startEuler_ = relative ? current + given_ : given_;
    startRotation_ = Quaternion::Euler(startEuler_);
    SetChange(current, relative);
    setter_(startRotation_);
    return true;
}

void EulerBinding::Apply(float eased, float, int increments) {
    // With a change of 90, half way through after one added repetition, the turn is 135 degrees.
    const Vector3 turn = change_ * (eased + static_cast<float>(increments));
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            setter_(Quaternion::Euler(startEuler_ + turn));
            break;
        case RotateMode::LocalAxisAdd:
            // The side of the product picks the axes: on the right the turn is about the object's
            // own axes, on the left about the world's.
            setter_(startRotation_ * Quaternion::Euler(turn));
            break;
        case RotateMode::WorldAxisAdd:
            setter_(Quaternion::Euler(turn) * startRotation_);
            break;
    }
}

void JumpBinding::Apply(float eased, float raw, int) {
    Vector3 p = Vector3::LerpUnclamped(start_, end_, eased);
    // With two jumps, raw 0.25 gives f = 0.5, the top of the first hop, where 4f(1-f) is 1; raw
    // 0.5 gives f = 0, a landing.
    const float hops = raw * static_cast<float>(jumps_);
    float f = hops - std::floor(hops);
    if (raw >= 1.0f) f = 0.0f;
    p.y += power_ * 4.0f * f * (1.0f - f);
    setter_(p);
}

}  // namespace engine::detail
