#pragma once
// RobotTeacherParameters: the robot teacher's tuning
// (settings/NpcParametersInstaller.json), bound by NpcParametersInstaller and
// read by the robot's components and states. The defaults are the class's;
// the asset overrides them.

namespace Brawnex::AI {

struct RobotTeacherParameters {
    /// Driving factor: velocity = direction × this × the step (m/s per 1/s).
    float baseMoveSpeed = 0.0f;
    /// Turning factor while driving (1/s; × the step gives the turn's fraction).
    float baseRotationSpeed = 0.0f;
    /// Turning factor while searching (1/s).
    float searchTargetRotationSpeed = 0.0f;
    /// Search turning multiplier with nothing in view.
    float baseTargetRotationSpeedMultiplier = 1.0f;
    /// Search turning multiplier with a fighter in view.
    float trackedTargetRotationSpeedMultiplier = 0.2f;
    /// Seconds per look point while searching (s).
    float changeTargetRotationTargetDuration = 2.0f;
    /// Speed factor on slippery ground.
    float slideMoveSpeedMultiplier = 0.0f;
    /// Farthest grab distance (m).
    float basePickUpDistance = 0.0f;
    /// Parts nearer than this are not grabbed (m).
    float blockPickUpDistance = 0.4f;
    /// Vision radius when fully open (m).
    float sphereRadiusMax = 10.0f;
    /// Seconds for the vision radius to open (s).
    float sphereFullActivationDuration = 3.0f;
    /// Half-angle of the vision cone (degrees).
    float visionAngle = 45.0f;
    /// Seconds of cleaning before a search (s).
    float idleTimeMax = 20.0f;
    /// Seconds a fighter must be seen to become the target (s).
    float timeToObserveTarget = 3.0f;
    /// Throw strength; a full throw pushes with forward × this² (N s).
    float throwPhysicsMight = 0.0f;
    /// Chance (0–1) to aim at a window's success drop point.
    float dropSuccessChance = 0.66f;
    /// Seconds for the throw power to build up (s).
    float throwPrepareDuration = 1.0f;
    /// Damage of the robot's hands.
    float attackMight = 100000.0f;
    /// Punching range (m).
    float attackDistance = 1.0f;

    float BaseMoveSpeed() const { return baseMoveSpeed; }
    float BaseRotationSpeed() const { return baseRotationSpeed; }
    float SearchTargetRotationSpeed() const { return searchTargetRotationSpeed; }
    float BaseTargetRotationSpeedMultiplier() const { return baseTargetRotationSpeedMultiplier; }
    float TrackedTargetRotationSpeedMultiplier() const {
        return trackedTargetRotationSpeedMultiplier;
    }
    float ChangeTargetRotationTargetDuration() const { return changeTargetRotationTargetDuration; }
    float SlideMoveSpeedMultiplier() const { return slideMoveSpeedMultiplier; }
    float BasePickUpDistance() const { return basePickUpDistance; }
    float BlockPickUpDistance() const { return blockPickUpDistance; }
    float SphereRadiusMax() const { return sphereRadiusMax; }
    float SphereFullActivationDuration() const { return sphereFullActivationDuration; }
    float VisionAngle() const { return visionAngle; }
    float IdleTimeMax() const { return idleTimeMax; }
    float TimeToObserveTarget() const { return timeToObserveTarget; }
    float ThrowPhysicsMight() const { return throwPhysicsMight; }
    float DropSuccessChance() const { return dropSuccessChance; }
    float ThrowPrepareDuration() const { return throwPrepareDuration; }
    float AttackMight() const { return attackMight; }
    float AttackDistance() const { return attackDistance; }

    template <class V>
    void Fields(V& v) {
        v("baseMoveSpeed", baseMoveSpeed);
        v("baseRotationSpeed", baseRotationSpeed);
        v("searchTargetRotationSpeed", searchTargetRotationSpeed);
        v("baseTargetRotationSpeedMultiplier", baseTargetRotationSpeedMultiplier);
        v("trackedTargetRotationSpeedMultiplier", trackedTargetRotationSpeedMultiplier);
        v("changeTargetRotationTargetDuration", changeTargetRotationTargetDuration);
        v("slideMoveSpeedMultiplier", slideMoveSpeedMultiplier);
        v("basePickUpDistance", basePickUpDistance);
        v("blockPickUpDistance", blockPickUpDistance);
        v("sphereRadiusMax", sphereRadiusMax);
        v("sphereFullActivationDuration", sphereFullActivationDuration);
        v("visionAngle", visionAngle);
        v("idleTimeMax", idleTimeMax);
        v("timeToObserveTarget", timeToObserveTarget);
        v("throwPhysicsMight", throwPhysicsMight);
        v("dropSuccessChance", dropSuccessChance);
        v("throwPrepareDuration", throwPrepareDuration);
        v("attackMight", attackMight);
        v("attackDistance", attackDistance);
    }
};

}  // namespace Brawnex::AI
