/*
 * Builds tweens for a transform's position, rotation and scale by pairing a getter with a setter
 * and handing both to a Tween factory. A shortcut first passes Check, which turns the raw pointer
 * into a Ref, then makes closures over that Ref, and finally Bind sets the target and the link.
 * The closures hold copies of the Ref, so they stay valid after the shortcut returns. A null
 * transform is logged and gives an empty Tween.
 */
#include "engine/tween/Tweens.h"

#include <functional>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace engine::Tweens {

namespace {

// Accessors read and write through a Ref, so a destroyed transform is never
// touched: reads give a default value and writes are dropped.

struct Property {
    // Getter and setter each hold their own copy of the Ref, so the two can be moved into a tween
    // separately.
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

// `r` is captured by value; the parameter refers to a local of the shortcut that is gone by the
// time the tween runs.
Property WorldPosition(const Ref<Transform>& r) {
    return {[r] { return r ? r->position() : Vector3::zero(); },
            [r](Vector3 v) {
                if (r) r->SetPosition(v);
            }};
}

Property LocalPosition(const Ref<Transform>& r) {
    return {[r] { return r ? r->localPosition() : Vector3::zero(); },
            [r](Vector3 v) {
                if (r) r->SetLocalPosition(v);
            }};
}

// A destroyed transform reads as one, the neutral scale, where the positions read as zero.
Property LocalScale(const Ref<Transform>& r) {
    return {[r] { return r ? r->localScale() : Vector3::one(); },
            [r](Vector3 v) {
                if (r) r->SetLocalScale(v);
            }};
}

/// Refuses a missing transform; otherwise gives its guarded handle.
bool Check(Transform* transform, const char* what, Ref<Transform>& out) {
    // `what` is the shortcut's name and serves only this message, so the log tells which call got
    // the null pointer.
    if (!transform) {
        Debug::LogError(std::string("Tweens ") + what + " needs a transform");
        return false;
    }
    // `out` is set only on success, so callers must return when Check gives false.
    out = Ref<Transform>(transform);
    return true;
}

/// Target and safety link of every shortcut.
Tween Bind(Tween tween, const Ref<Transform>& r) {
    // A factory may hand back an empty Tween; it is passed on as it is, without target or link.
    if (!tween) return tween;
    // The target is a plain address, used for comparing in KillByTarget. The link asks the Ref
    // instead, so it turns false once the transform is destroyed, even though the stored address
    // stays the same.
    tween.SetTarget(r.get()).SetLink([r] { return r.get() != nullptr; });
    return tween;
}

// `property` is a function rather than a finished Property because the accessors can be built only
// after Check has produced the Ref.
Tween Vector(Transform* transform, const char* what, Property (*property)(const Ref<Transform>&),
             const Vector3& end, float duration) {
    Ref<Transform> r;
    if (!Check(transform, what, r)) return {};
    Property p = property(r);
    // Both functions can be moved out, as `p` is a local that is not used again.
    return Bind(Tween::To(std::move(p.get), std::move(p.set), end, duration), r);
}

/// One axis of a vector property; the other axes are read fresh at each write,
/// so other code (or other axis tweens) may move them meanwhile.
Tween Axis(Transform* transform, const char* what, Property (*property)(const Ref<Transform>&),
           int axis, float end, float duration) {
    Ref<Transform> r;
    if (!Check(transform, what, r)) return {};
    Property p = property(r);
    // `axis` is 0, 1 or 2 for x, y and z. `g` is copied, not moved, because the setter below needs
    // the same getter.
    auto get = [g = p.get, axis] { return g()[axis]; };
    // With the vector at (1, 2, 3), axis 1 and v = 9, this writes (1, 9, 3). Storing the vector
    // when the tween is made would instead reset x and z at each write, and DOMoveX and DOMoveY
    // could not run together.
    auto set = [g = p.get, s = p.set, axis](float v) {
        Vector3 current = g();
        current[axis] = v;
        s(current);
    };
    return Bind(Tween::To(get, set, end, duration), r);
}

// Hands the end over as Euler angles, which `mode` needs: as a quaternion, 0 and 720 degrees would
// be the same rotation and the turns would be lost.
Tween Rotation(Transform* transform, const char* what, bool local, const Vector3& endEuler,
               float duration, RotateMode mode) {
    Ref<Transform> r;
    if (!Check(transform, what, r)) return {};
    // `local` is captured by value and must pick the same space here as in the setter; otherwise
    // the start would be read in one space and written in the other.
    auto get = [r, local] {
        if (!r) return Quaternion::identity();
        return local ? r->localRotation() : r->rotation();
    };
    auto set = [r, local](Quaternion q) {
        if (!r) return;
        local ? r->SetLocalRotation(q) : r->SetRotation(q);
    };
    return Bind(Tween::ToEuler(get, set, endEuler, duration, mode), r);
}

// Takes no RotateMode: quaternions are interpolated the shorter way, so an end 270 degrees round
// is reached by turning 90 degrees the other way.
Tween RotationQuaternion(Transform* transform, const char* what, bool local, const Quaternion& end,
                         float duration) {
    Ref<Transform> r;
    if (!Check(transform, what, r)) return {};
    auto get = [r, local] {
        if (!r) return Quaternion::identity();
        return local ? r->localRotation() : r->rotation();
    };
    auto set = [r, local](Quaternion q) {
        if (!r) return;
        local ? r->SetLocalRotation(q) : r->SetRotation(q);
    };
    return Bind(Tween::To(get, set, end, duration), r);
}

}  // namespace

Tween DOMove(Transform* t, const Vector3& end, float duration) {
    return Vector(t, "DOMove", &WorldPosition, end, duration);
}
// The axis is a world axis. Under a rotated parent, one world component can change several
// components of the local position.
Tween DOMoveX(Transform* t, float end, float duration) {
    return Axis(t, "DOMoveX", &WorldPosition, 0, end, duration);
}
Tween DOMoveY(Transform* t, float end, float duration) {
    return Axis(t, "DOMoveY", &WorldPosition, 1, end, duration);
}
Tween DOMoveZ(Transform* t, float end, float duration) {
    return Axis(t, "DOMoveZ", &WorldPosition, 2, end, duration);
}
Tween DOLocalMove(Transform* t, const Vector3& end, float duration) {
    return Vector(t, "DOLocalMove", &LocalPosition, end, duration);
}
// Here the axis is the parent's, so the motion follows the parent when that turns or moves.
Tween DOLocalMoveX(Transform* t, float end, float duration) {
    return Axis(t, "DOLocalMoveX", &LocalPosition, 0, end, duration);
}
Tween DOLocalMoveY(Transform* t, float end, float duration) {
    return Axis(t, "DOLocalMoveY", &LocalPosition, 1, end, duration);
}
Tween DOLocalMoveZ(Transform* t, float end, float duration) {
    return Axis(t, "DOLocalMoveZ", &LocalPosition, 2, end, duration);
}

// Goes to the Jump factory directly, as Vector only serves Tween::To. The jump values are passed
// on unchanged.
Tween DOJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration) {
    Ref<Transform> r;
    if (!Check(t, "DOJump", r)) return {};
    Property p = WorldPosition(r);
    return Bind(Tween::Jump(std::move(p.get), std::move(p.set), end, jumpPower, numJumps, duration),
                r);
}

// The flag after the name is `local`: false works on the world rotation, true in DOLocalRotate on
// the rotation relative to the parent.
Tween DORotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotation(t, "DORotate", false, endEuler, duration, mode);
}
Tween DOLocalRotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotation(t, "DOLocalRotate", true, endEuler, duration, mode);
}
Tween DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return RotationQuaternion(t, "DORotateQuaternion", false, end, duration);
}
Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    return RotationQuaternion(t, "DOLocalRotateQuaternion", true, end, duration);
}

Tween DOScale(Transform* t, const Vector3& end, float duration) {
    return Vector(t, "DOScale", &LocalScale, end, duration);
}
// One number for the three axes. It sets the scale and does not multiply it: (1, 2, 1) with an end
// of 2 finishes at (2, 2, 2), so uneven proportions are lost.
Tween DOScale(Transform* t, float end, float duration) {
    return Vector(t, "DOScale", &LocalScale, Vector3(end, end, end), duration);
}

// Writes the local position, so a parent that moves during the punch carries the object along.
Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    Ref<Transform> r;
    if (!Check(t, "DOPunchPosition", r)) return {};
    Property p = LocalPosition(r);
    return Bind(
        Tween::Punch(std::move(p.get), std::move(p.set), punch, duration, vibrato, elasticity), r);
}
// `punch` is an offset to the scale, not a factor: zero on an axis leaves that axis alone.
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato,
                   float elasticity) {
    Ref<Transform> r;
    if (!Check(t, "DOPunchScale", r)) return {};
    Property p = LocalScale(r);
    return Bind(
        Tween::Punch(std::move(p.get), std::move(p.set), punch, duration, vibrato, elasticity), r);
}

Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    Ref<Transform> r;
    if (!Check(t, "DOShakePosition", r)) return {};
    Property p = LocalPosition(r);
    return Bind(Tween::Shake(std::move(p.get), std::move(p.set), duration, strength, vibrato,
                             randomness, fadeOut),
                r);
}
// Passing a Vector3 selects the other overload, so this does not call itself. A call without a
// strength ends up here, since only this overload has a default for it.
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato,
                   float randomness, bool fadeOut) {
    Ref<Transform> r;
    if (!Check(t, "DOShakeScale", r)) return {};
    Property p = LocalScale(r);
    return Bind(Tween::Shake(std::move(p.get), std::move(p.set), duration, strength, vibrato,
                             randomness, fadeOut),
                r);
}
// Equal strengths do not give a uniform scale: the shake follows random directions, so the axes
// change by different amounts.
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                        fadeOut);
}

}  // namespace engine::Tweens
