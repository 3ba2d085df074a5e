/*
 * Forwards the static physics calls to the running engine's WorldImpl, converting vectors to
 * Bullet types on the way in and back on the way out. The world is looked up again by each call
 * that needs it, so nothing is cached here, and a null result leads to a default value, an empty
 * result or no action. The Ray overloads only unpack the ray and pass it to the origin and
 * direction overloads, which keep the world check and the trigger choice in one place. Overlap
 * queries build a temporary Bullet shape on the stack and hand it to the world for that one call.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::FromBt;
using detail::RequireWorld;
using detail::ToBt;
using detail::WorldImpl;

namespace {

// Reduces the three-way choice to the yes or no that the world's queries take. UseGlobal reads the
// world's flag at the time of the call, so a changed setting affects the next query; an explicit
// Ignore or Collide overrides it.
bool HitTriggers(const WorldImpl& world, QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return world.queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

}  // namespace

// ---- settings ------------------------------------------------------------------

Vector3 Physics::gravity() {
    WorldImpl* world = RequireWorld("Physics.gravity");
    // With no world the documented default is returned instead of zero, so code that computes with
    // gravity still gets a usable vector.
    return world ? FromBt(world->gravity()) : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& value) {
    if (WorldImpl* world = RequireWorld("Physics.gravity")) world->SetGravity(ToBt(value));
}

int Physics::defaultSolverIterations() {
    WorldImpl* world = RequireWorld("Physics.defaultSolverIterations");
    return world ? world->defaultSolverIterations() : 6;
}

void Physics::SetDefaultSolverIterations(int value) {
    // Checked before the world lookup, so a bad count is reported even with no engine running, and
    // the previous count stays in force.
    if (value < 1) {
        Debug::LogError("Physics.defaultSolverIterations must be at least 1, got " +
                        std::to_string(value));
        return;
    }
    if (WorldImpl* world = RequireWorld("Physics.defaultSolverIterations"))
        world->SetDefaultSolverIterations(value);
}

bool Physics::queriesHitTriggers() {
    WorldImpl* world = RequireWorld("Physics.queriesHitTriggers");
    return world ? world->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (WorldImpl* world = RequireWorld("Physics.queriesHitTriggers"))
        world->queriesHitTriggers = value;
}

float Physics::bounceThreshold() {
    WorldImpl* world = RequireWorld("Physics.bounceThreshold");
    return world ? world->bounceThreshold() : 2.0f;
}

void Physics::SetBounceThreshold(float value) {
    // Negative speeds become 0: -1.5 is stored as 0. With 0 as the first argument, std::max also
    // turns NaN into 0.
    if (WorldImpl* world = RequireWorld("Physics.bounceThreshold"))
        world->SetBounceThreshold(std::max(0.0f, value));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    WorldImpl* world = RequireWorld("Physics.IgnoreLayerCollision");
    if (!world) return;
    // When the pair already has the wanted state, LayersChanged is skipped, as the world has
    // nothing to update. The matrix is still called for its range check: GetIgnoreLayerCollision
    // gives false for a bad layer, so a request with ignore false ends up here and gets its error
    // logged.
    if (world->layers().GetIgnoreLayerCollision(layer1, layer2) == ignore) {
        world->layers().IgnoreLayerCollision(layer1, layer2, ignore);  // reports bad layers
        return;
    }
    // The matrix is written before the world is notified, so that whatever LayersChanged reads
    // already includes the new setting.
    world->layers().IgnoreLayerCollision(layer1, layer2, ignore);
    world->LayersChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    WorldImpl* world = RequireWorld("Physics.GetIgnoreLayerCollision");
    // Without a world the answer is false, the same as for a pair that is not ignored.
    return world && world->layers().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    WorldImpl* world = RequireWorld("Physics.IgnoreCollision");
    if (!world) return;
    // Compares addresses, so two different colliders on one object are still a valid pair.
    if (&collider1 == &collider2) {
        Debug::LogError("Physics.IgnoreCollision: a collider cannot ignore itself");
        return;
    }
    world->IgnoreCollision(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    WorldImpl* world = RequireWorld("Physics.GetIgnoreCollision");
    // The pair is looked up by instance ID, not by address.
    return world && world->Ignored(collider1.GetInstanceID(), collider2.GetInstanceID());
}

void Physics::SyncTransforms() {
    if (WorldImpl* world = RequireWorld("Physics.SyncTransforms")) world->SyncTransforms();
}

// ---- rays ----------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QTI q) {
    WorldImpl* world = RequireWorld("Physics.Raycast");
    if (!world) return false;
    // The null last argument says that the caller wants no hit details, only whether something was
    // hit.
    return world->Raycast(ToBt(origin), ToBt(direction), maxDistance, layerMask,
                          HitTriggers(*world, q), nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, QTI q) {
    // Cleared before the world lookup, so that a call that fails for lack of a world leaves a
    // default hit and not the result of an earlier cast in a reused variable.
    hitInfo = RaycastHit();
    WorldImpl* world = RequireWorld("Physics.Raycast");
    if (!world) return false;
    return world->Raycast(ToBt(origin), ToBt(direction), maxDistance, layerMask,
                          HitTriggers(*world, q), &hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QTI q) {
    return Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QTI q) {
    return Raycast(ray.origin(), ray.direction(), hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, QTI q) {
    WorldImpl* world = RequireWorld("Physics.RaycastAll");
    if (!world) return {};
    return world->RaycastAll(ToBt(origin), ToBt(direction), maxDistance, layerMask,
                             HitTriggers(*world, q));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QTI q) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, q);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QTI q) {
    // Returns before any world lookup, so an empty buffer costs no cast and logs no error even
    // without an engine.
    if (results.empty()) return 0;
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, q);
    // The cast gathers its full list first, and only the copy is limited. With 5 hits and room for
    // 3, n is 3 and the first three are copied, which are the nearest because RaycastAll sorts by
    // distance. Slots past n keep their old contents, so callers must use the returned count.
    const size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

// ---- sphere casts ------------------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hitInfo, float maxDistance, int layerMask, QTI q) {
    hitInfo = RaycastHit();
    WorldImpl* world = RequireWorld("Physics.SphereCast");
    if (!world) return false;
    return world->SphereCast(ToBt(origin), radius, ToBt(direction), maxDistance, layerMask,
                             HitTriggers(*world, q), &hitInfo);
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask, QTI q) {
    RaycastHit hit;
    // The hit is filled and dropped, since this overload only reports whether something was
    // struck.
    return SphereCast(ray.origin(), radius, ray.direction(), hit, maxDistance, layerMask, q);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, QTI q) {
    return SphereCast(ray.origin(), radius, ray.direction(), hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius,
                                               const Vector3& direction, float maxDistance,
                                               int layerMask, QTI q) {
    WorldImpl* world = RequireWorld("Physics.SphereCastAll");
    if (!world) return {};
    return world->SphereCastAll(ToBt(origin), radius, ToBt(direction), maxDistance, layerMask,
                                HitTriggers(*world, q));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               int layerMask, QTI q) {
    return SphereCastAll(ray.origin(), radius, ray.direction(), maxDistance, layerMask, q);
}

// ---- overlaps ----------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QTI q) {
    WorldImpl* world = RequireWorld("Physics.OverlapSphere");
    // Written as a negated comparison so that NaN is rejected along with negative radii; radius <
    // 0 would let NaN through.
    if (!world || !(radius >= 0.0f)) return {};
    // A radius of 0 is allowed and acts as a point test: it is raised to 0.0001 so that the shape
    // keeps some size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return world->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                          layerMask, HitTriggers(*world, q), false);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QTI q) {
    WorldImpl* world = RequireWorld("Physics.OverlapBox");
    if (!world) return {};
    // The sign of a half extent is dropped and very thin sides are raised, so (-2, 0, 1) becomes
    // (2, 0.0001, 1) and a flat box can still be queried.
    const btVector3 half(std::max(std::fabs(halfExtents.x), 1e-4f),
                         std::max(std::fabs(halfExtents.y), 1e-4f),
                         std::max(std::fabs(halfExtents.z), 1e-4f));
    btBoxShape box(half);
    // Bullet keeps a box's margin inside its half extents, so the margin must stay below the
    // smallest of them or the inner core would turn inside out. A smallest half extent of 0.01
    // gives a margin of 0.005; from 0.08 upwards the 0.04 cap applies.
    box.setMargin(std::min(0.04f, half[half.minAxis()] * 0.5f));
    // Normalised here, so callers may pass a rotation that has drifted from unit length.
    return world->Overlap(box, detail::MakeTransform(center, Quaternion::Normalize(orientation)),
                          layerMask, HitTriggers(*world, q), false);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI q) {
    WorldImpl* world = RequireWorld("Physics.CheckSphere");
    // Uses the same radius rules as OverlapSphere, so the two agree on which radii count, but its
    // default mask differs: it leaves out the Ignore Raycast layer.
    if (!world || !(radius >= 0.0f)) return false;
    btSphereShape sphere(std::max(radius, 1e-4f));
    return !world
                ->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                          layerMask, HitTriggers(*world, q), true)
                .empty();
}

bool Physics::ComputePenetration(const Collider& colliderA, const Vector3& positionA,
                                 const Quaternion& rotationA, const Collider& colliderB,
                                 const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
    // Both outputs are zeroed before the world lookup, so a call without a world returns false
    // with no stale values in them.
    direction = Vector3();
    distance = 0.0f;
    WorldImpl* world = RequireWorld("Physics.ComputePenetration");
    if (!world) return false;
    btVector3 dir;
    // The given poses are used in place of the colliders' current ones, so a move can be tested
    // before it is made.
    const bool hit = world->ComputePenetration(
        colliderA, detail::MakeTransform(positionA, Quaternion::Normalize(rotationA)), colliderB,
        detail::MakeTransform(positionB, Quaternion::Normalize(rotationB)), dir, distance);
    direction = FromBt(dir);
    return hit;
}

}  // namespace engine
