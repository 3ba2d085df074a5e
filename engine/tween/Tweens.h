#pragma once
// Tweens: the object shortcuts, free functions over the Tween factories, so
// `transform.DOMove(p, 1)` reads `Tweens::DOMove(transform, p, 1)`. Each sets
// the object as the tween's target (for Tween::KillByTarget) and is safe
// against the object's destruction: the tween dies with it and never touches
// it afterwards, nested in a sequence or not.
//
// Shortcuts of other modules (rigid-body moves, material, image and canvas
// group colours) follow the same pattern next to their types:
//   Tween::To(getter, setter, end, duration).SetTarget(obj) with a guarded Ref.
// Positions and rotations are world space unless the name says Local; the
// punch and shake shortcuts work on the local values, as they are offsets.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// ---- position ------------------------------------------------------------------
Tween DOMove(Transform* transform, const Vector3& end, float duration);
Tween DOMoveX(Transform* transform, float end, float duration);
Tween DOMoveY(Transform* transform, float end, float duration);
Tween DOMoveZ(Transform* transform, float end, float duration);
Tween DOLocalMove(Transform* transform, const Vector3& end, float duration);
Tween DOLocalMoveX(Transform* transform, float end, float duration);
Tween DOLocalMoveY(Transform* transform, float end, float duration);
Tween DOLocalMoveZ(Transform* transform, float end, float duration);
/// World position to `end`, hopping `numJumps` times `jumpPower` high on the way.
Tween DOJump(Transform* transform, const Vector3& end, float jumpPower, int numJumps,
             float duration);

// ---- rotation --------------------------------------------------------------------
/// To Euler angles in degrees; Fast takes the shortest way, FastBeyond360 the
/// full difference (a relative (0, 360, 0) turns once round).
Tween DORotate(Transform* transform, const Vector3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* transform, const Quaternion& end, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, const Quaternion& end, float duration);

// ---- scale (local) ---------------------------------------------------------------
Tween DOScale(Transform* transform, const Vector3& end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

// ---- punch and shake (local position / local scale) -------------------------------
/// See Tween::Punch: `vibrato` oscillations per second, `elasticity` 0..1.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
/// See Tween::Shake: `randomness` 0..180 degrees, seeded by the engine's Random.
Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine::Tweens
