/*
 * Tracks the colliders on the plate and moves it between two world positions fixed in Start.
 * Entering always presses, while leaving releases only once the list is empty.
 */
#include "world/mechanisms/FloorButton.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "world/mechanisms/CurveEase.h"

namespace Brawnex::World {

void FloorButton::Start() {
    startPosition = transform()->position();
    targetPosition = startPosition + pressedOffset;
    enteredColliders.clear();
}

void FloorButton::OnTriggerEnter(engine::Collider& other) {
    // Listeners run before the collider is recorded, so IsPressed is still false for the first
    // one.
    OnButtonPressed.Invoke();
    MoveTo(targetPosition);
    // Each collider is listed once. With two on the plate, the first exit leaves one entry and the
    // plate stays down.
    const bool known = std::any_of(enteredColliders.begin(), enteredColliders.end(),
                                   [&](const auto& c) { return c.get() == &other; });
    if (!known) enteredColliders.emplace_back(&other);
}

void FloorButton::OnTriggerExit(engine::Collider& other) {
    // Colliders destroyed meanwhile read as null and are dropped too.
    std::erase_if(enteredColliders, [&](const auto& c) { return !c || c.get() == &other; });
    if (!enteredColliders.empty()) return;
    OnButtonUnpressed.Invoke();
    MoveTo(startPosition);
}

void FloorButton::OnDestroy() {
    buttonMoveTween.Kill();
}

void FloorButton::MoveTo(const engine::Vector3& position) {
    // Stops a move still under way, so a quick press and release do not pull against each other.
    buttonMoveTween.Kill();
    buttonMoveTween = engine::Tweens::DOMove(transform(), position, pressedAnimationDuration)
                          .SetEase(CurveEase(moveCurve))
                          .SetLink(this);
}

}  // namespace Brawnex::World
