/*
 * Pulls a chain link along with a hand in physics steps, between SetActive and SetDeactive.
 */
#include "fighters/visuals/ChainHandle.h"

namespace Brawnex::Characters {

void ChainHandle::SetActive(engine::Transform* grabCharacterHand) {
    handTransform = grabCharacterHand;
    isActive = true;
}

void ChainHandle::SetDeactive() {
    isActive = false;
}

void ChainHandle::FixedUpdate() {
    engine::Transform* handlePoint = handle.get();
    engine::Transform* link = chain.get();
    if (!isActive || !handlePoint || !link) return;
    engine::Vector3 offset = handlePoint->position() - link->position();
    // An offset 0.5 long with a distance of 0.3 is cut to 0.3 in the same direction; shorter ones
    // pass unchanged, so a zero offset is not normalised.
    if (offset.magnitude() > distance) offset = offset.normalized() * distance;
    const engine::Transform* anchor = handTransform ? handTransform.get() : handlePoint;
    link->SetPosition(anchor->position() + offset);
}

}  // namespace Brawnex::Characters
