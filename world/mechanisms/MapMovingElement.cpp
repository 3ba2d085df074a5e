/*
 * Slides one reusable scene object from a start point to an end point and hides it on arrival. The
 * object's own active flag doubles as the "in use" mark: starting a move sets it, DisableElement
 * clears it, and StartMoving refuses an element that has it set. With no transform the queries
 * return false or zero and the moves do nothing.
 */
#include "world/mechanisms/MapMovingElement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace Brawnex::World {

MapMovingElement::MapMovingElement(engine::Transform* transform)
    : movingElementTransform(transform) {
    // Looked up once; without a transform the collider stays unset and ElementSize gives zero.
    if (transform) meshCollider = transform->gameObject()->GetComponent<engine::Collider>();
}

bool MapMovingElement::IsElementActive() const {
    const engine::Transform* t = movingElementTransform.get();
    return t && t->gameObject()->activeSelf();
}

engine::Vector3 MapMovingElement::ElementPosition() const {
    const engine::Transform* t = movingElementTransform.get();
    return t ? t->position() : engine::Vector3{};
}

engine::Vector3 MapMovingElement::ElementSize() const {
    const engine::Collider* c = meshCollider.get();
    return c ? c->bounds().size() : engine::Vector3{};
}

void MapMovingElement::StartMoving(const engine::Vector3& start, const engine::Vector3& end,
                                   float duration) {
    if (IsElementActive()) return;
    StartMovingOnStart(start, end, duration);
}

void MapMovingElement::StartMovingOnStart(const engine::Vector3& start,
                                          const engine::Vector3& end, float duration) {
    engine::Transform* t = movingElementTransform.get();
    if (!t) return;
    t->gameObject()->SetActive(true);
    t->SetPosition(start);
    // Ends an earlier move first, or two tweens would pull the same transform.
    tween.Kill();
    // The completion callback holds this element's address, so the element must stay where it is
    // in memory while the move runs.
    tween = engine::Tweens::DOMove(t, end, duration)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { DisableElement(); });
}

void MapMovingElement::DisableElement() {
    if (engine::Transform* t = movingElementTransform.get()) t->gameObject()->SetActive(false);
    // Also covers a call made mid-move, where the old tween would otherwise go on shifting the
    // hidden object.
    tween.Kill();
}

}  // namespace Brawnex::World
