#pragma once
// Scales a UI element shown through a perspective camera with the screen:
// by the geometric mean of the width and height ratios to the reference
// resolution (c = 2^((log2 rw + log2 rh) / 2)), never below referenceScale.
// Worked out when the object is created and again whenever the screen size
// changes.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex {

class UiCameraPerspectiveResizer : public engine::MonoBehaviour {
public:
    static constexpr float kLogBase = 2.0f;

    /// The ratio c for a screen size against a reference size.
    static float GeometricScreenRatio(engine::Vector2 screen, engine::Vector2 reference);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("targetRectTransform", targetRectTransform);
        v("referenceResolution", referenceResolution);
        v("referenceScale", referenceScale);
    }

    engine::Ref<engine::RectTransform> targetRectTransform;
    engine::Vector2 referenceResolution{1080, 1920};
    float referenceScale = 1.0f;

protected:
    void Awake() override { Resize(); }
    void Update() override { Resize(); }

private:
    void Resize();

    engine::Vector2 lastScreenResolution;
};

}  // namespace Brawnex
