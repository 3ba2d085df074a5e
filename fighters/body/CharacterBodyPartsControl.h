#pragma once
// CharacterBodyPartsControl: the fighter's ragdoll limbs on the template
// (body, hand and leg parts) and the body mode they are in. A mode change
// applies the mode's row to every body part, then to every hand part (leg
// parts have no modes); asking for the mode already in force does nothing.
// It also switches the limbs' colliders, and runs every limb's AnimatedLimb
// from its own frame, physics-step and late-frame callbacks.
//
// Reached through CharacterBodyData::BodyPartsControl(); the fighter entity
// initialises it at injection. Main thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "fighters/body/BodyMode.h"
#include "fighters/body/BodyPart.h"
#include "fighters/body/CharacterBodyPartData.h"

namespace Brawnex::Characters {

class CharacterBodyPartsControl final : public engine::MonoBehaviour {
public:
    std::vector<CharacterBodyPartData>& BodyParts() { return bodyParts; }
    std::vector<CharacterBodyPartData>& HandParts() { return handParts; }
    /// The mode applied last (None before the first).
    BodyMode LastMode() const { return lastMode; }

    /// Initialises every body and hand part, then sets Idle at once.
    void Initialize();
    /// Applies `mode` at once when it differs from the last one.
    void SetBodyMode(BodyMode mode);
    /// As above, the drives moving over a second when `isByDegrees`; then
    /// resets the pose of the Body part.
    void SetBodyMode(BodyMode mode, bool isByDegrees);
    /// Every body part's collider and the legs collider; the first body part
    /// keeps its collider whatever `status`.
    void SetBodyCollidersStatus(bool status);
    void SetHandsCollidersStatus(bool status);
    void SetBodyPartsState(BodyMode mode, bool isByDegrees);
    /// The first of `parts` that is `part`; null (logged) when none is.
    CharacterBodyPartData* GetBodyPart(BodyPart::Part part,
                                       std::vector<CharacterBodyPartData>& parts);
    void ResetPoseBodyPart(BodyPart::Part part, std::vector<CharacterBodyPartData>& parts);

    std::vector<CharacterBodyPartData> bodyParts;
    std::vector<CharacterBodyPartData> handParts;
    std::vector<CharacterBodyPartData> legsParts;
    engine::Ref<engine::Collider> legsCollider;
    std::vector<engine::Ref<engine::ConfigurableJoint>> legJoints;
    engine::Ref<engine::Transform> centerOfMassObject;
    engine::Vector3 centerOfMass;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("bodyParts", bodyParts);
        v("handParts", handParts);
        v("legsParts", legsParts);
        v("legsCollider", legsCollider);
        v("legJoints", legJoints);
        v("centerOfMassObject", centerOfMassObject);
        v("centerOfMass", centerOfMass);
    }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    /// Calls `step` on the animated limb of every body, hand and leg part.
    template <class Step>
    void ForEachLimb(Step step);

    BodyMode lastMode = BodyMode::None;
};

}  // namespace Brawnex::Characters
