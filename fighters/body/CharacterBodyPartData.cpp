/*
 * Turns one row of a limb's mode table into settings on its joint, rigid body and animated limb.
 * SetBodyMode finds the row and hands each value to a setter, which reaches its component through
 * a lazy accessor and does nothing when the component is absent. The joint drive has two writers,
 * the immediate setter and the tween, so both paths out of SetBodyMode kill the old tween first.
 * Initialize has to run before ResetBodyPartPose, because it records the rotation restored there.
 */
#include "fighters/body/CharacterBodyPartData.h"

#include <algorithm>
#include <memory>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

using engine::ConfigurableJoint;
using engine::JointDrive;

namespace {

// Blends spring, damper and maximum force separately: springs of 100 and 300 at t = 0.25 give 150.
JointDrive LerpDrive(const JointDrive& from, const JointDrive& to, float t) {
    return {engine::Mathf::Lerp(from.positionSpring, to.positionSpring, t),
            engine::Mathf::Lerp(from.positionDamper, to.positionDamper, t),
            engine::Mathf::Lerp(from.maximumForce, to.maximumForce, t)};
}

void WriteDrive(ConfigurableJoint& joint, const JointDrive& drive) {
    joint.SetAngularXDrive(drive);
    joint.SetAngularYZDrive(drive);
}

}  // namespace

float CharacterBodyPartData::Mass() {
    engine::Rigidbody* body = ElementRigidbody();
    return body ? body->mass() : 0.0f;
}

// The lookup is repeated on each call while nothing is cached, so a body added to the element
// later is still found.
engine::Rigidbody* CharacterBodyPartData::ElementRigidbody() {
    if (!elementRigidbody && bodyElement)
        elementRigidbody = bodyElement->GetComponent<engine::Rigidbody>();
    return elementRigidbody.get();
}

ConfigurableJoint* CharacterBodyPartData::ElementJoint() {
    if (!elementJoint && bodyElement) elementJoint = bodyElement->GetComponent<ConfigurableJoint>();
    return elementJoint.get();
}

// The body parts control asks for the limb in every frame callback, which is why a missing one
// goes through a cache instead of a plain GetComponent.
AnimatedLimb* CharacterBodyPartData::AnimatedLimb() {
    // A part without a limb asks its element again only after the element's
    // components change.
    if (!animatedLimb && bodyElement) animatedLimb = limbOnElement.Get(*bodyElement.get());
    return animatedLimb.get();
}

void CharacterBodyPartData::Initialize() {
    if (bodyElement) elementTransform = bodyElement->transform();
    ElementJoint();
    ElementRigidbody();
    AnimatedLimb();
    // Has to be read before anything drives the joint away from its authored target; a later call
    // would record whatever target is set by then.
    if (ConfigurableJoint* joint = elementJoint.get()) bodyPartTarget = joint->targetRotation();
    jointChangeProcessTween = nullptr;
}

void CharacterBodyPartData::SetColliderStatus(bool status) {
    if (engine::Collider* c = collider.get()) c->SetEnabled(status);
}

// The pointer leads into `bodyModes` and is valid only until that vector is resized. It is not
// const because the row's installer stores its built drive on first use.
BodyModeData* CharacterBodyPartData::GetBodyDataByBodyMode(BodyMode mode) {
    for (auto& pair : bodyModes)
        if (pair.key == mode) return &pair.value;
    return nullptr;
}

void CharacterBodyPartData::SetBodyMode(BodyMode mode, bool isByDegrees) {
    BodyModeData* data = GetBodyDataByBodyMode(mode);
    // Returning here comes before any tween is killed, so a drive change already running carries
    // on.
    if (!data) {
        engine::Debug::LogError(
            Module::General::SafeStringFormat("Not found body mode {0} for {1}!",
                                              engine::EnumName(mode), engine::EnumName(bodyPart)));
        return;
    }
    const JointDrive drive = data->JointDriveInstaller().JointDrive();
    // Only the drive is spread over time. The copy mode, motion, mass, limits and drag below take
    // effect at once in both cases.
    if (isByDegrees)
        SetJointDriveProcess(drive, DRIVE_CHANGE_DURATION);
    else
        SetJointDrive(drive, true);
    SetAnimatedLimbMode(data->AnimatedMode());
    SetAngularMotion(data->Motion());
    SetBodyElementMass(data->BodyMass());
    SetBoneAngle(data->CanChangeAngle(), data->BoneRotationData());
    // A mode that does not change drag leaves the value set by an earlier mode in place.
    if (data->NeedChangeBodyDrag()) SetBodyElementDrag(data->BodyDrag());
}

// With `isKillTween` false, a running tween stays alive and overwrites this drive at its next
// update.
void CharacterBodyPartData::SetJointDrive(const JointDrive& drive, bool isKillTween) {
    if (isKillTween) KillTween();
    if (ConfigurableJoint* joint = ElementJoint()) WriteDrive(*joint, drive);
}

void CharacterBodyPartData::SetJointDriveProcess(const JointDrive& drive, float duration) {
    KillTween();
    ConfigurableJoint* joint = ElementJoint();
    if (!joint) return;
    // Read after the old tween is killed, so an interrupted change continues from where it had got
    // to. The X drive stands for both: a YZ drive that differs jumps to the blended value at the
    // first update.
    const JointDrive start = joint->angularXDrive();
    // The tween owns its progress value; the joint is reached through a
    // guarded reference, and the tween dies with the joint's object.
    auto progress = std::make_shared<float>(0.0f);
    engine::Ref<ConfigurableJoint> target(joint);
    // The callbacks capture values and shared state but not `this`, so the tween does not depend
    // on where this record sits in its vector.
    jointChangeProcessTween =
        engine::Tween::To([progress] { return *progress; },
                          [progress, target, start, drive](float value) {
                              *progress = value;
                              if (ConfigurableJoint* j = target.get())
                                  WriteDrive(
                                      *j, LerpDrive(start, drive, engine::Mathf::Clamp01(value)));
                          },
                          1.0f, duration)
            .SetLink(joint->gameObject());
}

void CharacterBodyPartData::SetAnimatedLimbMode(AnimatedLimb::CopyMode mode) {
    // Inside the class the bare name AnimatedLimb finds the member function, so the type has to be
    // written with its namespace.
    Characters::AnimatedLimb* limb = AnimatedLimb();
    if (!limb) return;
    using Mode = AnimatedLimb::CopyMode;
    switch (mode) {
        // None means no change: the limb keeps its present status and copy mode.
        case Mode::None:
            return;
        case Mode::JointMode:
        case Mode::TransformMode:
        case Mode::TransformToNeededPosition:
            limb->SetStatus(true);
            limb->SetCopyMode(mode);
            return;
        // These two modes are not applied from a body mode row; they fall out of the switch to the
        // error below, with the limb untouched.
        case Mode::WorldTransformMode:
        case Mode::JointLerp:
            break;
    }
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Not found options for {0}, check {1} from {2}", engine::EnumName(mode),
        engine::EnumName(bodyPart), bodyElement ? bodyElement->name() : std::string()));
}

void CharacterBodyPartData::SetAngularMotion(engine::ConfigurableJointMotion motion) {
    ConfigurableJoint* joint = ElementJoint();
    if (!joint) return;
    joint->SetAngularXMotion(motion);
    joint->SetAngularYMotion(motion);
    joint->SetAngularZMotion(motion);
}

// Unlike SetAngularMotion, leaves the Y motion as it is.
void CharacterBodyPartData::SetStatusAngularXZMotion(engine::ConfigurableJointMotion motion) {
    ConfigurableJoint* joint = ElementJoint();
    if (!joint) return;
    joint->SetAngularXMotion(motion);
    joint->SetAngularZMotion(motion);
}

void CharacterBodyPartData::SetBodyElementMass(float mass) {
    if (engine::Rigidbody* body = ElementRigidbody()) body->SetMass(mass);
}

void CharacterBodyPartData::SetBodyElementDrag(float drag) {
    if (engine::Rigidbody* body = ElementRigidbody()) body->SetDrag(drag);
}

void CharacterBodyPartData::SetBoneAngle(bool canChangeAngle,
                                         const BoneRotationData& boneRotationData) {
    if (!canChangeAngle) return;
    if (ConfigurableJoint* joint = ElementJoint()) boneRotationData.SetLimits(*joint);
}

void CharacterBodyPartData::ResetBodyPartPose() {
    if (ConfigurableJoint* joint = ElementJoint()) joint->SetTargetRotation(bodyPartTarget);
}

// Clearing the handle makes a second call harmless and lets JointChangeProcessTween report that
// nothing is running.
void CharacterBodyPartData::KillTween() {
    if (jointChangeProcessTween) jointChangeProcessTween.Kill();
    jointChangeProcessTween = nullptr;
}

// Summing this over several parts and dividing by the sum of their masses gives their common
// centre of mass. A mass of 2 at (1, 3, 0) adds (2, 6, 0); a part without a rigid body adds zero
// to both sums.
engine::Vector3 CharacterBodyPartData::GetMassPosition() {
    if (!elementTransform && bodyElement) elementTransform = bodyElement->transform();
    engine::Transform* t = elementTransform.get();
    return t ? t->position() * Mass() : engine::Vector3::zero();
}

}  // namespace Brawnex::Characters
