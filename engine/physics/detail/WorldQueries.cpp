// Queries: rays, sphere casts, overlaps and penetration, with layer masks
// (tested per collider, so the children of a compound body are filtered by
// their own layers) and the trigger option. Casts that start inside a
// collider do not report it (rays by Bullet's tests, sphere casts by an
// overlap test at the start).

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// Longest cast: beyond it single-precision sweeps lose their footing.
constexpr float kMaxCastDistance = 100000.0f;

// Bullet reports only hits strictly before a ray's end, where the common
// engines also report one at exactly maxDistance. Rays are cast a little
// longer (kRayEndSlack per metre, at least a metre's worth) and hits beyond
// maxDistance, give or take float rounding (kRayEndTolerance), are dropped.
constexpr float kRayEndSlack = 1e-4f;
constexpr float kRayEndTolerance = 1e-5f;

float RayCastLength(float length) {
    return length + kRayEndSlack * std::max(1.0f, length);
}

/// The hit's distance along a ray cast `cast` long for `length`; false beyond `length`.
bool RayHitDistance(float fraction, float cast, float length, float& distance) {
    distance = fraction * cast;
    if (distance > length + kRayEndTolerance * std::max(1.0f, length)) return false;
    distance = std::min(distance, length);
    return true;
}

const ObjectTag* TagOf(const btBroadphaseProxy* proxy) {
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const ObjectTag*>(obj->getUserPointer());
}

bool Accepts(const Collider* c, int mask) {
    return c && (mask & (1 << c->gameObject()->layer())) != 0;
}

// Shared object filter: ours only, triggers when asked for, objects by layer:
// a body while one of its shapes' colliders is in the mask (the hit itself is
// checked per child later). The layer is the object's own, not the proxy's
// group: the step refreshes the proxies, but a query right after SetLayer must
// see the new layer.
bool ObjectPasses(const btBroadphaseProxy* proxy, int mask, bool hitTriggers) {
    const ObjectTag* tag = TagOf(proxy);
    if (!tag) return false;
    if (tag->kind == ObjectTag::Kind::Body) {
        const auto* body = static_cast<const BodyRecord*>(tag);
        return std::any_of(body->children.begin(), body->children.end(),
                           [&](const ColliderRecord* c) {
                               return (mask & (1 << c->gameObject->layer())) != 0;
                           });
    }
    if (tag->kind == ObjectTag::Kind::Trigger && !hitTriggers) return false;
    const auto* collider = static_cast<const ColliderRecord*>(tag);
    return (mask & (1 << collider->gameObject->layer())) != 0;
}

struct Hit {
    float fraction;
    btVector3 point;
    btVector3 normal;
    Collider* collider;
};

struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(int mask, bool hitTriggers, bool all, Collider* forced)
        : mask(mask), hitTriggers(hitTriggers), all(all), forced(forced) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(proxy, mask, hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = forced ? forced : ColliderOfObject(r.m_collisionObject, child);
        if (!Accepts(c, mask)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({r.m_hitFraction, btVector3(), normal.normalized(), c});
        m_collisionObject = r.m_collisionObject;
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return all ? m_closestHitFraction : r.m_hitFraction;
    }

    int mask;
    bool hitTriggers;
    bool all;
    Collider* forced;  // single-collider tests: every hit is this one
    std::vector<Hit> hits;
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(int mask, bool hitTriggers, bool all,
                  const std::unordered_set<const Collider*>& skip)
        : mask(mask), hitTriggers(hitTriggers), all(all), skip(skip) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(proxy, mask, hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderOfObject(r.m_hitCollisionObject, child);
        if (!Accepts(c, mask) || skip.count(c)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({r.m_hitFraction, r.m_hitPointLocal, normal.normalized(), c});
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return all ? m_closestHitFraction : r.m_hitFraction;
    }

    int mask;
    bool hitTriggers;
    bool all;
    const std::unordered_set<const Collider*>& skip;
    std::vector<Hit> hits;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, int mask, bool hitTriggers)
        : probe(probe), mask(mask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(proxy, mask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > 0.0f) return 0;
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOfObject(other, probeFirst ? i1 : i0);
        if (!Accepts(c, mask)) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    const btCollisionObject* probe;
    int mask;
    bool hitTriggers;
    std::vector<Collider*> found;
};

struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const btCollisionObject* a) : a(a) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < deepest) {
            deepest = cp.getDistance();
            // The manifold normal points from its second object to its first.
            normal = w0->getCollisionObject() == a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
    const btCollisionObject* a;
    btScalar deepest = 0;
    btVector3 normal = btVector3(0, 0, 0);
};

RaycastHit ToHit(const Hit& h, float distance) {
    return RaycastHit(FromBt(h.point), FromBt(h.normal), distance, h.collider);
}

void SortByDistance(std::vector<Hit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
}

}  // namespace

bool WorldImpl::Raycast(const btVector3& from, const btVector3& dir, float maxDistance, int mask,
                        bool hitTriggers, RaycastHit* hit) {
    Flush();
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || dir.length2() < SIMD_EPSILON) return false;
    const float cast = RayCastLength(length);
    const btVector3 to = from + dir.normalized() * cast;
    RayCallback cb(mask, hitTriggers, false, nullptr);
    dynamics_->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    SortByDistance(cb.hits);
    Hit& h = cb.hits.front();
    float distance = 0;
    if (!RayHitDistance(h.fraction, cast, length, distance)) return false;
    h.point = from.lerp(to, h.fraction);
    if (hit) *hit = ToHit(h, distance);
    return true;
}

std::vector<RaycastHit> WorldImpl::RaycastAll(const btVector3& from, const btVector3& dir,
                                              float maxDistance, int mask, bool hitTriggers) {
    Flush();
    std::vector<RaycastHit> out;
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || dir.length2() < SIMD_EPSILON) return out;
    const float cast = RayCastLength(length);
    const btVector3 to = from + dir.normalized() * cast;
    RayCallback cb(mask, hitTriggers, true, nullptr);
    dynamics_->rayTest(from, to, cb);
    SortByDistance(cb.hits);
    for (Hit& h : cb.hits) {
        float distance = 0;
        if (!RayHitDistance(h.fraction, cast, length, distance)) break;
        h.point = from.lerp(to, h.fraction);
        out.push_back(ToHit(h, distance));
    }
    return out;
}

bool WorldImpl::RaycastCollider(const Collider& c, const btVector3& from, const btVector3& dir,
                                float maxDistance, RaycastHit& hit) {
    Flush();
    const ColliderRecord* record = c.record_;
    if (!record || !record->shape) return false;
    const btCollisionObject* obj = record->inWorld ? record->object.get()
                                   : record->body  ? record->body->body.get()
                                                   : nullptr;
    if (!obj) return false;
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || dir.length2() < SIMD_EPSILON) return false;
    const float cast = RayCastLength(length);
    const btVector3 to = from + dir.normalized() * cast;
    RayCallback cb(~0, true, false, const_cast<Collider*>(&c));
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(obj), record->shape.get(),
                                    ShapeWorldTransform(*record), cb);
    if (cb.hits.empty()) return false;
    Hit& h = cb.hits.front();
    float distance = 0;
    if (!RayHitDistance(h.fraction, cast, length, distance)) return false;
    h.point = from.lerp(to, h.fraction);
    hit = ToHit(h, distance);
    return true;
}

bool WorldImpl::SphereCast(const btVector3& from, float radius, const btVector3& dir,
                           float maxDistance, int mask, bool hitTriggers, RaycastHit* hit) {
    Flush();
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || !(radius > 0.0f) || dir.length2() < SIMD_EPSILON) return false;
    btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), from);
    const std::vector<Collider*> overlapping = Overlap(sphere, start, mask, hitTriggers, false);
    const std::unordered_set<const Collider*> skip(overlapping.begin(), overlapping.end());
    const btVector3 to = from + dir.normalized() * length;
    SweepCallback cb(mask, hitTriggers, false, skip);
    dynamics_->convexSweepTest(&sphere, start, btTransform(btQuaternion::getIdentity(), to), cb);
    if (cb.hits.empty()) return false;
    SortByDistance(cb.hits);
    if (hit) *hit = ToHit(cb.hits.front(), cb.hits.front().fraction * length);
    return true;
}

std::vector<RaycastHit> WorldImpl::SphereCastAll(const btVector3& from, float radius,
                                                 const btVector3& dir, float maxDistance, int mask,
                                                 bool hitTriggers) {
    Flush();
    std::vector<RaycastHit> out;
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || !(radius > 0.0f) || dir.length2() < SIMD_EPSILON) return out;
    btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), from);
    const std::vector<Collider*> overlapping = Overlap(sphere, start, mask, hitTriggers, false);
    const std::unordered_set<const Collider*> skip(overlapping.begin(), overlapping.end());
    const btVector3 to = from + dir.normalized() * length;
    SweepCallback cb(mask, hitTriggers, true, skip);
    dynamics_->convexSweepTest(&sphere, start, btTransform(btQuaternion::getIdentity(), to), cb);
    SortByDistance(cb.hits);
    for (const Hit& h : cb.hits) out.push_back(ToHit(h, h.fraction * length));
    return out;
}

std::vector<Collider*> WorldImpl::Overlap(const btCollisionShape& shape, const btTransform& pose,
                                          int mask, bool hitTriggers, bool firstOnly) {
    Flush();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCallback cb(&probe, mask, hitTriggers);
    dynamics_->contactTest(&probe, cb);
    if (firstOnly && cb.found.size() > 1) cb.found.erase(cb.found.begin() + 1, cb.found.end());
    return cb.found;
}

bool WorldImpl::ComputePenetration(const Collider& a, const btTransform& poseA, const Collider& b,
                                   const btTransform& poseB, btVector3& direction,
                                   float& distance) {
    Flush();
    direction = btVector3(0, 0, 0);
    distance = 0.0f;
    const ColliderRecord* ra = a.record_;
    const ColliderRecord* rb = b.record_;
    if (!ra || !rb || !ra->shape || !rb->shape) return false;
    const auto centre = [](const ColliderRecord& r) {
        return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(r.center, r.scale)));
    };
    btCollisionObject objA, objB;
    objA.setCollisionShape(ra->shape.get());
    objB.setCollisionShape(rb->shape.get());
    objA.setWorldTransform(poseA * centre(*ra));
    objB.setWorldTransform(poseB * centre(*rb));
    PenetrationCallback cb(&objA);
    dynamics_->contactPairTest(&objA, &objB, cb);
    if (!(cb.deepest < 0)) return false;
    direction = cb.normal.normalized();
    distance = -cb.deepest;
    return true;
}

}  // namespace engine::detail
