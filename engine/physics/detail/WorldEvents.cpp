// Contacts and callbacks: after each step the touching pairs are read from
// Bullet's contact manifolds, compared with the previous step's, and the
// enter/stay/exit callbacks are delivered in the PhysicsCallbacks phase.
//
// Pairs:
// - Trigger pairs are per pair of colliders: a body with three colliders
//   inside a trigger is three pairs, each with one enter and one exit. They
//   overlap while any contact point has a distance <= 0.
// - Collision pairs are per pair of owners (a body, or a static collider):
//   one Collision with the contacts of all their colliders. They touch while
//   a contact point is closer than kTouchDistance, or the solver pushed on
//   it (a contact caught before the shapes meet, so the enter carries the
//   closing velocity).
// Every pair's state is kept, but contacts are copied and callbacks built
// only for pairs whose objects have behaviours. Delivery follows the pair
// keys (instance ids), so the order is the same in every run. Each side's
// callbacks go to the behaviours on its collider's object and on its body's
// object. Pairs of a collider that is disabled, deactivated or destroyed are
// dropped without an exit.

#include <algorithm>
#include <exception>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// Resting contacts hover around zero distance; a small band keeps them from
// flickering between exit and enter.
constexpr float kTouchDistance = 0.01f;

enum State { kEnter = 0, kStay = 1, kExit = 2 };

struct Owner {
    int id;
    BodyRecord* body;
    ColliderRecord* staticCollider;
};

Owner OwnerOf(const btCollisionObject* obj) {
    auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
    if (tag->kind == ObjectTag::Kind::Body) {
        auto* b = static_cast<BodyRecord*>(tag);
        return {b->id, b, nullptr};
    }
    auto* c = static_cast<ColliderRecord*>(tag);
    return {c->id, nullptr, c};
}

// Someone hears about this collider's pairs (`kind`: the trigger or the
// collision bit): behaviours on its object or on its body's object.
bool Listens(ColliderRecord* c, uint8_t kind) {
    if (!c) return false;
    if (c->listener.Get(*c->gameObject) & kind) return true;
    return c->body && (c->body->listener.Get(*c->body->gameObject) & kind);
}

// A body hears about its collisions on its own object and on its colliders'.
bool HearsCollisions(const Owner& o) {
    if (!o.body) return Listens(o.staticCollider, kCallsCollisions);
    if (o.body->listener.Get(*o.body->gameObject) & kCallsCollisions) return true;
    for (ColliderRecord* c : o.body->solids)
        if (c->gameObject != o.body->gameObject &&
            (c->listener.Get(*c->gameObject) & kCallsCollisions))
            return true;
    return false;
}

// Still in the world (not disabled or destroyed by an earlier callback).
bool Registered(const Collider* c) {
    return c && c->IsAlive() && ColliderRecord::Of(*c) != nullptr;
}

// Runs a callback, logging what it throws, so that one failing behaviour
// does not keep the others from their callbacks.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception in a physics callback");
    }
}

// An object that receives a side's callbacks, with the cache of what its
// behaviours hear (null: not known, search it).
struct Receiver {
    GameObject* go = nullptr;
    ListenerCache* listener = nullptr;
};

// The objects whose behaviours hear about a collider's pairs: its own and
// its body's (once when they are the same).
void Receivers(const Collider& c, Receiver out[2]) {
    ColliderRecord* r = ColliderRecord::Of(c);
    out[0] = r ? Receiver{r->gameObject, &r->listener} : Receiver{c.gameObject(), nullptr};
    BodyRecord* body = r ? r->body : nullptr;
    out[1] = body && body->gameObject != out[0].go ? Receiver{body->gameObject, &body->listener}
                                                   : Receiver{};
}

// Calls `call` on the live behaviours of the receiver that override the
// `kind` callbacks (on the others it would do nothing).
// `spare` lends its storage for the copy and gets it back.
template <class F>
void ForBehaviours(const Receiver& to, uint8_t kind, std::vector<MonoBehaviour*>& spare, F&& call) {
    GameObject* go = to.go;
    if (!go || !go->IsAlive() || !go->activeInHierarchy()) return;
    // A copy: the callbacks may add or destroy components.
    std::vector<MonoBehaviour*> behaviours;
    behaviours.swap(spare);
    if (to.listener) {
        const std::vector<MonoBehaviour*>& listeners = to.listener->Listeners(*go, kind);
        behaviours.assign(listeners.begin(), listeners.end());
    } else {
        behaviours = go->GetComponents<MonoBehaviour>();
    }
    for (MonoBehaviour* b : behaviours)
        if (b->IsAlive()) Guarded([&] { call(*b); });
    behaviours.clear();
    spare.swap(behaviours);
}

template <class Pair>
bool ByKey(const Pair& x, const Pair& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}
template <class Pair>
bool SameKey(const Pair& x, const Pair& y) {
    return x.idA == y.idA && x.idB == y.idB;
}

// previous := current with states from the comparison; both sorted by key.
template <class Pair>
void MergeStates(std::vector<Pair>& previous, std::vector<Pair>& current, std::vector<Pair>& next) {
    next.clear();
    size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && ByKey(previous[i], current[j]))) {
            Pair gone = std::move(previous[i++]);
            gone.state = kExit;
            next.push_back(std::move(gone));
        } else if (i == previous.size() || ByKey(current[j], previous[i])) {
            next.push_back(std::move(current[j++]));
        } else {
            Pair kept = std::move(current[j++]);
            kept.state = kStay;
            next.push_back(std::move(kept));
            ++i;
        }
    }
    previous.swap(next);
}

}  // namespace

void WorldImpl::GatherContacts() {
    const auto isExit = [](const auto& p) { return p.state == kExit; };
    // Exits of the last step that nobody delivered are over now.
    triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), isExit),
                        triggerPairs_.end());
    collisionPairs_.erase(std::remove_if(collisionPairs_.begin(), collisionPairs_.end(), isExit),
                          collisionPairs_.end());

    std::vector<TriggerPair>& triggers = scratchTriggers_;
    std::vector<CollisionPair>& collisions = scratchCollisions_;
    std::vector<ContactData>& gathered = scratchContacts_;
    triggers.clear();
    collisions.clear();
    gathered.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* objA = manifold->getBody0();
        const btCollisionObject* objB = manifold->getBody1();
        const auto* tagA = static_cast<const ObjectTag*>(objA->getUserPointer());
        const auto* tagB = static_cast<const ObjectTag*>(objB->getUserPointer());
        if (!tagA || !tagB) continue;
        if (tagA->kind == ObjectTag::Kind::Trigger || tagB->kind == ObjectTag::Kind::Trigger) {
            for (int i = 0; i < points; ++i) {
                const btManifoldPoint& pt = manifold->getContactPoint(i);
                if (pt.getDistance() > 0.0f) continue;
                ColliderRecord* a = ColliderRecordOfObject(objA, pt.m_index0);
                ColliderRecord* b = ColliderRecordOfObject(objB, pt.m_index1);
                if (!a || !b || a == b) continue;
                if (a->id > b->id) std::swap(a, b);
                triggers.push_back({a->id, b->id, a->component, b->component,
                                    Listens(a, kCallsTriggers) || Listens(b, kCallsTriggers),
                                    kEnter});
            }
            continue;
        }
        const Owner ownerA = OwnerOf(objA), ownerB = OwnerOf(objB);
        const bool swap = ownerA.id > ownerB.id;
        const Owner& first = swap ? ownerB : ownerA;
        const Owner& second = swap ? ownerA : ownerB;
        CollisionPair* pair = nullptr;
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (pt.getDistance() >= kTouchDistance && pt.getAppliedImpulse() <= 0.0f) continue;
            ColliderRecord* ca =
                ColliderRecordOfObject(swap ? objB : objA, swap ? pt.m_index1 : pt.m_index0);
            ColliderRecord* cb =
                ColliderRecordOfObject(swap ? objA : objB, swap ? pt.m_index0 : pt.m_index1);
            if (!ca || !cb) continue;
            if (!pair) {
                collisions.emplace_back();
                pair = &collisions.back();
                pair->idA = first.id;
                pair->idB = second.id;
                pair->bodyA = first.body ? first.body->component : nullptr;
                pair->bodyB = second.body ? second.body->component : nullptr;
                pair->ownerColliderA =
                    first.staticCollider ? first.staticCollider->component : nullptr;
                pair->ownerColliderB =
                    second.staticCollider ? second.staticCollider->component : nullptr;
                pair->firstA = ca->component;
                pair->firstB = cb->component;
                pair->velocityA = first.body ? first.body->preStepVelocity : btVector3(0, 0, 0);
                pair->velocityB = second.body ? second.body->preStepVelocity : btVector3(0, 0, 0);
                pair->listenedA = HearsCollisions(first);
                pair->listenedB = HearsCollisions(second);
                pair->listened = pair->listenedA || pair->listenedB;
                pair->state = kEnter;
                pair->contactBegin = static_cast<uint32_t>(gathered.size());
                pair->contactCount = 0;
                if (!pair->listened) break;  // its state is all that is needed
            }
            ContactData c;
            c.point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            c.normalOnB = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            c.separation = pt.getDistance();
            c.impulse = pt.getAppliedImpulse();
            c.colliderA = ca->component;
            c.colliderB = cb->component;
            gathered.push_back(c);
            ++pair->contactCount;
        }
    }

    std::stable_sort(triggers.begin(), triggers.end(), ByKey<TriggerPair>);
    triggers.erase(std::unique(triggers.begin(), triggers.end(), SameKey<TriggerPair>),
                   triggers.end());
    std::stable_sort(collisions.begin(), collisions.end(), ByKey<CollisionPair>);
    // One pair may come from several manifolds (compound children).
    // Their contacts are laid out again in the merged order, each pair's in
    // one range.
    std::vector<CollisionPair>& merged = mergedCollisions_;
    std::vector<ContactData>& contacts = nextContacts_;
    merged.clear();
    contacts.clear();
    for (CollisionPair& p : collisions) {
        const auto from = gathered.begin() + p.contactBegin;
        if (!merged.empty() && SameKey(merged.back(), p)) {
            CollisionPair& into = merged.back();
            into.contactCount += p.contactCount;
            into.listened = into.listened || p.listened;
            into.listenedA = into.listenedA || p.listenedA;
            into.listenedB = into.listenedB || p.listenedB;
        } else {
            merged.push_back(p);
            merged.back().contactBegin = static_cast<uint32_t>(contacts.size());
        }
        contacts.insert(contacts.end(), from, from + p.contactCount);
    }
    MergeStates(triggerPairs_, triggers, nextTriggers_);
    MergeStates(collisionPairs_, merged, nextCollisions_);
    // The pairs that ended keep no contacts; every other range is in the new
    // list.
    for (CollisionPair& p : collisionPairs_)
        if (p.state == kExit) p.contactCount = 0;
    contacts_.swap(contacts);
    eventsReady_ = true;
}

void WorldImpl::DropPairsOf(int id) {
    triggerPairs_.erase(
        std::remove_if(triggerPairs_.begin(), triggerPairs_.end(),
                       [&](const TriggerPair& p) { return p.idA == id || p.idB == id; }),
        triggerPairs_.end());
}

void WorldImpl::DropCollisionPairsOf(int ownerId) {
    collisionPairs_.erase(std::remove_if(collisionPairs_.begin(), collisionPairs_.end(),
                                         [&](const CollisionPair& p) {
                                             return p.idA == ownerId || p.idB == ownerId;
                                         }),
                          collisionPairs_.end());
}

void WorldImpl::ScrubCollider(const Collider* c) {
    for (CollisionPair& p : collisionPairs_) {
        if (p.firstA == c) p.firstA = nullptr;
        if (p.firstB == c) p.firstB = nullptr;
        const auto begin = contacts_.begin() + p.contactBegin;
        const auto end = begin + p.contactCount;
        const auto kept = std::remove_if(begin, end, [&](const ContactData& d) {
            return d.colliderA == c || d.colliderB == c;
        });
        p.contactCount = static_cast<uint32_t>(kept - begin);
    }
}

void WorldImpl::DeliverCallbacks() {
    // Joint breaks first: the joint is gone from the step that broke it.
    std::vector<std::pair<Ref<Joint>, float>> breaks;
    for (JointRecord* r : brokenJoints_) breaks.emplace_back(r->component, r->breakValue);
    brokenJoints_.clear();
    for (auto& [ref, value] : breaks) {
        Joint* joint = ref.get();
        if (!joint) continue;
        const float force = value;
        Guarded([&] { joint->OnJointBreak.Invoke(force); });
        if (GameObject* go = joint->gameObject(); go && go->IsAlive()) {
            for (MonoBehaviour* b : go->GetComponents<MonoBehaviour>())
                if (b->IsAlive()) Guarded([&] { b->OnJointBreak(force); });
        }
        if (ref.get()) Object::Destroy(joint);
    }

    if (!eventsReady_) return;
    eventsReady_ = false;

    // Copies of the heard pairs: callbacks may enable, disable or destroy
    // colliders, which edits the pair lists.
    std::vector<HeardTrigger> triggers;
    triggers.swap(spareTriggers_);
    for (const TriggerPair& p : triggerPairs_)
        if (p.listened) triggers.push_back({p.a, p.b, p.state});
    // The heard pairs' records are kept from step to step (only the first
    // `heard` are this step's), so their contact lists keep their storage.
    std::vector<HeardCollision> collisions;
    collisions.swap(spareCollisions_);
    size_t heard = 0;
    for (const CollisionPair& p : collisionPairs_) {
        if (!p.listened) continue;
        Collider* side[2] = {p.ownerColliderA ? p.ownerColliderA : p.firstA,
                             p.ownerColliderB ? p.ownerColliderB : p.firstB};
        if (!Registered(side[0]) || !Registered(side[1])) continue;
        if (heard == collisions.size()) collisions.emplace_back();
        HeardCollision& h = collisions[heard++];
        h.state = p.state;
        Rigidbody* bodies[2] = {p.bodyA, p.bodyB};
        h.hears[0] = p.listenedA;
        h.hears[1] = p.listenedB;
        for (int s = 0; s < 2; ++s) {
            h.collider[s] = side[s];
            h.body[s] = bodies[s];
        }
        const std::span<const ContactData> contacts(contacts_.data() + p.contactBegin,
                                                    p.contactCount);
        for (int s = 0; s < 2; ++s) {
            if (!h.hears[s]) continue;
            const int other = 1 - s;
            const btVector3 self = s == 0 ? p.velocityA : p.velocityB;
            const btVector3 theirs = s == 0 ? p.velocityB : p.velocityA;
            Collision& view = h.view[s];
            view.Refill(side[other], bodies[other], FromBt(theirs - self));
            btVector3 total(0, 0, 0);
            for (const ContactData& c : contacts) {
                const btVector3 normal = s == 0 ? c.normalOnB : -c.normalOnB;
                const btVector3 impulse = normal * c.impulse;
                total += impulse;
                view.contacts_.emplace_back(FromBt(c.point), FromBt(normal), c.separation,
                                            FromBt(impulse), s == 0 ? c.colliderA : c.colliderB,
                                            s == 0 ? c.colliderB : c.colliderA);
            }
            view.impulse_ = FromBt(total);
        }
    }

    for (const HeardTrigger& p : triggers) {
        for (int s = 0; s < 2; ++s) {
            Collider* self = (s == 0 ? p.a : p.b).get();
            Collider* other = (s == 0 ? p.b : p.a).get();
            if (!Registered(self) || !Registered(other) || !self->enabled() || !other->enabled())
                continue;
            Receiver receivers[2];
            Receivers(*self, receivers);
            for (const Receiver& to : receivers) {
                ForBehaviours(to, kCallsTriggers, spareBehaviours_, [&](MonoBehaviour& mb) {
                    Collider* them = (s == 0 ? p.b : p.a).get();
                    if (!them) return;
                    if (p.state == kEnter)
                        mb.OnTriggerEnter(*them);
                    else if (p.state == kStay)
                        mb.OnTriggerStay(*them);
                    else
                        mb.OnTriggerExit(*them);
                });
            }
        }
    }

    for (size_t i = 0; i < heard; ++i) {
        const HeardCollision& h = collisions[i];
        for (int s = 0; s < 2; ++s) {
            if (!h.hears[s]) continue;
            Collider* self = h.collider[s].get();
            if (!Registered(self) || !h.collider[1 - s].get()) continue;
            // The receiving side: its body's object (or the static collider's)
            // and the object of its first contact's collider.
            ColliderRecord* own = ColliderRecord::Of(*self);  // registered: not null
            Receiver receivers[2];
            if (Rigidbody* body = h.body[s].get()) {
                receivers[0] = {body->gameObject(),
                                body->record_ ? &body->record_->listener : nullptr};
                if (self->gameObject() != receivers[0].go)
                    receivers[1] = {self->gameObject(), &own->listener};
            } else {
                receivers[0] = {self->gameObject(), &own->listener};
            }
            const Collision& collision = h.view[s];
            for (const Receiver& to : receivers) {
                ForBehaviours(to, kCallsCollisions, spareBehaviours_, [&](MonoBehaviour& mb) {
                    if (h.state == kEnter)
                        mb.OnCollisionEnter(collision);
                    else if (h.state == kStay)
                        mb.OnCollisionStay(collision);
                    else
                        mb.OnCollisionExit(collision);
                });
            }
        }
    }

    triggers.clear();
    spareTriggers_.swap(triggers);
    // A nested call's own list, if any, gives way to the longer one.
    if (collisions.size() > spareCollisions_.size()) spareCollisions_.swap(collisions);

    const auto isExit = [](const auto& p) { return p.state == kExit; };
    triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), isExit),
                        triggerPairs_.end());
    collisionPairs_.erase(std::remove_if(collisionPairs_.begin(), collisionPairs_.end(), isExit),
                          collisionPairs_.end());
}

}  // namespace engine::detail
