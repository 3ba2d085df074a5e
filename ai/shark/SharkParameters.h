#pragma once
// SharkParameters: the shark's tuning (settings/NpcParametersInstaller.json),
// bound by NpcParametersInstaller and read by the shark's components and
// states.

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Brawnex::AI {

struct SharkParameters {
    /// Speed factor of Move: velocity = direction × this × the step (m/s per 1/s).
    float BaseMoveSpeed = 300.0f;
    /// Turning factor of Rotate (1/s; × the step gives the turn's fraction).
    float BaseRotationSpeed = 4.0f;
    /// Greatest distance from the shark's body to a victim's main part for the jaws (m).
    float BasePickUpDistance = 1.5f;
    /// Bounds of a shark's cooldown between excursions (s).
    float MinThrowTime = 8.0f;
    float MaxThrowTime = 14.0f;
    /// Arrival radius at the throw point and at sea; a factor of the hop-aim radius (m).
    float DistanceToThrowOnCoast = 2.0f;
    /// Length of a full hop; the other factor of the hop-aim radius (m).
    float DistanceOfJump = 3.0f;
    /// Hops per chase.
    int MaxChaseJumps = 6;
    /// Only y is read, by the throw nothing calls.
    engine::Vector3 ThrowForce{0, 1, 0};
    /// y² is the height factor of every hop; x and z are not read.
    engine::Vector3 JumpForce{0, 1.2f, 0};
    /// How far short of the aimed point a hop lands (m).
    float JumpPointOffset = 0.8f;
    /// Least time between hops (s).
    float DelayBeforeJump = 1.0f;
    /// Rotation-speed multiplier in the air and while biting.
    float FlyRotationSpeedMultiplier = 2.0f;
    /// Not read.
    float FlyMoveSpeedMultiplier = 1.0f;
    /// Bite reach (m).
    float AttackDistance = 2.0f;
    /// Greatest angle between the shark's forward and the fighter for a bite (degrees).
    float AttackAngle = 45.0f;
    /// Kill reach (m).
    float KillDistance = 1.4f;
    /// Height profile of a hop over its progress, 0 to 1.
    engine::AnimationCurve JumpCurve;

    template <class V>
    void Fields(V& v) {
        v("BaseMoveSpeed", BaseMoveSpeed);
        v("BaseRotationSpeed", BaseRotationSpeed);
        v("BasePickUpDistance", BasePickUpDistance);
        v("MinThrowTime", MinThrowTime);
        v("MaxThrowTime", MaxThrowTime);
        v("DistanceToThrowOnCoast", DistanceToThrowOnCoast);
        v("DistanceOfJump", DistanceOfJump);
        v("MaxChaseJumps", MaxChaseJumps);
        v("ThrowForce", ThrowForce);
        v("JumpForce", JumpForce);
        v("JumpPointOffset", JumpPointOffset);
        v("DelayBeforeJump", DelayBeforeJump);
        v("FlyRotationSpeedMultiplier", FlyRotationSpeedMultiplier);
        v("FlyMoveSpeedMultiplier", FlyMoveSpeedMultiplier);
        v("AttackDistance", AttackDistance);
        v("AttackAngle", AttackAngle);
        v("KillDistance", KillDistance);
        v("JumpCurve", JumpCurve);
    }
};

}  // namespace Brawnex::AI
