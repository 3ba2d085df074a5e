/*
 * Measures and moves one list element. The size getters share a rect transform that is looked up
 * once and kept, while position reads and writes go through the object's world position. The
 * stored direction plays no part in either: it only picks the axis that LocalMoveElement follows.
 */
#include "services/scene/CircularScrollElement.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

engine::RectTransform* CircularScrollElement::RectTransform() {
    // An empty lookup is not remembered, so the search repeats on the next call.
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return rectTransform.get();
}

float CircularScrollElement::Height() {
    engine::RectTransform* rect = RectTransform();
    return rect ? rect->rect().height : 0.0f;
}

float CircularScrollElement::Width() {
    engine::RectTransform* rect = RectTransform();
    return rect ? rect->rect().width : 0.0f;
}

engine::Vector2 CircularScrollElement::Position() {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

void CircularScrollElement::Initialize(CircularScrollDirection scrollDirection, int /*index*/) {
    SetDirection(scrollDirection);
}

void CircularScrollElement::SetPosition(float x, float y) {
    // World z becomes 0 here, unlike in LocalMoveElement, which starts from the full current
    // position.
    transform()->SetPosition({x, y, 0.0f});
}

void CircularScrollElement::LocalMoveElement(float offset) {
    engine::Transform* t = transform();
    switch (direction) {
        case CircularScrollDirection::Vertical:
            t->SetPosition(t->position() + t->up() * offset);
            break;
        case CircularScrollDirection::Horizontal:
            t->SetPosition(t->position() + t->right() * offset);
            break;
        default:
            engine::Debug::LogError(
                Module::General::SafeStringFormat("Not found {0} type for scrolling.", direction));
            break;
    }
}

}  // namespace Brawnex
