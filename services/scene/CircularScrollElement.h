#pragma once
// One element of a CircularScroller: its rectangle's size, its world
// position in the screen plane, and moves along the scroll axis (its local
// up axis when vertical, its right axis when horizontal).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "services/scene/CircularScrollDirection.h"

namespace Brawnex {

class CircularScrollElement : public engine::MonoBehaviour {
public:
    /// The element's own rect transform, taken on first use.
    engine::RectTransform* RectTransform();

    float Height();
    float Width();
    float HalfHeight() { return Height() * 0.5f; }
    float HalfWidth() { return Width() * 0.5f; }
    /// World x and y.
    engine::Vector2 Position();

    void Initialize(CircularScrollDirection scrollDirection, int index);
    void SetDirection(CircularScrollDirection scrollDirection) { direction = scrollDirection; }
    CircularScrollDirection Direction() const { return direction; }
    /// World position (x, y, 0).
    void SetPosition(float x, float y);
    /// Along the scroll axis; an unknown direction logs an error.
    void LocalMoveElement(float offset);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("direction", direction);
    }

private:
    engine::Ref<engine::RectTransform> rectTransform;
    CircularScrollDirection direction = CircularScrollDirection::Vertical;
};

}  // namespace Brawnex
