#pragma once
// The physics world behind PhysicsWorld: the Bullet world, the records that
// tie components to Bullet objects, and the work of one step. Private to
// engine/physics.
//
// Sections: 1. records, 2. the world (entry points for the components, the
// step, contacts and callbacks, joints, queries), 3. its state.
//
// Bullet objects:
//   a Rigidbody       one btRigidBody; its solid colliders are its shape (the
//                     collider's shape when it has one primitive collider,
//                     else a compound in its principal frame)
//   a static collider one static btCollisionObject
//   a trigger         one btCollisionObject without contact response; a
//                     trigger of a body follows the body each step
// Structural changes (components enabled or disabled, shapes, bodies
// switching kinematic) are applied by Flush at the start of the next step or
// query, so that the enable order of a prefab's components does not matter.
// Layer changes reach the broadphase at the next step; queries test each
// collider's current layer themselves.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/DriveConstraint.h"
#include "engine/physics/detail/JointSolver.h"
#include "engine/physics/detail/ObjectTag.h"
#include "engine/physics/detail/SeparatedConvexAlgorithm.h"

namespace engine {
class Collider;
class GameObject;
class Joint;
class MonoBehaviour;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodyRecord;
struct JointRecord;

// ---- 1. Records ---------------------------------------------------------------

/// Which physics callbacks the behaviours on an object override (the
/// detail::kCallsTriggers and kCallsCollisions bits), rechecked only when its
/// components change (most contact pairs, limbs on a floor, have no one
/// listening and skip the callback work), with the behaviours that override
/// each kind, in component order (callbacks go to those only).
struct ListenerCache {
    uint64_t seen = static_cast<uint64_t>(-1);
    uint8_t hears = 0;
    std::vector<MonoBehaviour*> triggerListeners;
    std::vector<MonoBehaviour*> collisionListeners;
    uint8_t Get(const GameObject& go);
    /// The behaviours on `go` that override the `kind` callbacks.
    const std::vector<MonoBehaviour*>& Listeners(const GameObject& go, uint8_t kind);
};

struct ColliderRecord : ObjectTag {
    explicit ColliderRecord(Collider& c);
    /// The record of an enabled collider, else null.
    static ColliderRecord* Of(const Collider& c);

    Collider* component;
    Transform* transform;  // the component's, fixed for its life
    GameObject* gameObject;
    int id;                                   // the component's instance id: sort and pair key
    BodyRecord* body = nullptr;               // the body it moves with (solid or trigger)
    int child = -1;                           // index in body->solids
    bool trigger = false;                     // as built
    std::unique_ptr<btCollisionShape> shape;  // scaled, centred on the shape frame
    float volume = 0.0f;
    btTransform local = btTransform::getIdentity();  // shape frame in the body object's frame
    std::unique_ptr<btCollisionObject> object;       // static colliders and triggers
    bool inWorld = false;
    uint64_t version = 0;  // transform version last seen
    Vector3 scale;         // lossy scale the shape was built with
    Vector3 center;        // local shape centre (unscaled), as built
    int layer = 0;
    bool attachDirty = true;
    bool geometryDirty = true;
    ListenerCache listener;
    /// The ids of the colliders it ignores, sorted (WorldImpl::ignores_);
    /// null when none.
    const std::vector<int>* ignoring = nullptr;
};

struct BodyRecord : ObjectTag {
    explicit BodyRecord(Rigidbody& r);

    Rigidbody* component;
    Transform* transform;
    GameObject* gameObject;
    int id;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderRecord*> solids;    // attached solid colliders
    std::vector<ColliderRecord*> children;  // the solids with a shape, by shape child index
    std::vector<ColliderRecord*> triggers;
    std::vector<JointRecord*> joints;                    // either side
    btTransform principal = btTransform::getIdentity();  // mass frame in the object's frame
    btTransform principalInverse = btTransform::getIdentity();
    btVector3 unitInertia = btVector3(0.1f, 0.1f, 0.1f);  // principal inertia per kg
    bool inWorld = false;
    bool kinematic = false;  // as built
    bool shapeDirty = true;
    bool propsDirty = true;
    uint64_t version = 0;
    Vector3 scale = Vector3::one();
    int layer = 0;
    int depth = 0;
    const Transform* parentTransform = nullptr;  // as last sorted
    BodyRecord* parentBody = nullptr;            // the body on the parent transform, if any
    btVector3 preStepVelocity = btVector3(0, 0, 0);
    bool poseSet = false;  // moved by code through the body: write the transform back
    bool movePosition = false;
    bool moveRotation = false;
    btVector3 movePositionTarget;
    btQuaternion moveRotationTarget;
    float dampingStep = 0.0f;  // step length the damping was converted for
    ListenerCache listener;

    /// The object's pose from the body's mass frame.
    btTransform ObjectTransform() const { return body->getWorldTransform() * principalInverse; }
};

struct JointRecord {
    explicit JointRecord(Joint& j);

    Joint* component;
    int id;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;  // null: the world
    Ref<Rigidbody> connectedAtCapture;
    // Captured when the joint is made: frame rotation in A's object frame
    // and in B's (in the world without B); anchors as the component has them.
    bool captured = false;
    Quaternion rotationInA;
    Quaternion rotationInB;
    Vector3 scaleA = Vector3::one();
    Vector3 scaleB = Vector3::one();
    std::unique_ptr<btGeneric6DofSpring2Constraint> limits;
    std::unique_ptr<DriveConstraint> drive;
    WarmStartRows limitRows;
    WarmStartRows driveRows;
    btJointFeedback limitFeedback;
    btJointFeedback driveFeedback;
    bool inWorld = false;
    bool rebuild = true;
    bool limitsDirty = true;
    bool drivesPending = false;  // in WorldImpl::pendingDrives_
    bool breakPending = false;
    float breakValue = 0.0f;
    bool wantsFeedback = false;
};

// ---- 2. The world ---------------------------------------------------------------

class WorldImpl {
public:
    explicit WorldImpl(Engine& engine);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Settings.
    PhysicsLayers& layers() { return layers_; }
    void LayersChanged();
    btVector3 gravity() const { return dynamics_->getGravity(); }
    void SetGravity(const btVector3& g);
    int defaultSolverIterations() const { return dynamics_->getSolverInfo().m_numIterations; }
    void SetDefaultSolverIterations(int n) { dynamics_->getSolverInfo().m_numIterations = n; }
    bool queriesHitTriggers = true;
    float bounceThreshold() const {
        return dynamics_->getSolverInfo().m_restitutionVelocityThreshold;
    }
    void SetBounceThreshold(float v) {
        dynamics_->getSolverInfo().m_restitutionVelocityThreshold = v;
    }

    // Entry points for the components.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderGeometryChanged(Collider& c);
    void ColliderModeChanged(Collider& c);
    void AddBody(Rigidbody& r);
    void RemoveBody(Rigidbody& r);
    void BodyPropertiesChanged(Rigidbody& r);
    void BodyShapeChanged(Rigidbody& r);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void JointFrameChanged(Joint& j);
    /// Moves the attachment points only: rest rotation and solver state stay.
    void JointAnchorChanged(Joint& j);
    void JointLimitsChanged(Joint& j);
    void JointDrivesChanged(Joint& j);
    /// Per-pair ignores, by collider instance id (Physics::IgnoreCollision).
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool Ignored(int idA, int idB) const;
    /// A destroyed collider's ignores go with it.
    void ForgetIgnores(int id);

    /// Applies pending structural changes; cheap when there are none.
    void Flush();
    /// Transforms moved by code reach their bodies and colliders.
    void SyncTransforms();
    /// One simulation step of `dt` seconds.
    void Step(float dt);
    /// Trigger, collision and joint-break callbacks of the last step.
    void DeliverCallbacks();

    // Queries (WorldQueries.cpp). Masks are layer bit masks.
    bool Raycast(const btVector3& from, const btVector3& dir, float maxDistance, int mask,
                 bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const btVector3& from, const btVector3& dir,
                                       float maxDistance, int mask, bool hitTriggers);
    bool RaycastCollider(const Collider& c, const btVector3& from, const btVector3& dir,
                         float maxDistance, RaycastHit& hit);
    bool SphereCast(const btVector3& from, float radius, const btVector3& dir, float maxDistance,
                    int mask, bool hitTriggers, RaycastHit* hit);
    std::vector<RaycastHit> SphereCastAll(const btVector3& from, float radius, const btVector3& dir,
                                          float maxDistance, int mask, bool hitTriggers);
    std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose, int mask,
                                   bool hitTriggers, bool firstOnly);
    bool ComputePenetration(const Collider& a, const btTransform& poseA, const Collider& b,
                            const btTransform& poseB, btVector3& direction, float& distance);

    // For the components (Rigidbody, Collider, Joint).
    Collider* ColliderOf(const btCollisionObject* obj, int childIndex) const;
    btTransform ShapeWorldTransform(const ColliderRecord& c) const;
    void WakeJointBodies(JointRecord& j);
    /// Joint force readings from the next step on (breakable joints, currentForce).
    void EnableFeedback(JointRecord& j);
    static float DampingFor(float drag, float dt);
    /// Bullet's contact manifolds and broadphase pairs (benchmark checks).
    int manifoldCount() const { return dispatcher_->getNumManifolds(); }
    int pairCount() const {
        return broadphase_->getOverlappingPairCache()->getNumOverlappingPairs();
    }

private:
    // Structure (WorldImpl.cpp).
    void ResolveAttachment(ColliderRecord& c);
    void DetachCollider(ColliderRecord& c);
    void AttachCollider(ColliderRecord& c, BodyRecord* body);
    void BuildColliderShape(ColliderRecord& c);
    void InsertColliderObject(ColliderRecord& c);
    void RemoveColliderObject(ColliderRecord& c);
    void RebuildBody(BodyRecord& b);
    void ApplyBodyProperties(BodyRecord& b);
    void InsertBody(BodyRecord& b);
    void RemoveBodyFromWorld(BodyRecord& b);
    void RefreshProxy(btCollisionObject& obj, int layer);
    /// Removes the broadphase pairs that ObjectsIgnore now drops.
    void DropIgnoredPairs();
    /// True when every collider of one object ignores every collider of the
    /// other (the pair filter's per-pair test).
    static bool ObjectsIgnore(const btCollisionObject* a, const btCollisionObject* b);
    void MarkSubtreeColliders(Rigidbody& r);
    BodyRecord* FindBodyFor(const Collider& c) const;
    btTransform ColliderLocalPose(const ColliderRecord& c, const BodyRecord& b) const;
    void SortBodies();
    void PreStep(float dt);
    /// Bodies that moved write their poses to their transforms, parents first.
    void WriteBackPoses();
    void PostStep();

    // Joints (WorldJoints.cpp).
    void CaptureJoint(JointRecord& j);
    /// The connected anchor where the anchor is now (auto-configured joints).
    void PlaceConnectedAnchor(Joint& j);
    bool BuildJoint(JointRecord& j);
    void RemoveJointFromWorld(JointRecord& j);
    void UpdateJointFrames(JointRecord& j);
    void ApplyJointLimits(JointRecord& j);
    void ApplyJointDrives(JointRecord& j);
    /// Drive changes since the last step reach the constraints, once each.
    void ApplyPendingDrives();
    void CheckJointBreaks(float dt);
    void FlushJoints();

    // Contacts (WorldEvents.cpp).
    void GatherContacts();
    void DropPairsOf(int id);
    void DropCollisionPairsOf(int ownerId);
    void ScrubCollider(const Collider* c);

    friend struct PairFilter;

public:
    // Pair states of the callbacks; public for WorldEvents.cpp helpers.
    // Raw pointers: the pairs of a collider or body are dropped (or scrubbed)
    // the moment it leaves the world.
    struct ContactData {
        btVector3 point, normalOnB;  // normal from B towards A
        float separation;
        float impulse;
        Collider* colliderA;
        Collider* colliderB;
    };
    struct TriggerPair {
        int idA, idB;  // collider ids, idA < idB
        Collider* a;
        Collider* b;
        bool listened;
        int state;  // 0 enter, 1 stay, 2 exit
    };
    struct CollisionPair {
        int idA, idB;  // owner ids (body or static collider), idA < idB
        Rigidbody* bodyA;
        Rigidbody* bodyB;
        Collider* ownerColliderA;  // static owners
        Collider* ownerColliderB;
        Collider* firstA;  // the colliders of the first contact, kept for the exit
        Collider* firstB;
        btVector3 velocityA, velocityB;
        std::vector<ContactData> contacts;  // only when someone listens
        bool listened;
        int state;
    };

    // The pairs DeliverCallbacks calls for, copied before the calls (which
    // may edit the pair lists); references keep destroyed objects from
    // being called.
    struct HeardTrigger {
        Ref<Collider> a, b;
        int state;
    };
    struct HeardCollision {
        Ref<Collider> collider[2];
        Ref<Rigidbody> body[2];
        Collision view[2];
        int state;
    };

private:
    // ---- 3. State --------------------------------------------------------------
    Engine& engine_;
    std::vector<PhaseHookHandle> hooks_;
    PhysicsLayers layers_;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<SeparatedConvexAlgorithm::CreateFunc> separatedConvex_;  // outlives the dispatcher
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<JointSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    // Registration order, which every loop follows (deterministic).
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<BodyRecord*> writeOrder_;  // parents before children
    bool structureDirty_ = true;
    bool orderDirty_ = true;
    uint64_t layerChangesSeen_ = 0;  // GameObject::layerChanges() at the last poll

    // Collider id -> the sorted ids it ignores; the records point at the
    // lists (nodes do not move), so the pair filter does no look-up.
    std::unordered_map<int, std::vector<int>> ignores_;
    bool ignoresDirty_ = false;  // pairs kept before an ignore applied: Flush drops them

    std::vector<TriggerPair> triggerPairs_;      // sorted by (idA, idB)
    std::vector<CollisionPair> collisionPairs_;  // sorted by (idA, idB)
    // Reused each step.
    std::vector<TriggerPair> scratchTriggers_, nextTriggers_;
    std::vector<CollisionPair> scratchCollisions_, mergedCollisions_, nextCollisions_;
    std::vector<JointRecord*> brokenJoints_;
    std::vector<JointRecord*> pendingDrives_;  // drive settings changed since the last step
    std::vector<Ref<Joint>> brokenToDeliver_;
    std::vector<float> brokenForces_;
    bool eventsReady_ = false;
    // Spare buffers of DeliverCallbacks, taken while it runs (a nested call
    // finds them empty and makes its own).
    std::vector<HeardTrigger> spareTriggers_;
    std::vector<HeardCollision> spareCollisions_;
    std::vector<MonoBehaviour*> spareBehaviours_;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;  // freed at the end of Flush
};

/// The collider behind a Bullet object (and compound child index), or null.
Collider* ColliderOfObject(const btCollisionObject* obj, int childIndex);
ColliderRecord* ColliderRecordOfObject(const btCollisionObject* obj, int childIndex);

/// The world of the running engine, or null (with no error).
WorldImpl* CurrentWorld();
/// As CurrentWorld(), made on first use; null (with an error naming `what`)
/// when no engine runs.
WorldImpl* RequireWorld(const char* what);

}  // namespace engine::detail
