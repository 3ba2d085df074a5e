#pragma once
// A scroll list whose elements are laid out from one border of its rectangle
// along its direction. Initialize sets the direction (and so the borders)
// and lays the elements out: the first at the start border, each next one
// half of the previous element's width further down (vertical) or half of
// its height further right (horizontal). Borders are world positions in the
// screen plane: the top and bottom middles of the rectangle when vertical,
// its left and right middles when horizontal.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "services/scene/CircularScrollDirection.h"
#include "services/scene/CircularScrollElement.h"

namespace Brawnex {

class CircularScroller : public engine::MonoBehaviour {
public:
    void Initialize();
    /// Applies only a direction different from the current one.
    void ChangeDirection(CircularScrollDirection scrollDirection);
    /// Does nothing.
    void ClearScrollingList() {}
    int LastIndex() const { return static_cast<int>(scrollElements.size()) - 1; }

    engine::Vector2 StartBorder() const { return startBorder; }
    engine::Vector2 EndBorder() const { return endBorder; }
    CircularScrollDirection Direction() const { return direction; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("rectTransform", rectTransform);
        v("scrollElements", scrollElements);
        v("direction", direction);
        v("distanceBetweenElements", distanceBetweenElements);
    }

    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<CircularScrollElement>> scrollElements;
    CircularScrollDirection direction = CircularScrollDirection::Vertical;
    /// Kept for the scene data; the layout does not use it.
    float distanceBetweenElements = 1.1f;

private:
    /// Sets the direction and the borders; an unknown direction logs an error
    /// and keeps the borders.
    void SetDirection(CircularScrollDirection scrollDirection);
    void LayOutElements();

    engine::Vector2 startBorder;
    engine::Vector2 endBorder;
};

}  // namespace Brawnex
