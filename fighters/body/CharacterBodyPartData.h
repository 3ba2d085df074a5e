#pragma once
// One limb of the fighter's ragdoll as the body parts control sees it: which
// part it is, its scene object and collider, and its table of body modes.
// Applying a mode sets the limb's joint drive (at once, or over a duration
// through a value tween), its animated limb's copy mode, its joint motion and
// limits, and its mass and drag. The element's transform, joint, rigid body
// and animated limb are looked up once and cached.

#include <vector>

#include "engine/core/CachedComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "fighters/body/AnimatedLimb.h"
#include "fighters/body/BodyMode.h"
#include "fighters/body/BodyModeData.h"
#include "fighters/body/BodyPart.h"
#include "library/containers/SerializablePair.h"

namespace Brawnex::Characters {

class CharacterBodyPartData {
public:
    /// Seconds over which a by-degrees mode change moves the drive.
    static constexpr float DRIVE_CHANGE_DURATION = 1.0f;

    Characters::BodyPart::Part bodyPart = Characters::BodyPart::Part::Root;
    engine::Ref<engine::GameObject> bodyElement;
    engine::Ref<engine::Collider> collider;
    std::vector<Module::General::SerializablePair<BodyMode, BodyModeData>> bodyModes;

    Characters::BodyPart::Part BodyPart() const { return bodyPart; }
    engine::GameObject* BodyElement() const { return bodyElement.get(); }
    /// The rigid body's mass; 0 without one.
    float Mass();
    engine::Rigidbody* ElementRigidbody();
    engine::ConfigurableJoint* ElementJoint();
    Characters::AnimatedLimb* AnimatedLimb();

    /// Caches the element's parts and remembers the joint's target rotation.
    void Initialize();
    void SetColliderStatus(bool status);
    /// Applies the mode's row of `bodyModes`; logs and changes nothing when
    /// the table has no such row.
    void SetBodyMode(BodyMode mode, bool isByDegrees);
    /// The first row for `mode`, or null.
    BodyModeData* GetBodyDataByBodyMode(BodyMode mode);
    /// Writes the drive into both angular drives (X and YZ).
    void SetJointDrive(const engine::JointDrive& drive, bool isKillTween);
    /// Moves both angular drives from the current X drive to `drive` over
    /// `duration` seconds.
    void SetJointDriveProcess(const engine::JointDrive& drive, float duration);
    void SetAnimatedLimbMode(AnimatedLimb::CopyMode mode);
    void SetAngularMotion(engine::ConfigurableJointMotion motion);
    void SetStatusAngularXZMotion(engine::ConfigurableJointMotion motion);
    void SetBodyElementMass(float mass);
    void SetBodyElementDrag(float drag);
    void SetBoneAngle(bool canChangeAngle, const BoneRotationData& boneRotationData);
    /// The joint's target rotation back to the one of initialisation.
    void ResetBodyPartPose();
    void KillTween();
    bool IsNeededBodyPart(Characters::BodyPart::Part part) const { return bodyPart == part; }
    /// Mass times world position; zero without a transform.
    engine::Vector3 GetMassPosition();

    /// The target rotation remembered at initialisation.
    const engine::Quaternion& BodyPartTarget() const { return bodyPartTarget; }
    /// The running drive tween, or an empty handle.
    const engine::Tween& JointChangeProcessTween() const { return jointChangeProcessTween; }

    template <class V>
    void Fields(V& v) {
        v("bodyPart", bodyPart);
        v("bodyElement", bodyElement);
        v("collider", collider);
        v("bodyModes", bodyModes);
    }

private:
    engine::Ref<engine::Transform> elementTransform;
    engine::Ref<engine::ConfigurableJoint> elementJoint;
    engine::Ref<engine::Rigidbody> elementRigidbody;
    engine::Ref<Characters::AnimatedLimb> animatedLimb;
    engine::CachedComponent<Characters::AnimatedLimb> limbOnElement;
    engine::Quaternion bodyPartTarget;
    engine::Tween jointChangeProcessTween;
};

}  // namespace Brawnex::Characters
