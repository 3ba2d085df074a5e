#pragma once
// RotationGateControl: one leaf of a gate, turned between its open and its
// closed local rotation (Euler angles in degrees) over `duration` seconds,
// the shortest way round. A new status completes the running turn first, so
// a gate asked to open while it closes jumps shut and then turns open.
// Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Brawnex::World {

class RotationGateControl final : public engine::MonoBehaviour {
public:
    /// Nothing when the leaf already has `open`; immediately: no turn.
    void SetGateStatus(bool open, bool isImmediately);
    bool Status() const { return status; }
    /// Whether a turn is running.
    bool IsRotating() const { return tween.IsActive(); }

    /// The running turn stops where it is.
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("gateTransform", gateTransform);
        v("openRotationPosition", openRotationPosition);
        v("closeRotationPosition", closeRotationPosition);
        v("duration", duration);
        v("status", status);
    }

    engine::Ref<engine::Transform> gateTransform;
    /// Local Euler angles, degrees.
    engine::Vector3 openRotationPosition;
    engine::Vector3 closeRotationPosition;
    /// Seconds a turn takes.
    float duration = 0.5f;
    /// True: open.
    bool status = false;

private:
    engine::Tween tween;
};

}  // namespace Brawnex::World
