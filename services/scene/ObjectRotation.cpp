/*
 * Turns the object by a step worked out afresh each frame, in the space that rotateSpace names.
 * Start looks for the body once, so one added later is not used.
 */
#include "services/scene/ObjectRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

void ObjectRotation::Start() {
    rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
}

void ObjectRotation::Update() {
    // For the two Rotate cases this keeps the speed independent of the frame rate: 90 degrees per
    // second over a 0.02 s frame is a step of 1.8 degrees.
    const engine::Vector3 step = rotateVector * engine::Time::deltaTime();
    switch (rotateSpace) {
        case SpaceEnum::Local:
            transform()->Rotate(step, engine::Space::Self);
            break;
        case SpaceEnum::World:
            transform()->Rotate(step, engine::Space::World);
            break;
        case SpaceEnum::Rigidbody:
            if (engine::Rigidbody* body = rigidbody.get()) body->SetAngularVelocity(step);
            break;
        default:
            engine::Debug::LogError(
                Module::General::SafeStringFormat("Unknown coordinate type {0}", rotateSpace));
            break;
    }
}

}  // namespace Brawnex
