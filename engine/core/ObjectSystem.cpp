/*
 * Runs the life cycle of the scene objects from the engine's per-frame hooks. Creation, component
 * adds, activation, moves and scene loads change flags first and then call Reconcile, which fires
 * whichever of Awake, OnEnable and OnDisable is due and queues Start for the next update hook.
 * Destruction runs the callbacks, marks the shared life record dead and parks the memory in
 * graveyard_, which the Cleanup hook empties after purging the lists of raw pointers. Callbacks
 * can re-enter these methods, so loops that run them work on copies or indexes and check again
 * that their objects are alive.
 */
#include "engine/core/ObjectSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Tolerance for delayed destroys that fall due on a frame boundary.
constexpr double kTimeEpsilon = 1e-4;

// Runs one callback and logs what it throws, so that the pass around it goes on with the next
// object. Callers set their state flags before the call, so a callback that throws still counts as
// made.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception in a scene callback");
    }
}

// Appends the object and its descendants, parents before children. Callers take this list up front
// because callbacks and moves may change the hierarchy while they work through it.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (int i = 0; i < root.transform()->childCount(); ++i)
        CollectSubtree(*root.transform()->GetChild(i)->gameObject(), out);
}

// A snapshot, because a callback may add or remove components and so reallocate the real list. The
// pointers stay valid: a removed component waits in graveyard_ until Cleanup.
std::vector<Component*> ComponentsOf(const GameObject& go) {
    std::vector<Component*> out;
    out.reserve(go.componentCount());
    for (size_t i = 0; i < go.componentCount(); ++i) out.push_back(go.GetComponentAtIndex(i));
    return out;
}

}  // namespace

// ---- construction -----------------------------------------------------------

ObjectSystem::ObjectSystem(Engine& engine) : engine_(engine) {
    RegisterEngineComponents();  // idempotent; scene files need the engine types' names
    // Neither holder goes into scenes_, so object queries and scene unloads pass them by.
    assets_ = MakeScene("Prefab assets", static_cast<int>(detail::SceneKind::Assets));
    staging_ = MakeScene("Staging", static_cast<int>(detail::SceneKind::Staging));
    // Game objects made before any scene file loads go to an empty scene, as
    // they would in a freshly started game.
    auto initial = MakeScene("Untitled", static_cast<int>(detail::SceneKind::Loaded));
    initial->loaded = true;
    scenes_.push_back(initial);
    active_ = initial;

    using P = EnginePhase;
    // RunStarts comes first because Dispatch skips behaviours that have not started. Both update
    // hooks do this, so whichever comes first after an enable serves the queue.
    hooks_.push_back(engine.AddHook(P::FixedUpdate, [this] {
        RunStarts();
        Dispatch(fixedUpdaters_, &MonoBehaviour::FixedUpdate);
    }));
    // After the physics callbacks and fixed-step tweens of the step.
    hooks_.push_back(engine.AddHook(
        P::PhysicsCallbacks, [this] { coroutines_.Resume(CoroutineScheduler::Pass::Fixed); },
        1000));
    hooks_.push_back(engine.AddHook(P::Update, [this] {
        RunStarts();
        Dispatch(updaters_, &MonoBehaviour::Update);
    }));
    hooks_.push_back(engine.AddHook(
        P::Coroutines, [this] { coroutines_.Resume(CoroutineScheduler::Pass::Frame); }));
    hooks_.push_back(engine.AddHook(
        P::LateUpdate, [this] { Dispatch(lateUpdaters_, &MonoBehaviour::LateUpdate); }));
    hooks_.push_back(engine.AddHook(
        P::EndOfFrame, [this] { coroutines_.Resume(CoroutineScheduler::Pass::EndOfFrame); }));
    hooks_.push_back(engine.AddHook(P::Cleanup, [this] { RunCleanup(); }));
}

ObjectSystem::~ObjectSystem() {
    // The hooks capture this, so they have to go before any member does.
    for (auto h : hooks_) engine_.RemoveHook(h);
    // No callbacks at teardown: other services may already be gone. Coroutine
    // frames go first, while the objects their locals may name still exist.
    coroutines_.Clear();
    // These lists hold raw pointers and are emptied before the objects they point to are freed.
    startQueue_.clear();
    behaviours_.clear();
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    pendingDestroys_.clear();
    auto free = [](detail::SceneData* s) {
        if (!s) return;
        // The roots are raw pointers to Transforms owned through objects, so they are dropped
        // first.
        s->roots.clear();
        while (!s->objects.empty()) s->objects.pop_back();
        s->loaded = false;
    };
    for (auto& s : scenes_) free(s.get());
    free(persistent_.get());
    free(staging_.get());
    free(assets_.get());
    graveyard_.clear();
}

// Finds the running engine's system and creates it on first use. During shutdown an existing
// system is still returned, but a new one is not started.
ObjectSystem* ObjectSystem::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (auto* existing = engine->FindService<ObjectSystem>()) return existing;
    if (engine->shuttingDown()) return nullptr;
    return &engine->Service<ObjectSystem>();
}

ObjectSystem* ObjectSystem::Require(const char* what) {
    ObjectSystem* system = Current();
    if (!system) Debug::LogError(std::string(what) + " needs a running engine");
    return system;
}

// Builds a scene record without registering it: it stays out of scenes_ until the caller puts it
// there. Handles come from a counter that goes up by one for each scene.
std::shared_ptr<detail::SceneData> ObjectSystem::MakeScene(std::string name, int kind) {
    auto s = std::make_shared<detail::SceneData>();
    s->handle = ++lastSceneHandle_;
    s->name = std::move(name);
    s->kind = static_cast<detail::SceneKind>(kind);
    return s;
}

detail::SceneData& ObjectSystem::persistent() {
    if (!persistent_) {
        // Made on first use and marked loaded at once, because MoveGameObjectToScene refuses a
        // target that is not.
        persistent_ =
            MakeScene("DontDestroyOnLoad", static_cast<int>(detail::SceneKind::Persistent));
        persistent_->loaded = true;
    }
    return *persistent_;
}

// The pointer is compared and not dereferenced, so it may name a scene that is gone. Staging, the
// asset holder and unloaded scenes match nothing here and give an invalid Scene.
Scene ObjectSystem::SceneOf(const detail::SceneData* data) const {
    for (const auto& s : scenes_)
        if (s.get() == data) return Scene(s);
    if (persistent_ && persistent_.get() == data) return Scene(persistent_);
    return {};
}

// ---- objects and components -------------------------------------------------

GameObject* ObjectSystem::CreateGameObject(std::string name, detail::SceneData* scene) {
    // With no active scene, as after the last one was unloaded, the object goes to staging, where
    // it gets no callbacks.
    if (!scene) scene = active_ ? active_.get() : staging_.get();
    auto go = std::make_unique<GameObject>(GameObject::Key{});
    go->SetName(std::move(name));
    AssignId(*go);
    go->scene_ = scene;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go.get();
    AssignId(*transform);
    go->transform_ = transform.get();
    // Added by hand before anything else can be attached, which gives the Transform index 0.
    // Component loops that start at 1 rely on that.
    go->components_.push_back(std::move(transform));
    ++go->componentChanges_;
    GameObject* raw = go.get();
    // The scene takes ownership here. The raw pointer stays good because later moves between
    // scenes hand over the unique_ptr and leave the object at its address.
    scene->objects.push_back(std::move(go));
    scene->roots.push_back(raw->transform_);
    raw->activeInHierarchy_ = scene->live();
    Reconcile(*raw->transform_);
    return raw;
}

bool ObjectSystem::AttachComponent(GameObject& go, std::unique_ptr<Component> component,
                                   uint8_t frameCallbacks) {
    if (!go.IsAlive() || go.destroying_) {
        Debug::LogError("Cannot add a component to \"" + go.name() + "\": it is being destroyed");
        return false;
    }
    Component* raw = component.get();
    // Owner and id are set before Reconcile below, since Awake may already ask for them.
    raw->gameObject_ = &go;
    AssignId(*raw);
    go.components_.push_back(std::move(component));
    ++go.componentChanges_;
    // Every behaviour joins behaviours_, but the per-frame lists take just those whose bits are
    // set. A class that overrides Update alone lands in behaviours_ and updaters_ and costs the
    // other two passes nothing.
    if (auto* mb = dynamic_cast<MonoBehaviour*>(raw)) {
        mb->frameCallbacks_ = frameCallbacks;
        behaviours_.push_back(mb);
        if (frameCallbacks & detail::kCallsFixedUpdate) fixedUpdaters_.push_back(mb);
        if (frameCallbacks & detail::kCallsUpdate) updaters_.push_back(mb);
        if (frameCallbacks & detail::kCallsLateUpdate) lateUpdaters_.push_back(mb);
    }
    // Comes last because Awake and OnEnable may run here and may even destroy the new component.
    // The result is still true then, and the caller's pointer lasts until Cleanup.
    Reconcile(*raw);
    return true;
}

void ObjectSystem::Unregister(MonoBehaviour&) {
    // Dead entries are skipped by the passes and dropped in Cleanup, before
    // their memory goes.
    listsDirty_ = true;
}

std::vector<MonoBehaviour*> ObjectSystem::Behaviours() const {
    std::vector<MonoBehaviour*> out;
    for (MonoBehaviour* b : behaviours_)
        if (b->IsAlive()) out.push_back(b);
    return out;
}

// ---- life cycle -------------------------------------------------------------

void ObjectSystem::Reconcile(Component& c) {
    // Compares the state a component should have with what it was last told, and fires the
    // difference. If an enabled, awoken component's object is deactivated, want is false while
    // enableCalled_ is true, so OnDisable runs; a second call finds both false and does nothing.
    // This makes it fit to call after any change of flags.
    if (!c.IsAlive() || !c.gameObject_) return;
    GameObject& go = *c.gameObject_;
    const bool dying = c.destroying_ || go.destroying_;
    if (!c.awoken_ && go.activeInHierarchy_ && !dying) {
        // Set before the call, so that an Awake which leads back here does not run twice.
        c.awoken_ = true;
        Guarded([&] { c.OnComponentAwake(); });
        if (!c.IsAlive()) return;
    }
    // Worked out afresh and not from dying above, because Awake may have disabled the component,
    // deactivated its object or begun its destruction.
    const bool want = c.awoken_ && go.activeInHierarchy_ && c.LifecycleEnabled() &&
                      !c.destroying_ && !go.destroying_;
    if (want && !c.enableCalled_) {
        c.enableCalled_ = true;
        Guarded([&] { c.OnComponentEnable(); });
        auto* mb = dynamic_cast<MonoBehaviour*>(&c);
        // OnEnable may have switched the component off again, in which case a nested call has
        // cleared enableCalled_ and no Start is queued. queuedForStart_ prevents a second entry
        // when a behaviour is turned off and on before its Start.
        if (mb && mb->IsAlive() && mb->enableCalled_ && !mb->started_ && !mb->queuedForStart_) {
            mb->queuedForStart_ = true;
            startQueue_.push_back(mb);
        }
    } else if (!want && c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded([&] { c.OnComponentDisable(); });
    }
}

void ObjectSystem::Refresh(Component& component) {
    Reconcile(component);
}

// Recomputes activeInHierarchy_ downwards and lists the objects whose value changed, parents
// first. It runs no callbacks, so the whole branch is consistent before the first one looks at it.
// A child with activeSelf_ false under a parent being switched on computes false, equals its old
// value and ends the descent there.
void ObjectSystem::UpdateActiveFlags(GameObject& go, bool parentActive,
                                     std::vector<GameObject*>& flipped) {
    const bool now = parentActive && go.activeSelf_;
    // Flags below an unchanged one are already consistent.
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    flipped.push_back(&go);
    for (Transform* child : go.transform_->children_)
        UpdateActiveFlags(*child->gameObject_, now, flipped);
}

void ObjectSystem::RefreshActive(GameObject& root) {
    const Transform* parent = root.transform_->parent_;
    // A root has no parent to ask, so its scene decides: under a scene that is not live, the whole
    // hierarchy stays inactive.
    const bool parentActive =
        parent ? parent->gameObject_->activeInHierarchy_ : (root.scene_ && root.scene_->live());
    std::vector<GameObject*> flipped;
    UpdateActiveFlags(root, parentActive, flipped);
    // The callbacks may change the hierarchy; each one re-checks the state.
    for (GameObject* go : flipped) {
        if (!go->IsAlive()) continue;
        for (Component* c : ComponentsOf(*go)) Reconcile(*c);
    }
    // Done after all the callbacks, and just for objects still inactive, so one that a callback
    // switched on again keeps its coroutines. Disabling a single behaviour does not come through
    // here.
    for (GameObject* go : flipped)
        if (go->IsAlive() && !go->activeInHierarchy_) StopCoroutinesOf(*go);
}

void ObjectSystem::SetActive(GameObject& go, bool value) {
    if (!go.IsAlive() || go.activeSelf_ == value) return;
    // Under an inactive parent this flag is all that changes. The computed flag stays false, so no
    // callback runs until the parent becomes active.
    go.activeSelf_ = value;
    RefreshActive(go);
}

void ObjectSystem::StopCoroutinesOf(GameObject& go) {
    for (const auto& c : go.components_)
        if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) coroutines_.StopAll(mb);
}

// Gives each queued behaviour its Start once, provided it is still enabled. The loop goes by index
// and reads the size each turn, because a Start may append to the queue and reallocate it.
void ObjectSystem::RunStarts() {
    // Behaviours made by a Start get theirs in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        MonoBehaviour* b = startQueue_[i];
        if (!b->IsAlive()) continue;
        // Cleared even if Start is skipped below. A behaviour disabled while it waited leaves the
        // queue here, and Reconcile can queue it again at its next enable.
        b->queuedForStart_ = false;
        if (b->started_ || !b->enableCalled_) continue;
        b->started_ = true;
        Guarded([&] { b->Start(); });
    }
    startQueue_.clear();
}

void ObjectSystem::Dispatch(std::vector<MonoBehaviour*>& list, void (MonoBehaviour::*callback)()) {
    // Behaviours added during the pass have not started and are skipped.
    const size_t count = list.size();
    // Indexing survives a reallocation when a callback adds a behaviour. Entries of destroyed
    // behaviours stay in the list until Cleanup, so positions do not shift during the pass and
    // count stays in range.
    for (size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = list[i];
        if (!b->IsAlive() || !b->started_ || !b->enableCalled_) continue;
        Guarded([&] { (b->*callback)(); });
    }
}

// ---- hierarchy --------------------------------------------------------------

void ObjectSystem::MoveSubtree(GameObject& root, detail::SceneData& to) {
    // Hands each object's owning pointer from its old scene to the new one. The scenes' roots
    // lists are not touched here: callers run DetachRaw before this, while scene_ still names the
    // old scene, and AttachRaw after it, when it names the new one.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        detail::SceneData* from = go->scene_;
        if (from == &to) continue;
        auto it = std::find_if(from->objects.begin(), from->objects.end(),
                               [&](const auto& p) { return p.get() == go; });
        if (it != from->objects.end()) {
            // The moved-from slot is erased right after, which leaves no null entries for loops
            // over objects to meet.
            to.objects.push_back(std::move(*it));
            from->objects.erase(it);
        }
        go->scene_ = &to;
    }
}

void ObjectSystem::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
    GameObject& go = *t.gameObject_;
    if (!go.IsAlive() || (parent && !parent->IsAlive())) return;
    // Its destruction has begun (OnDisable and OnDestroy run down the whole
    // hierarchy at once); moved out now it would be left half-destroyed.
    if (go.destroying_) {
        Debug::LogError("Cannot set the parent of \"" + go.name() + "\": it is being destroyed");
        return;
    }
    detail::SceneData* from = go.scene_;
    detail::SceneData* to = parent ? parent->gameObject_->scene_ : from;
    const bool fromAsset = from->kind == detail::SceneKind::Assets;
    const bool toAsset = to->kind == detail::SceneKind::Assets;
    if (fromAsset != toAsset) {
        Debug::LogError("Cannot set the parent of \"" + go.name() +
                        "\": prefab assets and scene objects cannot be mixed");
        return;
    }
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    // The world pose is read before DetachRaw, while the old parent chain that defines it is still
    // in place.
    if (worldPositionStays) {
        worldPos = t.position();
        worldRot = t.rotation();
        worldScale = t.lossyScale();
    }
    t.DetachRaw();
    if (to != from) MoveSubtree(go, *to);
    t.AttachRaw(parent);
    if (worldPositionStays) {
        if (parent) {
            // The saved world pose is re-expressed in the new parent's space. With parent and
            // object both turned 90 degrees about the same axis, the inverse cancels out and the
            // local rotation is none.
            t.localPosition_ = parent->InverseTransformPoint(worldPos);
            t.localRotation_ =
                Quaternion::Normalize(Quaternion::Inverse(parent->rotation()) * worldRot);
            const Vector3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. A parent axis scaled
            // to 0 has no inverse, so that axis gets 0 instead of a division by zero.
            auto div = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
            t.localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                             div(worldScale.z, ps.z)};
        } else {
            t.localPosition_ = worldPos;
            t.localRotation_ = worldRot;
            t.localScale_ = worldScale;
        }
    }
    t.Changed();
    // Last, so that OnEnable or OnDisable, due when the new parent's activity differs from the old
    // one's, sees the object in its final place.
    RefreshActive(go);
}

void ObjectSystem::MoveGameObjectToScene(GameObject& go, detail::SceneData& scene) {
    if (!go.IsAlive() || go.scene_ == &scene) return;
    if (go.transform_->parent_) {
        Debug::LogError("Only root game objects can be moved to another scene (\"" + go.name() +
                        "\" has a parent)");
        return;
    }
    if (!scene.loaded || go.scene_->kind == detail::SceneKind::Assets) {
        Debug::LogError("Cannot move \"" + go.name() + "\" to scene \"" + scene.name +
                        "\": the scene is not loaded or the object is a prefab asset");
        return;
    }
    go.transform_->DetachRaw();
    MoveSubtree(go, scene);
    go.transform_->AttachRaw(nullptr);
    // Between two live scenes no flag flips, so the move runs no callbacks.
    RefreshActive(go);
}

void ObjectSystem::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    // A component stands for its game object, since whole objects are what moves between scenes.
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    if (go->transform_->parent_) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root game objects or components on root game "
            "objects");
        return;
    }
    if (go->scene_->kind == detail::SceneKind::Assets) {
        Debug::LogError("DontDestroyOnLoad cannot be used on the prefab asset \"" + go->name() +
                        "\"");
        return;
    }
    // Does nothing for an object that is already in the persistent scene.
    MoveGameObjectToScene(*go, persistent());
}

// ---- destruction ------------------------------------------------------------

bool ObjectSystem::CanDestroy(Object& obj) const {
    // A game object reaches its parent and children through its Transform, so the two can go only
    // together.
    if (auto* t = dynamic_cast<Transform*>(&obj)) {
        Debug::LogError("Cannot destroy the Transform of \"" + t->name() +
                        "\"; destroy its game object instead");
        return false;
    }
    const GameObject* go = dynamic_cast<GameObject*>(&obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(&obj)) go = c->gameObject();
    if (go && go->scene_ && go->scene_->kind == detail::SceneKind::Assets) {
        Debug::LogError("Cannot destroy \"" + obj.name() + "\": it belongs to a prefab asset");
        return false;
    }
    return true;
}

void ObjectSystem::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive() || !CanDestroy(*obj)) return;
    // Nothing happens to the object until Cleanup, so it stays alive for the rest of the frame. At
    // time 10 a delay of 2.5 gives a due time of 12.5, and a negative delay counts as 0. The Ref
    // makes the entry void if the object is destroyed by other means first.
    pendingDestroys_.push_back(
        {Ref<Object>(obj), static_cast<double>(Time::time()) + std::max(0.0f, delay)});
}

void ObjectSystem::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive() || !CanDestroy(*obj)) return;
    DestroyNow(*obj);
}

void ObjectSystem::DestroyNow(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj))
        DestroyGameObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(&obj))
        DestroyComponentNow(*c);
}

void ObjectSystem::DestroyGameObjectNow(GameObject& root) {
    // The destroying_ test ends the recursion when a callback destroys the same object again.
    if (!root.IsAlive() || root.destroying_) return;
    // The whole hierarchy is marked before any callback runs, so it keeps its
    // shape (Reparent refuses marked objects). Objects parented under it by
    // its own callbacks go with it, so the passes repeat until no new ones
    // appear.
    for (;;) {
        std::vector<GameObject*> batch;
        CollectSubtree(root, batch);
        // The first pass takes the whole hierarchy. If an OnDisable parents a new object under it,
        // the next pass finds just that one unmarked, and the pass after it finds none and ends
        // the loop.
        std::erase_if(batch, [](GameObject* g) { return g->destroying_; });
        if (batch.empty()) break;
        for (GameObject* g : batch) g->destroying_ = true;
        // Every OnDisable of the batch runs before its first OnDestroy, so an OnDestroy finds the
        // other components of the batch already disabled.
        for (GameObject* g : batch)
            for (Component* c : ComponentsOf(*g))
                if (c->IsAlive() && c->enableCalled_) {
                    c->enableCalled_ = false;
                    Guarded([&] { c->OnComponentDisable(); });
                }
        for (GameObject* g : batch) StopCoroutinesOf(*g);
        for (GameObject* g : batch)
            for (Component* c : ComponentsOf(*g))
                if (c->IsAlive() && !c->destroying_) {
                    c->destroying_ = true;
                    // A component whose object was never active has had no Awake, so it gets no
                    // OnDestroy either.
                    if (c->awoken_) Guarded([&] { c->OnComponentDestroy(); });
                }
    }
    // A callback may have destroyed an ancestor, and that nested run has then released this
    // subtree along with its own.
    if (!root.IsAlive()) return;
    root.transform_->DetachRaw();
    // Collected again because the callbacks may have added objects since the first batch.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* g : subtree) Release(*g);
}

// Marks one object and its components dead and moves the memory to graveyard_. Refs read null from
// here on, while raw pointers held by running callbacks, snapshots and the frame lists stay
// readable until Cleanup. Children are not followed: callers pass each object of the subtree.
void ObjectSystem::Release(GameObject& go) {
    go.life_->alive = false;
    for (const auto& c : go.components_) {
        c->life_->alive = false;
        if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) Unregister(*mb);
    }
    auto& objects = go.scene_->objects;
    auto it =
        std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == &go; });
    if (it != objects.end()) {
        graveyard_.push_back(std::move(*it));
        objects.erase(it);
    }
}

void ObjectSystem::DestroyComponentNow(Component& c) {
    if (!c.IsAlive() || c.destroying_) return;
    if (dynamic_cast<Transform*>(&c)) return;
    // Marked first, so that a callback which destroys the component again returns at the top, and
    // so that Reconcile cannot enable it again.
    c.destroying_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded([&] { c.OnComponentDisable(); });
    }
    auto* mb = dynamic_cast<MonoBehaviour*>(&c);
    // Stopped between the two callbacks, so none of its coroutines is left when OnDestroy runs.
    if (mb) coroutines_.StopAll(mb);
    if (c.awoken_) Guarded([&] { c.OnComponentDestroy(); });
    if (!c.IsAlive()) return;  // its game object went with it
    c.life_->alive = false;
    if (mb) Unregister(*mb);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
        ++c.gameObject_->componentChanges_;
    }
}

void ObjectSystem::RunCleanup() {
    // With a due time of 2.0 and a clock at 1.99995, now is 2.00005 and the object goes this frame
    // instead of one frame late.
    const double now = static_cast<double>(Time::time()) + kTimeEpsilon;
    // OnDestroy may destroy more; those due now go in the same pass.
    for (;;) {
        std::vector<Ref<Object>> due;
        // Due entries leave pendingDestroys_ before anything is destroyed, because an OnDestroy
        // may append to that list. A later entry for an object that went with its parent reads
        // null below and is skipped.
        std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
            if (p.due > now) return false;
            due.push_back(p.target);
            return true;
        });
        if (due.empty()) break;
        for (const auto& ref : due)
            if (Object* obj = ref.get()) DestroyNow(*obj);
    }
    if (listsDirty_) {
        // IsAlive reads the behaviour itself, so this sweep has to come before the graveyard is
        // cleared. Past that point a leftover entry would point to freed memory.
        for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &startQueue_})
            std::erase_if(*list, [](MonoBehaviour* b) { return !b->IsAlive(); });
        listsDirty_ = false;
    }
    graveyard_.clear();
}

// ---- queries ----------------------------------------------------------------

void ObjectSystem::VisitLiveObjects(bool includeInactive, bool (*visit)(Object&, void*),
                                    void* ctx) {
    // Loops over the scene's own vectors and not over copies, so a visitor must not create,
    // destroy or move objects. The FindObjectsOfType visitor just collects pointers, which its
    // callers can then act on.
    auto visitScene = [&](detail::SceneData& s) {
        for (const auto& go : s.objects) {
            if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy_)) continue;
            if (visit(*go, ctx)) return true;
            for (const auto& c : go->components_)
                if (c->IsAlive() && visit(*c, ctx)) return true;
        }
        return false;
    };
    // A scene that is in the list but not yet marked loaded is passed over, so objects of a scene
    // still being brought in are not found.
    for (const auto& s : scenes_)
        if (s->loaded && visitScene(*s)) return;
    if (persistent_) visitScene(*persistent_);
}

// ---- scenes -----------------------------------------------------------------

std::shared_ptr<detail::SceneData> ObjectSystem::NewScene(std::string name, std::string path,
                                                          int buildIndex) {
    // The scene is not in scenes_ yet. AddLoadedScene enters it there, while DiscardScene releases
    // its objects without having woken them.
    auto s = MakeScene(std::move(name), static_cast<int>(detail::SceneKind::Loaded));
    s->path = std::move(path);
    s->buildIndex = buildIndex;
    return s;
}

bool ObjectSystem::SetActiveScene(const Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.get() == scene.data(); });
    if (it == scenes_.end() || !(*it)->loaded) {
        Debug::LogError("SetActiveScene failed: scene \"" + scene.name() + "\" is not loaded");
        return false;
    }
    // Choosing the scene that is already active succeeds without raising the event.
    if (*it == active_) return true;
    Scene previous(active_);
    // Switched before the event, so handlers that create objects put them in the new scene.
    active_ = *it;
    activeSceneChanged.Invoke(previous, Scene(active_));
    return true;
}

void ObjectSystem::AddLoadedScene(const std::shared_ptr<detail::SceneData>& scene,
                                  LoadSceneMode mode) {
    // Entered before the old scenes go, so scenes_ does not run empty between them.
    scenes_.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        Scene previous(active_);
        // As active_ no longer names an old scene, UnloadScene raises no activeSceneChanged of its
        // own, and the one below reports the change once.
        active_ = scene;
        // Objects made by the old scenes' OnDestroy land in the new one.
        const auto old = scenes_;
        // UnloadScene erases from scenes_, hence the loop over a copy.
        for (const auto& s : old)
            if (s != scene) UnloadScene(s);
        if (previous.data() != scene.get()) activeSceneChanged.Invoke(previous, Scene(active_));
    }
    // Until now queries skipped this scene. The flag goes up before the roots are refreshed, so
    // that an Awake can look up objects in it.
    scene->loaded = true;
    if (!active_) active_ = scene;
    // Copied because an Awake may destroy, reparent or add roots while the loop runs.
    const auto roots = scene->roots;
    for (Transform* t : roots)
        if (t->IsAlive()) RefreshActive(*t->gameObject_);
    // Handlers run after the scene's Awake and OnEnable calls but before the Starts these queued,
    // which wait for RunStarts.
    sceneLoaded.Invoke(Scene(scene), mode);
}

void ObjectSystem::UnloadScene(const std::shared_ptr<detail::SceneData>& scene) {
    // A scene that is not registered, or was unloaded already, is ignored and raises no event.
    auto it = std::find(scenes_.begin(), scenes_.end(), scene);
    if (it == scenes_.end()) return;
    const auto roots = scene->roots;
    // A root that an earlier root's callbacks moved to another scene or
    // under another parent has left in time and stays.
    for (Transform* t : roots)
        if (t->IsAlive() && !t->parent_ && t->gameObject_->scene_ == scene.get())
            DestroyGameObjectNow(*t->gameObject_);
    scene->loaded = false;
    // Searched again: the callbacks may have loaded or unloaded scenes.
    if (auto pos = std::find(scenes_.begin(), scenes_.end(), scene); pos != scenes_.end())
        scenes_.erase(pos);
    // If the active scene itself goes, the earliest one still in the list takes over. With none
    // left active_ becomes null and activeSceneChanged is not raised.
    if (active_ == scene) {
        active_ = scenes_.empty() ? nullptr : scenes_.front();
        if (active_) activeSceneChanged.Invoke(Scene(scene), Scene(active_));
    }
    sceneUnloaded.Invoke(Scene(scene));
}

void ObjectSystem::DiscardScene(detail::SceneData& scene) {
    // Releases the whole content without OnDisable or OnDestroy, unlike UnloadScene, so it fits a
    // scene whose objects have not been woken. Refs to them read null at once, and Cleanup frees
    // the memory.
    const auto roots = scene.roots;
    for (Transform* t : roots) {
        if (!t->IsAlive()) continue;
        GameObject& root = *t->gameObject_;
        std::vector<GameObject*> subtree;
        CollectSubtree(root, subtree);
        t->DetachRaw();
        for (GameObject* g : subtree) Release(*g);
    }
}

// ---- application messages ---------------------------------------------------

void ObjectSystem::Broadcast(void (*call)(MonoBehaviour&, bool), bool value) {
    // Behaviours() returns a copy, so a callback may add behaviours; one destroyed by an earlier
    // callback is caught by the second IsAlive test. Disabled behaviours get the message too, as
    // long as their Awake has run.
    for (MonoBehaviour* b : Behaviours())
        if (b->IsAlive() && b->awoken_) Guarded([&] { call(*b, value); });
}

void ObjectSystem::BroadcastPause(bool paused) {
    Broadcast([](MonoBehaviour& b, bool v) { b.OnApplicationPause(v); }, paused);
}

void ObjectSystem::BroadcastFocus(bool focused) {
    Broadcast([](MonoBehaviour& b, bool v) { b.OnApplicationFocus(v); }, focused);
}

void ObjectSystem::BroadcastQuit() {
    // The false just fills the shared signature; the callback takes no value.
    Broadcast([](MonoBehaviour& b, bool) { b.OnApplicationQuit(); }, false);
}

// ---- Instantiate ------------------------------------------------------------

Object* ObjectSystem::Instantiate(const Object* original, const detail::InstantiateArgs& args,
                                  detail::ComponentCloner& cloner) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("The object to instantiate is null or destroyed");
        return nullptr;
    }
    const GameObject* sourceRoot = dynamic_cast<const GameObject*>(original);
    // For a component the whole game object is copied, and the lookup at the end picks out the
    // matching component.
    if (!sourceRoot)
        if (auto* c = dynamic_cast<const Component*>(original)) sourceRoot = c->gameObject();
    if (!sourceRoot) {
        Debug::LogError("Only game objects and components can be instantiated");
        return nullptr;
    }
    if (args.parent && !args.parent->IsAlive()) {
        Debug::LogError("Instantiate was given a destroyed parent");
        return nullptr;
    }

    // 1. Objects and components, built in the staging holder (never live, so
    //    no callbacks yet).
    CloneMap map;
    std::vector<std::pair<Component*, const Component*>> copies;
    auto cloneObject = [&](auto& self, const GameObject& src, Transform* parent) -> GameObject* {
        GameObject* copy = CreateGameObject(src.name(), staging_.get());
        copy->tag_ = src.tag_;
        copy->layer_ = src.layer_;
        copy->activeSelf_ = src.activeSelf_;
        const Transform& st = *src.transform_;
        Transform& ct = *copy->transform_;
        ct.localPosition_ = st.localPosition_;
        ct.localRotation_ = st.localRotation_;
        ct.localScale_ = st.localScale_;
        // CreateGameObject made the copy a root, so it is taken off that list before it goes under
        // its copied parent.
        if (parent) {
            ct.DetachRaw();
            ct.AttachRaw(parent);
        }
        // The map leads from each source to its copy. CopyFields uses it to redirect references,
        // and the return value is looked up in it.
        map.copies[&src] = copy;
        map.copies[&st] = &ct;
        // Starts at 1 because index 0 is the Transform, which CreateGameObject has already
        // supplied.
        for (size_t i = 1; i < src.components_.size(); ++i) {
            const Component& sc = *src.components_[i];
            if (!sc.IsAlive()) continue;
            Component* cc = cloner.AddCopy(*copy, sc);
            // A component the cloner does not copy is left out and gets no map entry.
            if (!cc) continue;
            // Carried over while the copy is still in staging, so a component disabled on the
            // source gets no OnEnable when the copy goes live.
            if (auto* sb = dynamic_cast<const Behaviour*>(&sc))
                static_cast<Behaviour*>(cc)->enabled_ = sb->enabled_;
            map.copies[&sc] = cc;
            // Fields wait for a second pass, because one may refer to an object further down the
            // hierarchy that has no copy yet.
            copies.emplace_back(cc, &sc);
        }
        for (const Transform* child : st.children_) self(self, *child->gameObject_, &ct);
        return copy;
    };
    GameObject* root = cloneObject(cloneObject, *sourceRoot, nullptr);
    // The suffix goes on the root alone: "Gun" becomes "Gun(Clone)" and its children keep their
    // names.
    root->SetName(sourceRoot->name() + "(Clone)");

    // 2. Fields, with references into the copied hierarchy redirected.
    for (const auto& [copy, source] : copies) cloner.CopyFields(*copy, *source, map);

    // 3. Placement, then the move into the live scene runs Awake/OnEnable.
    detail::SceneData* target =
        args.parent ? args.parent->gameObject_->scene_ : (active_ ? active_.get() : nullptr);
    // Reached without a parent when no scene is active. The finished copy would otherwise stay
    // behind in staging.
    if (!target) {
        Debug::LogError("Instantiate needs a loaded scene");
        DestroyGameObjectNow(*root);
        return nullptr;
    }
    const Transform& st = *sourceRoot->transform_;
    Transform& rt = *root->transform_;
    rt.DetachRaw();
    MoveSubtree(*root, *target);
    rt.AttachRaw(args.parent);
    rt.Changed();
    // An explicit position wins. Without one, a copy that has no parent or was asked to keep its
    // world pose takes the source's. In the remaining case, a parent without worldSpace, no branch
    // applies and the local pose copied earlier stands.
    if (args.position) {
        rt.SetPositionAndRotation(*args.position, args.rotation ? *args.rotation : Quaternion());
    } else if (!args.parent || args.worldSpace) {
        rt.SetPositionAndRotation(st.position(), st.rotation());
        if (args.parent) {
            // Scale is divided by the new parent's, axis by axis: a world scale of 2 under a
            // parent scale of 4 gives a local 0.5, and a zero parent axis gives 0.
            const Vector3 ws = st.lossyScale(), ps = args.parent->lossyScale();
            auto div = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
            rt.SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
        }
    }
    // Wakes the copy last, when fields, references and pose are final, so Awake sees the finished
    // object.
    RefreshActive(*root);
    // Finds the counterpart of what was passed in, so copying a component returns that component
    // on the new object. The result is null if the cloner left it out, though the copied object
    // then still exists.
    auto it = map.copies.find(original);
    return it == map.copies.end() ? nullptr : it->second;
}

// ---- free entry points ------------------------------------------------------

void detail::VisitLiveObjects(bool includeInactive, bool (*visit)(Object&, void*), void* ctx) {
    // With no system to ask, nothing is visited, so the searches built on this return null or an
    // empty list.
    if (ObjectSystem* system = ObjectSystem::Current())
        system->VisitLiveObjects(includeInactive, visit, ctx);
}

}  // namespace engine
