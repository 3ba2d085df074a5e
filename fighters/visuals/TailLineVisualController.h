#pragma once
// TailLineVisualController: a two-point world-space line from the tail
// ring's line point to a point on the fighter, drawn every frame while
// active and shown only then. No game code switches it: the template may
// wire it to scene events. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "fighters/visuals/TailRingVisualController.h"

namespace Brawnex::Characters {

class TailLineVisualController : public engine::MonoBehaviour {
public:
    /// The ring's line point; null without a ring.
    engine::Transform* RingLinePoint() const;
    bool IsActive() const { return isActive; }
    /// Draws and shows the line from now on.
    void SetTailTarget();
    /// Stops drawing and hides the line.
    void DropTailTarget();

    /// Sets the line's widths, two points and world space.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("tailRing", tailRing);
        v("characterPoint", characterPoint);
        v("lineRenderer", lineRenderer);
        v("lineWidth", lineWidth);
    }

    engine::Ref<TailRingVisualController> tailRing;
    engine::Ref<engine::Transform> characterPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineWidth = 0.1f;

private:
    bool isActive = false;
};

}  // namespace Brawnex::Characters
