#pragma once
// TailRingVisualController: a ring that follows a target transform (its
// position and rotation, every frame) while one is set, shown only then; the
// tail line draws from its line point. No game code sets a target: the
// template may wire it to scene events. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Brawnex::Characters {

class TailRingVisualController : public engine::MonoBehaviour {
public:
    engine::Transform* LinePoint() const { return linePoint.get(); }
    /// A target is set.
    bool IsRingTransformed() const { return tailTargetTransform != nullptr; }
    /// Follows `tailTargetTransform` from now on and shows the ring.
    void SetTailTarget(engine::Transform* tailTargetTransform);
    /// Stops following and hides the ring.
    void DropTailTarget();

    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("tailTransform", tailTransform);
        v("ringRenderer", ringRenderer);
        v("linePoint", linePoint);
    }

    engine::Ref<engine::Transform> tailTransform;
    engine::Ref<engine::MeshRenderer> ringRenderer;
    engine::Ref<engine::Transform> linePoint;

private:
    engine::Ref<engine::Transform> tailTargetTransform;
};

}  // namespace Brawnex::Characters
