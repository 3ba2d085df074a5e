/*
 * Works out the two borders from the rectangle, then places the elements from the start border
 * onwards. SetDirection has to run before LayOutElements, which reads both the direction and
 * startBorder. The layout runs only from Initialize, so a later change of direction updates
 * borders and elements' axes but leaves the elements where they are.
 */
#include "services/scene/CircularScroller.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

void CircularScroller::Initialize() {
    // Not ChangeDirection, which would return at once for an unchanged direction and leave the
    // borders unset.
    SetDirection(direction);
    LayOutElements();
}

void CircularScroller::ChangeDirection(CircularScrollDirection scrollDirection) {
    if (scrollDirection == direction) return;
    SetDirection(scrollDirection);
}

void CircularScroller::SetDirection(CircularScrollDirection scrollDirection) {
    direction = scrollDirection;
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    const engine::Vector3 p = rect->transform()->position();
    const engine::Rect size = rect->rect();
    switch (direction) {
        case CircularScrollDirection::Vertical:
            // A rectangle 300 high centred at y = 500 starts at 650 and ends at 350.
            startBorder = {p.x, p.y + size.height / 2};
            endBorder = {p.x, p.y - size.height / 2};
            break;
        case CircularScrollDirection::Horizontal:
            startBorder = {p.x - size.width / 2, p.y};
            endBorder = {p.x + size.width / 2, p.y};
            break;
        default:
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Unknown direction {0}. Can't get borders.", direction));
            return;
    }
    for (const auto& element : scrollElements)
        if (CircularScrollElement* e = element.get()) e->SetDirection(direction);
}

void CircularScroller::LayOutElements() {
    engine::Vector2 position = startBorder;
    CircularScrollElement* previous = nullptr;
    int index = 0;
    for (const auto& ref : scrollElements) {
        CircularScrollElement* element = ref.get();
        // Empty slots take neither an index nor space: if the second of three is missing, the
        // third gets index 1 and is placed from the first.
        if (!element) continue;
        element->Initialize(direction, index++);
        if (previous) {
            if (direction == CircularScrollDirection::Vertical)
                position.y -= previous->HalfWidth();
            else
                position.x += previous->HalfHeight();
        }
        element->SetPosition(position.x, position.y);
        previous = element;
    }
}

}  // namespace Brawnex
