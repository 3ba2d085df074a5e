#pragma once
// The fighter's physics parts, set on the template: the ragdoll's scene
// object, its hip joint, the main and head rigid bodies, the list of its
// damage getters and dealers, and the point from which the ground is sensed.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::Characters {

class DamageCollisionsControl;

struct CharacterPhysicalData {
    engine::Ref<engine::GameObject> physicsModel;
    engine::Ref<engine::ConfigurableJoint> hipJoint;
    engine::Ref<engine::Rigidbody> characterRigidbody;
    engine::Ref<engine::Rigidbody> characterHead;
    engine::Ref<Characters::DamageCollisionsControl> damageCollisionsControl;
    engine::Ref<engine::Transform> groundRaycastPoint;

    engine::GameObject* PhysicsModel() const { return physicsModel.get(); }
    engine::ConfigurableJoint* HipJoint() const { return hipJoint.get(); }
    engine::Rigidbody* CharacterRigidbody() const { return characterRigidbody.get(); }
    engine::Rigidbody* CharacterHead() const { return characterHead.get(); }
    Characters::DamageCollisionsControl* DamageCollisionsControl() const {
        return damageCollisionsControl.get();
    }
    engine::Transform* GroundRaycastPoint() const { return groundRaycastPoint.get(); }

    template <class V>
    void Fields(V& v) {
        v("physicsModel", physicsModel);
        v("hipJoint", hipJoint);
        v("characterRigidbody", characterRigidbody);
        v("characterHead", characterHead);
        v("damageCollisionsControl", damageCollisionsControl);
        v("groundRaycastPoint", groundRaycastPoint);
    }
};

}  // namespace Brawnex::Characters
