#pragma once
// Physics: the global settings of the running engine's physics world and its
// queries. Queries see colliders added, removed or resized since the last
// step at once; poses set on transforms by code reach them at the next step
// or after SyncTransforms() (as the common engines do by default, so that a
// query costs the same however many objects moved).
//
// Layer masks: bit i selects layer i, tested against each collider's layer
// as it is now (GameObject::SetLayer shows in the next query; collisions
// follow it from the next step). Casts that start inside a collider do
// not report that collider. `queryTriggerInteraction` UseGlobal follows
// queriesHitTriggers() (true by default). Hits of the *All queries are
// sorted by distance. Without a running engine every call logs an error and
// reports nothing.

#include <limits>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    // ---- settings --------------------------------------------------------------
    /// m/s^2; default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    /// Solver iterations per step for bodies that do not ask for more; 6.
    static int defaultSolverIterations();
    static void SetDefaultSolverIterations(int value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    /// Contacts closing slower than this (m/s) do not bounce; 2.
    static float bounceThreshold();
    static void SetBounceThreshold(float value);

    /// Layers 0..31; colliders on two ignoring layers pass through each other
    /// (and stop reporting to each other) from the next step.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// The two colliders pass through each other (and stop reporting to each
    /// other) from the next step, whatever their layers; kept while either
    /// is disabled, forgotten when either is destroyed. The pair is dropped
    /// before the broadphase keeps it, so an ignored pair costs nothing per
    /// step; a body made of several colliders is kept from another collider
    /// only when all of its colliders ignore that one. Queries still see
    /// both. Logged, and nothing changes, for a collider passed twice.
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

    /// Sends transforms changed by code to the bodies and colliders now
    /// (queries and steps do it themselves).
    static void SyncTransforms();

    // ---- rays --------------------------------------------------------------------
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QTI queryTriggerInteraction = QTI::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QTI queryTriggerInteraction = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QTI queryTriggerInteraction = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QTI queryTriggerInteraction = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QTI queryTriggerInteraction = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QTI queryTriggerInteraction = QTI::UseGlobal);
    /// Fills `results` with the nearest hits (as many as fit); returns how many.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                               QTI queryTriggerInteraction = QTI::UseGlobal);

    // ---- sphere casts ---------------------------------------------------------------
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hitInfo, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers,
                           QTI queryTriggerInteraction = QTI::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers,
                           QTI queryTriggerInteraction = QTI::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QTI queryTriggerInteraction = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius,
                                                 float maxDistance = kInfinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QTI queryTriggerInteraction = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction,
                                                 float maxDistance = kInfinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QTI queryTriggerInteraction = QTI::UseGlobal);

    // ---- overlaps ---------------------------------------------------------------------
    /// Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers,
                                                QTI queryTriggerInteraction = QTI::UseGlobal);
    /// `halfExtents` are half the box's edge lengths.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = AllLayers,
                                             QTI queryTriggerInteraction = QTI::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius,
                            int layerMask = DefaultRaycastLayers,
                            QTI queryTriggerInteraction = QTI::UseGlobal);
    /// With both colliders placed at the given poses (the poses of their
    /// transforms): true when they overlap, with the direction and distance
    /// that move `colliderA` out of `colliderB`.
    static bool ComputePenetration(const Collider& colliderA, const Vector3& positionA,
                                   const Quaternion& rotationA, const Collider& colliderB,
                                   const Vector3& positionB, const Quaternion& rotationB,
                                   Vector3& direction, float& distance);
};

}  // namespace engine
