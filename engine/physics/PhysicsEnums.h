#pragma once
// The small enums of the physics module (their names appear in data files and
// messages). Used by Rigidbody, the colliders, the joints and the queries.

#include <array>
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace engine {

/// How Rigidbody::AddForce and its relatives interpret their vector.
enum class ForceMode : int {
    Force = 0,           // continuous force (N), integrated over the step, mass-scaled
    Impulse = 1,         // instant momentum change (N s), mass-scaled
    VelocityChange = 2,  // instant velocity change (m/s), mass ignored
    Acceleration = 5,    // continuous acceleration (m/s^2), mass ignored
};

/// Per-axis freezes of a body's motion (world axes), combinable.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr bool EnumIsFlags(RigidbodyConstraints) {
    return true;
}
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Kept for data compatibility; bodies are drawn at their simulated pose.
enum class RigidbodyInterpolation : int { None = 0, Interpolate = 1, Extrapolate = 2 };

/// Discrete, or swept (continuous) collision detection for fast bodies.
enum class CollisionDetectionMode : int {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

/// Whether a query sees trigger colliders; UseGlobal follows
/// Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : int { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// How two materials' friction or bounciness combine. When the two differ,
/// the later one in this list wins.
enum class PhysicMaterialCombine : int { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

/// Motion of one joint degree of freedom.
enum class ConfigurableJointMotion : int { Locked = 0, Limited = 1, Free = 2 };

/// Which angular drives pull a ConfigurableJoint towards its target rotation:
/// the twist drive (angularXDrive) with the swing drive (angularYZDrive), or
/// one drive about the whole rotation (slerpDrive). "XYAndZ" reads as XandYZ.
enum class RotationDriveMode : int { XandYZ = 0, Slerp = 1 };
constexpr auto EnumEntries(RotationDriveMode) {
    using M = RotationDriveMode;
    return std::array{EnumEntry{M::XandYZ, "XandYZ"}, EnumEntry{M::Slerp, "Slerp"},
                      EnumEntry{M::XandYZ, "XYAndZ"}};
}

}  // namespace engine
