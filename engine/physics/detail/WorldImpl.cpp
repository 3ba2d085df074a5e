// The world's structure and step: registration, Flush (attachment of
// colliders to bodies, shapes, mass), and the transform sync on both sides of
// each step. Contacts are in WorldEvents.cpp, joints in WorldJoints.cpp,
// queries in WorldQueries.cpp.
//
// Index: 1. helpers and the pair filter, 2. construction, 3. registration,
// 4. Flush, 5. bodies, 6. the step.

#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace engine::detail {

// ---- 1. Helpers and the pair filter -------------------------------------------

namespace {

// Hooks run before other PhysicsCallbacks work (the object system's fixed
// coroutines run at 1000).
constexpr int kCallbacksHookOrder = -100;

// What the pair filter needs to know about one side of a pair. The owner is compared by address to
// find objects of the same body, and it is null where there is no body.
struct FilterInfo {
    bool trigger;
    bool hasBody;
    bool dynamic;
    const void* owner;
};

// Reads the user pointer, which the insertion code stores as an ObjectTag, and casts down by kind.
// An object without a tag is treated as a dynamic body that owns itself, so the filter does not
// drop it for lack of a body. A body and its triggers both give the BodyRecord as owner, which
// makes the two addresses comparable.
FilterInfo InfoOf(const btCollisionObject* obj) {
    const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
    if (!tag) return {false, true, true, obj};
    switch (tag->kind) {
        case ObjectTag::Kind::Body: {
            const auto* b = static_cast<const BodyRecord*>(tag);
            return {false, true, !b->kinematic, b};
        }
        case ObjectTag::Kind::Trigger: {
            const auto* c = static_cast<const ColliderRecord*>(tag);
            return {true, c->body != nullptr, false, c->body};
        }
        case ObjectTag::Kind::StaticCollider:
            break;
    }
    // Solid static colliders end here. They have no body and cannot move, so a pair of them fails
    // the filter's dynamic test.
    return {false, false, false, nullptr};
}

// The Bullet world without the per-step bounds update of static colliders:
// they move only when code moves them, and SyncTransforms updates their
// bounds then. Left alone, they also settle in the broadphase's tree of
// fixed proxies, which the step's moving proxies are tested against.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Skipping static objects shifts a duty to the caller: code that sets a static object's world
    // transform must also call updateSingleAabb, as SyncTransforms does, or the broadphase goes on
    // testing the old box. With the force flag off, the same holds for a sleeping body moved
    // without being activated.
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* obj = m_collisionObjects[i];
            if (obj->isStaticObject()) continue;
            if (m_forceUpdateAllAabbs || obj->isActive()) updateSingleAabb(obj);
        }
    }
};

// One bit per layer: layer 3 gives 8. The shift is unsigned so that layer 31 reaches the top bit
// without overflowing a signed int. Layers must lie in 0 to 31.
int GroupOf(int layer) {
    return static_cast<int>(1u << layer);
}

// Per-contact material: Bullet keeps one friction and restitution per
// object, ours live on each collider (compound children included).
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    // For a compound the index is the child's position, which RebuildBody keeps equal to the
    // position in BodyRecord::children. A side with no collider or no shared material falls back
    // to the default material.
    const Collider* c0 = ColliderOfObject(w0->getCollisionObject(), index0);
    const Collider* c1 = ColliderOfObject(w1->getCollisionObject(), index1);
    const PhysicMaterial& m0 =
        c0 && c0->sharedMaterial() ? *c0->sharedMaterial() : PhysicMaterial::Default();
    const PhysicMaterial& m1 =
        c1 && c1->sharedMaterial() ? *c1->sharedMaterial() : PhysicMaterial::Default();
    cp.m_combinedFriction =
        std::clamp(PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine,
                                           m1.dynamicFriction, m1.frictionCombine),
                   0.0f, 10.0f);
    cp.m_combinedRestitution = std::clamp(
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine),
        0.0f, 1.0f);
    return true;
}

// Counts the ancestors: a root has depth 0, its child depth 1. SortBodies uses this to put parents
// before their descendants.
int DepthOf(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Scale is left out because a Bullet transform is rigid. It goes into the shapes instead, through
// BuildColliderShape.
btTransform PoseOf(const Transform& t) {
    return MakeTransform(t.position(), t.rotation());
}

// Writes a body's world pose to its transform. Under an unscaled parent the
// local pose comes straight from the parent's cached matrix, instead of
// undoing every ancestor in turn as the general setter does.
void WritePose(Transform& t, const Vector3& position, const Quaternion& rotation) {
    const Transform* parent = t.parent();
    if (!parent) {
        t.SetPositionAndRotation(position, rotation);
        return;
    }
    const Matrix4x4& m = parent->localToWorldMatrix();
    float len2[3];
    // Squared length of each matrix column, which is the squared scale on that axis. A parent
    // scaled by 2 gives 4 and takes the general setter below; rounding noise within 1e-5 of 1
    // still counts as unscaled.
    for (int c = 0; c < 3; ++c) len2[c] = m(0, c) * m(0, c) + m(1, c) * m(1, c) + m(2, c) * m(2, c);
    constexpr float kUnit = 1e-5f;
    if (std::fabs(len2[0] - 1.0f) > kUnit || std::fabs(len2[1] - 1.0f) > kUnit ||
        std::fabs(len2[2] - 1.0f) > kUnit) {
        t.SetPositionAndRotation(position, rotation);
        return;
    }
    const Vector3 d = position - m.GetPosition();
    // With unit, perpendicular columns the inverse rotation is the transpose, so each local
    // coordinate is the dot product of d with one column. For an unrotated parent at (1, 0, 0) and
    // a target at (3, 0, 0), d and the local position are both (2, 0, 0).
    const Vector3 local(m(0, 0) * d.x + m(1, 0) * d.y + m(2, 0) * d.z,
                        m(0, 1) * d.x + m(1, 1) * d.y + m(2, 1) * d.z,
                        m(0, 2) * d.x + m(1, 2) * d.y + m(2, 2) * d.z);
    t.SetLocalPositionAndRotation(local, Quaternion::Inverse(parent->rotation()) * rotation);
}

}  // namespace

// Maps a Bullet object and child index to a collider record. The result is null for a null or
// untagged object, for a body without shaped solids and for an index past the children, so callers
// must test it.
ColliderRecord* ColliderRecordOfObject(const btCollisionObject* obj, int childIndex) {
    if (!obj) return nullptr;
    auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
    if (!tag) return nullptr;
    if (tag->kind == ObjectTag::Kind::Body) {
        const auto* b = static_cast<const BodyRecord*>(tag);
        if (b->children.empty()) return nullptr;
        // Bullet reports a negative index when the shape is not a compound. RebuildBody uses a
        // bare shape when the body has a single primitive child, so the first child is the right
        // answer.
        const size_t i = childIndex < 0 ? 0 : static_cast<size_t>(childIndex);
        return i < b->children.size() ? b->children[i] : nullptr;
    }
    return static_cast<ColliderRecord*>(tag);
}

Collider* ColliderOfObject(const btCollisionObject* obj, int childIndex) {
    ColliderRecord* record = ColliderRecordOfObject(obj, childIndex);
    return record ? record->component : nullptr;
}

// Returns which callback kinds the object's behaviours override. The component scan runs again
// only when the change counter differs from the one last seen; otherwise the stored bits and lists
// are reused.
uint8_t ListenerCache::Get(const GameObject& go) {
    const uint64_t changes = go.componentChanges();
    if (changes != seen) {
        seen = changes;
        hears = 0;
        triggerListeners.clear();
        collisionListeners.clear();
        for (MonoBehaviour* b : go.GetComponents<MonoBehaviour>()) {
            const uint8_t bits = b->overriddenCallbacks();
            if (bits & kCallsTriggers) triggerListeners.push_back(b);
            if (bits & kCallsCollisions) collisionListeners.push_back(b);
            hears |= bits & (kCallsTriggers | kCallsCollisions);
        }
    }
    return hears;
}

// Calls Get first so that the lists are current. The reference is to the cache's own vector, which
// the next Get after a component change clears and refills, so it should not be held across code
// that can add or remove components.
const std::vector<MonoBehaviour*>& ListenerCache::Listeners(const GameObject& go, uint8_t kind) {
    Get(go);
    return kind == kCallsTriggers ? triggerListeners : collisionListeners;
}

// Installing this callback replaces Bullet's default group and mask test, so that test is made
// here too. Bullet asks when a pair is about to be added, not again for pairs it already holds;
// changes to layers or ignores therefore need RefreshProxy or DropIgnoredPairs.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: each side's group bit has to be in the other's mask.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const FilterInfo a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const FilterInfo b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        // Drops a body against its own triggers, and two triggers of one body against each other.
        // Null owners do not count as equal.
        if (a.owner && a.owner == b.owner) return false;
        // Triggers need a body on one side; solid pairs need a dynamic body.
        if (a.trigger || b.trigger) {
            // A kinematic body is enough to keep a trigger pair, while a kinematic body against a
            // solid static collider is dropped by the branch below.
            if (!a.hasBody && !b.hasBody) return false;
        } else if (!a.dynamic && !b.dynamic) {
            return false;
        }
        return !WorldImpl::ObjectsIgnore(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                         static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

namespace {

// The colliders a Bullet object stands for: a body's shaped solids, else the
// collider itself.
std::span<ColliderRecord* const> CollidersOf(const btCollisionObject* obj,
                                             ColliderRecord*& single) {
    // The caller lends the storage for the single-collider case, and the returned span points into
    // it, so that variable must outlive the span. An untagged object gives an empty span.
    const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
    if (!tag) return {};
    if (tag->kind == ObjectTag::Kind::Body) {
        const auto* b = static_cast<const BodyRecord*>(tag);
        return {b->children.data(), b->children.size()};
    }
    single = static_cast<ColliderRecord*>(const_cast<ObjectTag*>(tag));
    return {&single, 1};
}

}  // namespace

// True only if every collider of one object ignores every collider of the other. A body is one
// broadphase object however many colliders it has, so a single combination that still collides
// must keep the whole pair. With colliders 1 and 2 on a body and collider 5 on the other side,
// ignoring just 1 against 5 leaves the pair in place.
bool WorldImpl::ObjectsIgnore(const btCollisionObject* a, const btCollisionObject* b) {
    ColliderRecord* singleA = nullptr;
    ColliderRecord* singleB = nullptr;
    const std::span<ColliderRecord* const> as = CollidersOf(a, singleA);
    // An empty side has to be turned away explicitly, since the loops below would find no
    // counterexample and report the pair as ignored.
    if (as.empty()) return false;
    // A cheap exit for the common case: one collider without an ignore list already settles the
    // answer.
    for (const ColliderRecord* c : as)
        if (!c->ignoring) return false;
    const std::span<ColliderRecord* const> bs = CollidersOf(b, singleB);
    if (bs.empty()) return false;
    for (const ColliderRecord* ca : as)
        for (const ColliderRecord* cb : bs)
            if (!std::binary_search(ca->ignoring->begin(), ca->ignoring->end(), cb->id))
                return false;
    return true;
}

// The kind is provisional. AttachCollider sets the real one from the component's trigger flag
// before any Bullet object is made.
ColliderRecord::ColliderRecord(Collider& c)
    : ObjectTag(Kind::StaticCollider),
      component(&c),
      transform(c.transform()),
      gameObject(c.gameObject()),
      id(c.GetInstanceID()) {}

ColliderRecord* ColliderRecord::Of(const Collider& c) {
    return c.record_;
}

BodyRecord::BodyRecord(Rigidbody& r)
    : ObjectTag(Kind::Body),
      component(&r),
      transform(r.transform()),
      gameObject(r.gameObject()),
      id(r.GetInstanceID()) {}

JointRecord::JointRecord(Joint& j) : component(&j), id(j.GetInstanceID()) {}

// Solving (1 - d)^dt = 1 / (1 + drag dt) for d gives the expression returned. With drag 1 and dt
// 0.02, d = 1 - 1.02^-50, about 0.628, and one step then scales velocity by 1 / 1.02. The result
// depends on dt, so it must be computed again when the step length changes. Zero, negative and NaN
// inputs give no damping.
float WorldImpl::DampingFor(float drag, float dt) {
    // Bullet scales velocity by (1 - d)^dt per step; the engines' drag by
    // 1 / (1 + drag dt).
    if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// ---- 2. Construction ------------------------------------------------------------

WorldImpl::WorldImpl(Engine& engine) : engine_(engine), layers_(PhysicsLayers::LoadFromData()) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    separatedConvex_ = SeparatedConvexAlgorithm::Register(*configuration_, *dispatcher_);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>();
    // Set before the world exists, so that no pair can be made without the filter.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<JointSolver>();
    dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                solver_.get(), configuration_.get());
    dynamics_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Sleeping bodies keep their boxes too.
    dynamics_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = dynamics_->getSolverInfo();
    info.m_numIterations = 6;
    // Contacts that close more slowly than this get no bounce, which lets objects come to rest
    // instead of jittering.
    info.m_restitutionVelocityThreshold = 2.0f;
    // Each island alone, so that it gets its own iteration count.
    info.m_minimumSolverBatchSize = 1;
    // This is a Bullet global, shared by all worlds in the process. Bullet calls it for objects
    // flagged CF_CUSTOM_MATERIAL_CALLBACK, which is why bodies and collider objects both set that
    // flag.
    gContactAddedCallback = &CombineMaterials;

    hooks_.push_back(
        engine_.AddHook(EnginePhase::PhysicsSimulate, [this] { Step(Time::fixedDeltaTime()); }));
    hooks_.push_back(engine_.AddHook(
        EnginePhase::PhysicsCallbacks, [this] { DeliverCallbacks(); }, kCallbacksHookOrder));
}

// Tears down from the dependents inwards: hooks, so that no step can start; joints, whose
// constraints refer to bodies; then colliders and bodies. Each component's record_ is cleared as
// well, because components can outlive the world and would otherwise point at freed records.
WorldImpl::~WorldImpl() {
    for (PhaseHookHandle h : hooks_) engine_.RemoveHook(h);
    for (auto& j : joints_) {
        RemoveJointFromWorld(*j);
        j->component->record_ = nullptr;
    }
    for (auto& c : colliders_) {
        RemoveColliderObject(*c);
        c->component->record_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) dynamics_->removeRigidBody(b->body.get());
        b->inWorld = false;
        b->component->record_ = nullptr;
    }
    joints_.clear();
    colliders_.clear();
    bodies_.clear();
    // Cleared only if it is still this world's function, so that a callback installed by someone
    // else in the meantime survives.
    if (gContactAddedCallback == &CombineMaterials) gContactAddedCallback = nullptr;
}

void WorldImpl::SetGravity(const btVector3& g) {
    dynamics_->setGravity(g);
    for (auto& b : bodies_)
        if (b->inWorld && b->component->useGravity() && !b->kinematic) b->body->activate(true);
}

// Each proxy holds its own copy of the mask, so a change to the layer matrix has to be written to
// each one. Solids attached to a body have no object of their own and are covered by the body's
// layer.
void WorldImpl::LayersChanged() {
    for (auto& b : bodies_)
        if (b->inWorld) RefreshProxy(*b->body, b->layer);
    for (auto& c : colliders_)
        if (c->inWorld) RefreshProxy(*c->object, c->layer);
}

void WorldImpl::RefreshProxy(btCollisionObject& obj, int layer) {
    btBroadphaseProxy* proxy = obj.getBroadphaseHandle();
    if (!proxy) return;
    // Written into the old proxy first: refreshBroadphaseProxy reads the group and mask from it,
    // destroys it and makes the new one with those values.
    proxy->m_collisionFilterGroup = GroupOf(layer);
    proxy->m_collisionFilterMask = static_cast<int>(layers_.CollisionMask(layer));
    // Re-made so that existing pairs go through the filter again.
    dynamics_->refreshBroadphaseProxy(&obj);
}

// ---- 3. Registration --------------------------------------------------------------

void WorldImpl::AddCollider(Collider& c) {
    if (c.record_) return;
    auto record = std::make_unique<ColliderRecord>(c);
    if (auto it = ignores_.find(record->id); it != ignores_.end()) {
        // Its body's pairs were kept without it.
        record->ignoring = &it->second;
        ignoresDirty_ = true;
    }
    c.record_ = record.get();
    colliders_.push_back(std::move(record));
    structureDirty_ = true;
}

void WorldImpl::RemoveCollider(Collider& c) {
    ColliderRecord* record = c.record_;
    if (!record) return;
    DropPairsOf(record->id);
    // Must be read before DetachCollider, which clears the body pointer.
    if (!record->body) DropCollisionPairsOf(record->id);
    ScrubCollider(&c);
    DetachCollider(*record);
    c.record_ = nullptr;
    // The shape may be a body's shape until that body is rebuilt.
    if (record->shape) retiredShapes_.push_back(std::move(record->shape));
    // The record is destroyed here, so this comes after the last use of it.
    colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(),
                                  [&](const auto& p) { return p.get() == record; }));
    structureDirty_ = true;
}

// Keeps the ignore lists symmetric: the first pass edits a's list, the second b's. Ignoring ids 7
// and 3 gives 7 the list {3} and 3 the list {7}. The lists stay sorted and free of duplicates,
// because ObjectsIgnore and Ignored use binary search. Repeating a call changes nothing and
// schedules no work.
void WorldImpl::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    const int ids[2] = {a.GetInstanceID(), b.GetInstanceID()};
    Collider* colliders[2] = {&a, &b};
    bool changed = false;
    for (int s = 0; s < 2; ++s) {
        const int self = ids[s], other = ids[1 - s];
        auto it = ignores_.find(self);
        if (ignore) {
            if (it == ignores_.end()) it = ignores_.emplace(self, std::vector<int>()).first;
            std::vector<int>& list = it->second;
            auto at = std::lower_bound(list.begin(), list.end(), other);
            if (at == list.end() || *at != other) {
                list.insert(at, other);
                changed = true;
            }
        } else if (it != ignores_.end()) {
            std::vector<int>& list = it->second;
            auto at = std::lower_bound(list.begin(), list.end(), other);
            if (at != list.end() && *at == other) {
                list.erase(at);
                changed = true;
            }
            // An empty list is removed rather than kept, so that a null ignoring pointer means the
            // collider ignores nothing.
            if (list.empty()) ignores_.erase(it);
        }
        // The list may just have been created or erased, so the record's pointer to it is looked
        // up afresh.
        if (ColliderRecord* r = colliders[s]->record_) {
            auto now = ignores_.find(self);
            r->ignoring = now == ignores_.end() ? nullptr : &now->second;
        }
    }
    // A pair the broadphase already keeps goes at the next Flush; a pair no
    // longer ignored is found again by the next step's broadphase.
    if (changed && ignore) {
        ignoresDirty_ = true;
        structureDirty_ = true;
    }
}

// Sweeps the pair cache for pairs that were accepted before their colliders were ignored, since
// the filter is not asked about those again. Flush calls this last, when the bodies' child lists
// are up to date.
void WorldImpl::DropIgnoredPairs() {
    ignoresDirty_ = false;
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    // Backwards: a removal moves the last pair into the gap.
    for (int i = pairs.size() - 1; i >= 0; --i) {
        if (i >= pairs.size()) continue;
        btBroadphaseProxy* p0 = pairs[i].m_pProxy0;
        btBroadphaseProxy* p1 = pairs[i].m_pProxy1;
        if (ObjectsIgnore(static_cast<const btCollisionObject*>(p0->m_clientObject),
                          static_cast<const btCollisionObject*>(p1->m_clientObject)))
            cache->removeOverlappingPair(p0, p1, dispatcher_.get());
    }
}

// Looking in one direction is enough, since IgnoreCollision and ForgetIgnores keep both sides in
// step.
bool WorldImpl::Ignored(int idA, int idB) const {
    auto it = ignores_.find(idA);
    return it != ignores_.end() && std::binary_search(it->second.begin(), it->second.end(), idB);
}

// Removes an id from both sides of the table. Forgetting 7 when 3 has {7} and 9 has {4, 7} erases
// the entry of 3, which is now empty, and leaves 9 with {4}. Records that point at an erased list
// are set to null before the list can be used again.
void WorldImpl::ForgetIgnores(int id) {
    auto it = ignores_.find(id);
    if (it == ignores_.end()) return;
    for (int other : it->second) {
        auto o = ignores_.find(other);
        if (o == ignores_.end()) continue;
        std::erase(o->second, id);
        if (!o->second.empty()) continue;
        ignores_.erase(o);
        for (auto& c : colliders_)
            if (c->id == other) c->ignoring = nullptr;
    }
    for (auto& c : colliders_)
        if (c->id == id) c->ignoring = nullptr;
    // Last, because the loop above walks this very list.
    ignores_.erase(it);
}

void WorldImpl::ColliderGeometryChanged(Collider& c) {
    if (!c.record_) return;
    c.record_->geometryDirty = true;
    structureDirty_ = true;
}

// For a change of how the collider takes part, such as solid to trigger. It goes through the full
// detach and attach, as that moves it between the body's lists.
void WorldImpl::ColliderModeChanged(Collider& c) {
    if (!c.record_) return;
    c.record_->attachDirty = true;
    structureDirty_ = true;
}

// Creates the Bullet body with an empty shape but does not add it to the world; RebuildBody does
// that during a Flush, once the colliders and the mass frame are known.
void WorldImpl::AddBody(Rigidbody& r) {
    if (r.record_) return;
    auto record = std::make_unique<BodyRecord>(r);
    BodyRecord& b = *record;
    b.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, b.empty.get(),
                                                  b.unitInertia * r.mass());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(static_cast<ObjectTag*>(&b));
    b.body->setCollisionFlags(b.body->getCollisionFlags() |
                              btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // The component's stored velocity seeds the new body. RemoveBody fills the same fields, so
    // motion carries over a disable and enable.
    b.body->setLinearVelocity(ToBt(r.velocity_));
    b.body->setAngularVelocity(ToBt(r.angularVelocity_));
    r.record_ = &b;
    bodies_.push_back(std::move(record));
    // Colliders below this object may have belonged to a body further up or been static, and must
    // look for their body again.
    MarkSubtreeColliders(r);
    // Joints that name this body at either end may have been built without it, so they are marked
    // for rebuilding.
    for (auto& j : joints_) {
        Rigidbody* own = j->component->GetComponent<Rigidbody>();
        if (own == &r || j->component->connectedBody() == &r) j->rebuild = true;
    }
    orderDirty_ = true;
    structureDirty_ = true;
}

void WorldImpl::RemoveBody(Rigidbody& r) {
    BodyRecord* record = r.record_;
    if (!record) return;
    DropCollisionPairsOf(record->id);
    RemoveBodyFromWorld(*record);
    // Keep the velocity for a later enable.
    r.velocity_ = FromBt(record->body->getLinearVelocity());
    r.angularVelocity_ = FromBt(record->body->getAngularVelocity());
    for (JointRecord* j : std::vector<JointRecord*>(record->joints)) {
        RemoveJointFromWorld(*j);
        j->rebuild = true;
    }
    // Its colliders find another body, or become static.
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record->triggers)) {
        DetachCollider(*c);
        c->attachDirty = true;
    }
    for (ColliderRecord* c : std::vector<ColliderRecord*>(record->solids)) {
        DetachCollider(*c);
        c->attachDirty = true;
    }
    // Cleared before the next Flush, so that FindBodyFor passes over this component and goes on to
    // the next ancestor with a body.
    r.record_ = nullptr;
    if (record->compound) retiredShapes_.push_back(std::move(record->compound));
    retiredShapes_.push_back(std::move(record->empty));
    bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(),
                               [&](const auto& p) { return p.get() == record; }));
    // The write order and parentBody hold raw pointers to records, one of which has just been
    // freed. This flag makes SortBodies run before they are read again.
    orderDirty_ = true;
    structureDirty_ = true;
}

void WorldImpl::BodyPropertiesChanged(Rigidbody& r) {
    if (!r.record_) return;
    // Switching kinematic changes the mass and the pairs the filter keeps.
    if (r.isKinematic() != r.record_->kinematic)
        r.record_->shapeDirty = true;
    else
        r.record_->propsDirty = true;
    structureDirty_ = true;
}

void WorldImpl::BodyShapeChanged(Rigidbody& r) {
    if (!r.record_) return;
    r.record_->shapeDirty = true;
    structureDirty_ = true;
}

// Marks the whole subtree, inactive objects included. Colliders under a nearer body are marked
// too, which is harmless: FindBodyFor leads them back to that body. Those without a record are not
// registered and are skipped.
void WorldImpl::MarkSubtreeColliders(Rigidbody& r) {
    for (Collider* c : r.GetComponentsInChildren<Collider>(true)) {
        if (!c->record_) continue;
        c->record_->attachDirty = true;
    }
}

// ---- 4. Flush -----------------------------------------------------------------------

void WorldImpl::Flush() {
    if (!structureDirty_) return;
    // Cleared before the work, not after, so that a change marked while flushing is kept for the
    // next call.
    structureDirty_ = false;
    for (auto& c : colliders_)
        if (c->attachDirty) ResolveAttachment(*c);
    for (auto& c : colliders_) {
        if (!c->geometryDirty) continue;
        const bool ownObject = c->inWorld;
        // The Bullet object points at the old shape, so it is taken out before the shape is
        // replaced. A solid on a body has no such object.
        if (ownObject) RemoveColliderObject(*c);
        BuildColliderShape(*c);
        if (c->body && !c->trigger)
            c->body->shapeDirty = true;
        else
            InsertColliderObject(*c);
    }
    for (auto& b : bodies_) {
        if (b->shapeDirty)
            RebuildBody(*b);
        else if (b->propsDirty)
            ApplyBodyProperties(*b);
    }
    FlushJoints();
    if (orderDirty_) SortBodies();
    if (ignoresDirty_) DropIgnoredPairs();
    // Only now has every rebuilt body and collider object let go of its old shape. Freeing shapes
    // earlier would leave Bullet with dangling pointers in between.
    retiredShapes_.clear();
}

// The search starts at the collider's own object and goes up, and the nearest registered body
// wins. A Rigidbody without a record is passed over. Null means the collider is static.
BodyRecord* WorldImpl::FindBodyFor(const Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        Rigidbody* r = t->gameObject()->GetComponent<Rigidbody>();
        if (r && r->record_) return r->record_;
    }
    return nullptr;
}

void WorldImpl::ResolveAttachment(ColliderRecord& c) {
    c.attachDirty = false;
    DetachCollider(c);
    // Built before attaching, because InsertColliderObject does nothing without a shape. It also
    // clears geometryDirty, so Flush's second loop does not build it again.
    if (!c.shape || c.geometryDirty) BuildColliderShape(c);
    AttachCollider(c, FindBodyFor(*c.component));
}

void WorldImpl::DetachCollider(ColliderRecord& c) {
    RemoveColliderObject(c);
    if (!c.body) return;
    // Uses the trigger flag recorded at the last attachment, not the component's current value.
    // After a switch from solid to trigger, the record is still in the solids list.
    auto& list = c.trigger ? c.body->triggers : c.body->solids;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    if (!c.trigger) {
        c.body->shapeDirty = true;
        structureDirty_ = true;
    }
    c.body = nullptr;
    c.child = -1;
}

// Files the collider by its current trigger flag. A solid on a body becomes part of that body's
// shape and gets no Bullet object; triggers and static solids get one of their own.
void WorldImpl::AttachCollider(ColliderRecord& c, BodyRecord* body) {
    c.trigger = c.component->isTrigger();
    c.kind = c.trigger ? ObjectTag::Kind::Trigger : ObjectTag::Kind::StaticCollider;
    c.body = body;
    if (body && !c.trigger) {
        body->solids.push_back(&c);
        body->shapeDirty = true;
        return;
    }
    if (body) {
        body->triggers.push_back(&c);
        c.local = ColliderLocalPose(c, *body);
    }
    InsertColliderObject(c);
}

// Remembers the scale the shape was built with, so that SyncTransforms can tell a rescale from a
// plain move. The old shape is retired instead of freed because a body or compound may still use
// it. The result can be null, and callers test for that.
void WorldImpl::BuildColliderShape(ColliderRecord& c) {
    ShapeDesc desc;
    c.component->DescribeShape(desc);
    const Transform* t = c.transform;
    c.scale = t->lossyScale();
    c.center = desc.center;
    if (c.shape) retiredShapes_.push_back(std::move(c.shape));
    c.shape = BuildShape(desc, c.scale, c.component->name(), c.volume);
    c.geometryDirty = false;
}

// The collider's centre and rotation in the body's rotated but unscaled frame. TransformPoint has
// already applied the scale, so offsets are in world units: a body at (10, 0, 0) without rotation
// and a centre at (12, 1, 0) give (2, 1, 0).
btTransform WorldImpl::ColliderLocalPose(const ColliderRecord& c, const BodyRecord& b) const {
    const Transform* bodyT = b.transform;
    const Transform* t = c.transform;
    const Quaternion inv = Quaternion::Inverse(bodyT->rotation());
    const Vector3 centre = t->TransformPoint(c.center);
    return MakeTransform(inv * (centre - bodyT->position()), inv * t->rotation());
}

// Under a body in the world the pose comes from the physics body, not from the transform, which
// lags behind during a step, for example after a MovePosition target was applied in PreStep.
// Otherwise the transform decides.
btTransform WorldImpl::ShapeWorldTransform(const ColliderRecord& c) const {
    if (c.body && c.body->inWorld) return c.body->ObjectTransform() * c.local;
    const Transform* t = c.transform;
    return MakeTransform(t->TransformPoint(c.center), t->rotation());
}

void WorldImpl::InsertColliderObject(ColliderRecord& c) {
    if (c.inWorld || !c.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& obj = *c.object;
    obj.setCollisionShape(c.shape.get());
    // Cast to the base first: the pointer is stored as void and read back as ObjectTag, so it must
    // be the address of that base.
    obj.setUserPointer(static_cast<ObjectTag*>(&c));
    int flags = obj.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Overlaps are still found and reported, but the solver applies no forces to them.
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c.body) {
        // Moved with its body every step: kinematic, so that pairs with
        // static colliders are tested.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        obj.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj.setCollisionFlags(flags);
    obj.setWorldTransform(ShapeWorldTransform(c));
    c.layer = c.gameObject->layer();
    dynamics_->addCollisionObject(&obj, GroupOf(c.layer),
                                  static_cast<int>(layers_.CollisionMask(c.layer)));
    c.inWorld = true;
    // Records the version this pose was taken from, so the next SyncTransforms does not treat it
    // as a new move.
    c.version = c.transform->changeVersion();
}

void WorldImpl::RemoveColliderObject(ColliderRecord& c) {
    if (c.inWorld) dynamics_->removeCollisionObject(c.object.get());
    c.inWorld = false;
    c.object.reset();
}

// ---- 5. Bodies ------------------------------------------------------------------------

void WorldImpl::RebuildBody(BodyRecord& b) {
    Rigidbody& r = *b.component;
    const Transform* t = b.transform;
    const bool kinematic = r.isKinematic();
    // A switch of kinematic alters what the pair filter answers, so the body is removed and added
    // again and its pairs are made anew.
    const bool reinsert = b.inWorld && kinematic != b.kinematic;
    if (reinsert) RemoveBodyFromWorld(b);

    b.children.clear();
    for (ColliderRecord* c : b.solids) {
        if (!c->shape) continue;
        c->local = ColliderLocalPose(*c, b);
        // The index must match the order in which the compound gets its children, since contacts
        // are traced back to colliders through it.
        c->child = static_cast<int>(b.children.size());
        b.children.push_back(c);
    }
    b.scale = t->lossyScale();
    const btVector3 userCentre = ToBt(Vector3::Scale(r.centerOfMass_, b.scale));
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    const auto primitive = [](const btCollisionShape* s) {
        const int type = s->getShapeType();
        return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
               type == CAPSULE_SHAPE_PROXYTYPE;
    };
    if (b.children.empty()) {
        shape = b.empty.get();
        // The principal transform leads from the object's frame to the mass frame, which Bullet
        // uses as the body's origin. Object poses are multiplied by it on the way in and by its
        // inverse on the way out.
        b.principal = btTransform(btQuaternion::getIdentity(),
                                  r.hasCenterOfMass_ ? userCentre : btVector3(0, 0, 0));
        // There is no shape to derive an inertia from, so a fixed value per unit of mass stands
        // in; with zero inertia Bullet would not let the body rotate.
        b.unitInertia = btVector3(0.1f, 0.1f, 0.1f);
    } else if (b.children.size() == 1 && !r.hasCenterOfMass_ &&
               primitive(b.children[0]->shape.get())) {
        // One primitive: its own frame is the mass frame, as a bare body.
        ColliderRecord& c = *b.children[0];
        shape = c.shape.get();
        b.principal = c.local;
        c.shape->calculateLocalInertia(1.0f, b.unitInertia);
    } else {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        std::vector<btScalar> masses;
        float totalVolume = 0.0f;
        for (ColliderRecord* c : b.children) totalVolume += c->volume;
        for (ColliderRecord* c : b.children) {
            compound->addChildShape(c->local, c->shape.get());
            // Mass is shared out by volume and adds up to 1, so the inertia below is per unit of
            // mass. Volumes 1 and 3 give shares of 0.25 and 0.75. If the volumes add up to nothing
            // the shares are equal, which avoids a division by zero.
            masses.push_back(totalVolume > 0.0f ? c->volume / totalVolume
                                                : 1.0f / static_cast<float>(b.children.size()));
        }
        btTransform principal;
        btVector3 inertia;
        compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        if (r.hasCenterOfMass_) principal.setOrigin(userCentre);
        // The children were added relative to the object's frame, which the mass computation
        // needs. Now they are moved into the mass frame. The last argument puts off the bounds,
        // which are computed once after the loop.
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, principal.inverse() * b.children[i]->local, false);
        compound->recalculateLocalAabb();
        b.principal = principal;
        b.unitInertia = inertia;
        shape = compound.get();
    }
    b.principalInverse = b.principal.inverse();

    if (b.inWorld) {
        // Frees the contact algorithms and manifolds cached for this body's pairs. They were made
        // for the old shape and its child indices. The pairs themselves stay.
        dynamics_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
            b.body->getBroadphaseHandle(), dispatcher_.get());
    }
    b.body->setCollisionShape(shape);
    // Retired only after the body has been given its new shape.
    if (b.compound) retiredShapes_.push_back(std::move(b.compound));
    b.compound = std::move(compound);

    // The transform is the authority between steps.
    const btTransform pose = PoseOf(*t) * b.principal;
    b.body->setWorldTransform(pose);
    // The interpolation pose is set as well, so that a kinematic body does not read this placement
    // as motion and derive a velocity from it.
    b.body->setInterpolationWorldTransform(pose);
    b.version = t->changeVersion();
    b.shapeDirty = false;
    // After the shape and unit inertia are set, since the mass properties and the swept sphere are
    // computed from them.
    ApplyBodyProperties(b);
    if (b.inWorld) {
        dynamics_->updateSingleAabb(b.body.get());
        b.body->activate(true);
        // Constraint frames are relative to the mass frame, which may have just moved.
        for (JointRecord* j : b.joints) UpdateJointFrames(*j);
    } else {
        InsertBody(b);
    }
    // Triggers of this body keep their place relative to it.
    for (ColliderRecord* c : b.triggers) c->local = ColliderLocalPose(*c, b);
}

// Pushes the component's settings into the Bullet body. It can be repeated at will and does not
// touch the pose or the shape.
void WorldImpl::ApplyBodyProperties(BodyRecord& b) {
    Rigidbody& r = *b.component;
    btRigidBody& body = *b.body;
    const float dt = Time::fixedDeltaTime();
    b.kinematic = r.isKinematic();
    // setMassProps(0) marks a body static; ours never are.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    if (b.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        // The stored inertia is per unit of mass, so a new mass needs no shape rebuild.
        body.setMassProps(r.mass(), b.unitInertia * r.mass());
        // Leaves the state a kinematic phase put the body in. The forced call is needed because
        // Bullet's plain setter refuses to change DISABLE_DEACTIVATION.
        if (body.getActivationState() == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    body.setDamping(DampingFor(r.drag(), dt), DampingFor(r.angularDrag(), dt));
    // Remembered so that PreStep can see that the step length changed and convert the drag again.
    b.dampingStep = dt;
    if (r.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(dynamics_->getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const RigidbodyConstraints c = r.constraints();
    using C = RigidbodyConstraints;
    // A factor of 0 cancels velocity changes from forces and impulses along that world axis, and 1
    // lets them through.
    body.setLinearFactor(btVector3(HasFlag(c, C::FreezePositionX) ? 0.0f : 1.0f,
                                   HasFlag(c, C::FreezePositionY) ? 0.0f : 1.0f,
                                   HasFlag(c, C::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasFlag(c, C::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasFlag(c, C::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasFlag(c, C::FreezeRotationZ) ? 0.0f : 1.0f));
    if (r.collisionDetectionMode() != CollisionDetectionMode::Discrete &&
        body.getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
        // Bullet sweeps a sphere once a step moves the body further than the threshold. With an
        // inner radius of 0.5 the threshold is 0.25 and the sphere's radius 0.4, so the sphere
        // stays inside the shape. Zero for both turns the sweep off.
        const float inner = InnerRadius(*body.getCollisionShape());
        body.setCcdMotionThreshold(inner * 0.5f);
        body.setCcdSweptSphereRadius(inner * 0.8f);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
    // Bullet compares speeds; the threshold is an energy per kg (v^2 / 2).
    const float speed = std::sqrt(2.0f * r.sleepThreshold());
    body.setSleepingThresholds(speed, speed);
    // At a speed of 0 the body can no longer count as slow enough to fall asleep, but one already
    // asleep has to be woken by hand.
    if (speed <= 0.0f && !b.kinematic) body.activate(true);
    b.solverIterations = r.solverIterations_;
    b.maxAngularVelocity = r.maxAngularVelocity();
    b.propsDirty = false;
}

void WorldImpl::InsertBody(BodyRecord& b) {
    if (b.inWorld) return;
    b.layer = b.gameObject->layer();
    dynamics_->addRigidBody(b.body.get(), GroupOf(b.layer),
                            static_cast<int>(layers_.CollisionMask(b.layer)));
    // addRigidBody sets the world's gravity on every body.
    if (!b.component->useGravity()) b.body->setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
    // Joints at this body may have been waiting for it to enter the world. Flush handles joints
    // after bodies, so the mark takes effect in the same pass.
    for (auto& j : joints_) {
        Rigidbody* own = j->component->GetComponent<Rigidbody>();
        if (own == b.component || j->component->connectedBody() == b.component) j->rebuild = true;
    }
}

// Joints leave first because Bullet's constraints refer to the body. The record and the Bullet
// body stay alive, so RebuildBody can insert them again.
void WorldImpl::RemoveBodyFromWorld(BodyRecord& b) {
    for (JointRecord* j : std::vector<JointRecord*>(b.joints)) {
        RemoveJointFromWorld(*j);
        j->rebuild = true;
    }
    if (b.inWorld) dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
    structureDirty_ = true;
}

// Orders bodies so that a parent is written before its descendants; the other way round, writing
// the parent would carry along a child that was already placed. parentBody is set only if the
// direct parent transform has a body. The search compares all bodies with each other, so it runs
// only when the hierarchy or the set of bodies changed.
void WorldImpl::SortBodies() {
    writeOrder_.clear();
    for (auto& b : bodies_) {
        b->depth = DepthOf(b->transform);
        b->parentTransform = b->transform->parent();
        b->parentBody = nullptr;
        for (auto& other : bodies_)
            if (other->transform == b->parentTransform) b->parentBody = other.get();
        writeOrder_.push_back(b.get());
    }
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; });
    orderDirty_ = false;
}

// ---- 6. The step ------------------------------------------------------------------------

void WorldImpl::SyncTransforms() {
    Flush();
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.inWorld) continue;
        const Transform* t = b.transform;
        // Child colliders that code moved: to another body, or relative to this one.
        for (ColliderRecord* c : b.solids) {
            const Transform* ct = c->transform;
            // A collider on the body's own object cannot move relative to it. For others a new
            // version proves little, as it also changes when an ancestor moves, so the relative
            // pose is compared below.
            if (ct == t || ct->changeVersion() == c->version) continue;
            c->version = ct->changeVersion();
            if (FindBodyFor(*c->component) != &b) {
                c->attachDirty = true;
                structureDirty_ = true;
                continue;
            }
            const btTransform local = ColliderLocalPose(*c, b);
            // The tolerance, 1e-5 in distance and angle, absorbs rounding from moving the whole
            // body. The comparison is with the pose the shape was built with, so many tiny moves
            // add up and do trigger a rebuild in the end.
            const bool moved =
                (local.getOrigin() - c->local.getOrigin()).length2() > 1e-10f ||
                local.getRotation().angleShortestPath(c->local.getRotation()) > 1e-5f;
            const bool scaled = !(ct->lossyScale() == c->scale);
            if (scaled) c->geometryDirty = true;
            if (moved || scaled) {
                b.shapeDirty = true;
                structureDirty_ = true;
            }
        }
        if (t->changeVersion() == b.version) continue;
        b.version = t->changeVersion();
        // Scale is baked into the shapes, so both solids and triggers must be built again.
        if (!(t->lossyScale() == b.scale)) {
            for (ColliderRecord* c : b.solids) c->geometryDirty = true;
            for (ColliderRecord* c : b.triggers) c->geometryDirty = true;
            b.shapeDirty = true;
            structureDirty_ = true;
        }
        if (DepthOf(t) != b.depth || t->parent() != b.parentTransform) orderDirty_ = true;
        const btTransform pose = PoseOf(*t) * b.principal;
        // Treated as a teleport: both poses are set, so no velocity results, and the body is woken
        // to react to its new surroundings.
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
        if (b.body->getBroadphaseHandle()) dynamics_->updateSingleAabb(b.body.get());
    }
    // Static colliders and triggers, the ones with a Bullet object of their own. This runs after
    // the bodies because a trigger's pose is taken from its body's pose, which must be current.
    for (auto& cp : colliders_) {
        ColliderRecord& c = *cp;
        if (!c.inWorld) continue;
        const Transform* t = c.transform;
        if (t->changeVersion() == c.version) continue;
        c.version = t->changeVersion();
        if (FindBodyFor(*c.component) != c.body) {
            c.attachDirty = true;
            structureDirty_ = true;
            continue;
        }
        if (!(t->lossyScale() == c.scale)) {
            c.geometryDirty = true;
            structureDirty_ = true;
            // No need to move the object: the coming Flush removes it and inserts a new one at the
            // current pose.
            continue;
        }
        if (c.body && c.body->inWorld) c.local = ColliderLocalPose(c, *c.body);
        c.object->setWorldTransform(ShapeWorldTransform(c));
        dynamics_->updateSingleAabb(c.object.get());
    }
    Flush();
}

// Prepares the bodies for one step, in this order: transforms, layers, requested moves, damping.
// Requested moves come after the transform sync, so they win over a pose set by code in the same
// frame.
void WorldImpl::PreStep(float dt) {
    SyncTransforms();
    // Layers reach the broadphase here; polled only after a layer changed.
    const bool layersChanged = GameObject::layerChanges() != layerChangesSeen_;
    layerChangesSeen_ = GameObject::layerChanges();
    for (auto& bp : bodies_) {
        BodyRecord& b = *bp;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        if (layersChanged) {
            const int layer = b.gameObject->layer();
            if (layer != b.layer) {
                b.layer = layer;
                RefreshProxy(body, layer);
            }
        }
        if (b.movePosition || b.moveRotation) {
            // The targets are for the object, not for its mass centre. The unset half of the pose
            // keeps its current value, and the principal transform is applied afterwards.
            btTransform object = b.ObjectTransform();
            if (b.movePosition) object.setOrigin(b.movePositionTarget);
            if (b.moveRotation) object.setRotation(b.moveRotationTarget);
            const btTransform pose = object * b.principal;
            body.setWorldTransform(pose);
            // A kinematic body keeps its previous pose as the interpolation
            // pose: Bullet makes the velocity that gets it there.
            if (!b.kinematic) body.setInterpolationWorldTransform(pose);
            body.activate(true);
            b.movePosition = b.moveRotation = false;
            // Makes WriteBackPoses write this pose even for a kinematic body, which it would
            // otherwise skip.
            b.poseSet = true;
        }
        if (b.dampingStep != dt) {
            body.setDamping(DampingFor(b.component->drag(), dt),
                            DampingFor(b.component->angularDrag(), dt));
            b.dampingStep = dt;
        }
        // Taken after any move and before the solver changes the velocity.
        b.preStepVelocity = body.getLinearVelocity();
        // Its triggers follow it.
        for (ColliderRecord* c : b.triggers)
            if (c->inWorld) c->object->setWorldTransform(ShapeWorldTransform(*c));
    }
    if (!layersChanged) return;
    for (auto& cp : colliders_) {
        ColliderRecord& c = *cp;
        if (!c.inWorld) continue;
        const int layer = c.gameObject->layer();
        if (layer != c.layer) {
            c.layer = layer;
            RefreshProxy(*c.object, layer);
        }
    }
}

// Runs one simulation step. Zero, negative and NaN steps are refused. Joint breaks are checked
// straight after the simulation, and PostStep comes last, when the poses are final.
void WorldImpl::Step(float dt) {
    if (!(dt > 0.0f)) return;
    PreStep(dt);
    ApplyPendingDrives();
    // Exactly one step of dt: no substeps, no interpolation.
    dynamics_->stepSimulation(dt, 0, dt);
    CheckJointBreaks(dt);
    PostStep();
}

// Copies poses to transforms in parent-first order. Sleeping bodies and kinematic ones without a
// requested move are skipped, so their transforms keep their versions.
void WorldImpl::WriteBackPoses() {
    // Transforms live all over the heap: fetch a few bodies ahead.
    constexpr size_t kAhead = 4;
    const size_t count = writeOrder_.size();
    // A ragdoll's limbs are nested: marking each written limb's subtree at
    // once would visit the lower limbs again and again.
    Transform::WriteBatch batch;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const BodyRecord* ahead = writeOrder_[i + kAhead];
            __builtin_prefetch(ahead->transform);
            __builtin_prefetch(ahead->body.get());
        }
        BodyRecord* b = writeOrder_[i];
        if (!b->inWorld) continue;
        const bool moved = b->poseSet || (!b->kinematic && b->body->isActive());
        b->poseSet = false;
        if (!moved) continue;
        // The pose with the mass frame taken out again, which is what the transform stands for.
        const btTransform object = b->ObjectTransform();
        const BodyRecord* parent = b->parentBody;
        // Physics poses carry no scale, so the shortcut holds only under a parent of scale one.
        // For unrotated limbs at heights 5 and 4 the child's local position is (0, -1, 0).
        if (parent && parent->inWorld && parent->scale == Vector3::one()) {
            // A ragdoll limb under its parent limb: the local pose from the
            // two bodies, without reading the parent's transform.
            const btTransform local = parent->ObjectTransform().inverseTimes(object);
            b->transform->SetLocalPositionAndRotation(FromBt(local.getOrigin()),
                                                      FromBt(local.getRotation()));
        } else {
            WritePose(*b->transform, FromBt(object.getOrigin()), FromBt(object.getRotation()));
        }
    }
}

// Finishes the step: poses are written, then versions are recorded, then contacts are gathered.
// Without the recorded versions the next SyncTransforms would take these writes for moves made by
// code and wake each body again, so nothing that had just moved could settle.
void WorldImpl::PostStep() {
    if (orderDirty_) SortBodies();
    WriteBackPoses();
    // Versions after all writes: a parent's write moves its children too.
    for (BodyRecord* b : writeOrder_) {
        if (!b->inWorld) continue;
        b->version = b->transform->changeVersion();
        for (ColliderRecord* c : b->solids) c->version = c->transform->changeVersion();
        for (ColliderRecord* c : b->triggers) {
            c->version = c->transform->changeVersion();
            c->object->setWorldTransform(ShapeWorldTransform(*c));
        }
    }
    GatherContacts();
}

void WorldImpl::WakeJointBodies(JointRecord& j) {
    if (j.a && j.a->inWorld) j.a->body->activate(true);
    if (j.b && j.b->inWorld) j.b->body->activate(true);
}

Collider* WorldImpl::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    return ColliderOfObject(obj, childIndex);
}

}  // namespace engine::detail
