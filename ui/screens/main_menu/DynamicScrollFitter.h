#pragma once
// Sizes a scroll content rectangle to the grid of children it holds: along x
// and / or y, the cells (with spacing) per constraint row or column plus the
// grid's padding. Recomputed every frame, after the frame's changes.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex::UI {

class DynamicScrollFitter : public engine::MonoBehaviour {
public:
    void Awake() override;
    void LateUpdate() override;
    /// The size for the current children (the rectangle's own size on axes
    /// that do not expand).
    engine::Vector2 FittedSize() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("DoExpandX", DoExpandX);
        v("DoExpandY", DoExpandY);
    }

    bool DoExpandX = false;
    bool DoExpandY = true;

private:
    engine::Ref<engine::RectTransform> myTransform;
    engine::Ref<engine::GridLayoutGroup> layoutGroup;
    engine::Vector2 cellSize;
    engine::RectOffset padding;
    engine::Vector2 newScale;
};

}  // namespace Brawnex::UI
