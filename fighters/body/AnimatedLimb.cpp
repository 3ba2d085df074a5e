/*
 * Copies the pose of an animated twin onto a ragdoll limb, either through its joint or straight
 * onto its transform. The update callbacks all lead to RunIf, which lets through the one matching
 * updateMode, and CopyLimb then acts by copyMode. OnStart has to run first, because the joint
 * modes need the joint and most of them the initial rotation cached there.
 */
#include "fighters/body/AnimatedLimb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "fighters/body/ConfigurableJointExtensions.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

using engine::Quaternion;

void AnimatedLimb::SetCopyMode(CopyMode mode) {
    // The target must be assigned before this call: without one, None is stored and the requested
    // mode is lost.
    copyMode = targetLimb ? mode : CopyMode::None;
}

void AnimatedLimb::OnStart() {
    if (targetLimb) {
        configurableJoint = GetComponent<engine::ConfigurableJoint>();
        // Must be read before the limb has moved, since it is the reference against which later
        // joint rotations are expressed.
        initialRotation = transform()->localRotation();
        return;
    }
    if (isDebug)
        engine::Debug::LogWarning("TargetTransform limb is not assigned on object <b>" + name() +
                                  "</b>");
}

void AnimatedLimb::OnUpdate() {
    RunIf(UpdateMode::Update);
}

void AnimatedLimb::OnFixedUpdate() {
    RunIf(UpdateMode::FixedUpdate);
}

void AnimatedLimb::OnLateUpdate() {
    RunIf(UpdateMode::LateUpdate);
}

void AnimatedLimb::FixedUpdate() {
    // The call still passes through RunIf, so a self-updating limb copies only when its updateMode
    // is FixedUpdate.
    if (shouldSelfUpdate) OnFixedUpdate();
}

void AnimatedLimb::OnDisable() {
    engine::ConfigurableJoint* joint = configurableJoint.get();
    // Without a cached joint, as when the limb is disabled before OnStart, there is no target to
    // reset.
    if (!joint) return;
    joint->SetTargetPosition(engine::Vector3::zero());
    ConfigurableJointExtensions::SetTargetRotationLocal(*joint, Quaternion::identity(),
                                                        initialRotation);
}

void AnimatedLimb::RunIf(UpdateMode mode) {
    // Switching isEnabled off only stops the copying here. It does not run OnDisable, so the joint
    // keeps the last target it was given.
    if (!IsCanUpdate() || updateMode != mode || !targetLimb) return;
    CopyLimb();
}

void AnimatedLimb::CopyLimb() {
    engine::Transform* target = targetLimb.get();
    engine::ConfigurableJoint* joint = configurableJoint.get();
    switch (copyMode) {
        case CopyMode::None:
            return;
        case CopyMode::JointMode:
            if (!joint) return;
            joint->SetTargetPosition(target->position());
            ConfigurableJointExtensions::SetTargetRotationLocal(*joint, target->localRotation(),
                                                                initialRotation);
            return;
        case CopyMode::TransformMode:
            // Local values are copied, so the limb and its twin match in the world only if their
            // parents do.
            transform()->SetLocalPosition(target->localPosition());
            transform()->SetLocalRotation(target->localRotation());
            return;
        case CopyMode::WorldTransformMode:
            transform()->SetPosition(target->position());
            transform()->SetRotation(target->rotation());
            return;
        case CopyMode::JointLerp:
            if (!joint) return;
            // The factor is frame time x power: at 0.02 s and a power of 10 it is 0.2, a fifth of
            // the remaining way per call. With a power of 0 the joint's target does not advance.
            joint->SetTargetRotation(Quaternion::Lerp(joint->targetRotation(),
                                                      target->rotation() * initialRotation,
                                                      engine::Time::deltaTime() * power));
            return;
        case CopyMode::TransformToNeededPosition: {
            if (!joint) return;
            // The serialized vector is taken component by component as a quaternion and is not
            // normalized here. The twin's pose plays no part in this mode, yet RunIf still
            // requires a target.
            const Quaternion needed(neededRotation.x, neededRotation.y, neededRotation.z,
                                    neededRotation.w);
            joint->SetTargetRotation(Quaternion::Lerp(joint->targetRotation(), needed,
                                                      engine::Time::deltaTime() * power));
            return;
        }
    }
    // Every case above returns, so this is reached only with a value outside the enumerators, and
    // it is reported only when isDebug is on.
    if (isDebug)
        engine::Debug::LogError(Module::General::SafeStringFormat("Copy Mode {0} not supported!",
                                                                  engine::EnumName(copyMode)));
}

}  // namespace Brawnex::Characters
