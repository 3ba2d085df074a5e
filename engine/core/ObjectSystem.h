#pragma once
// The object world of one engine: it owns the scenes and their game objects,
// runs the behaviours' life cycle (Awake, OnEnable, Start, the frame
// callbacks, OnDisable, OnDestroy), defers destruction to the end of the
// frame and runs the coroutines. It is an engine service (made on first use,
// gone with the engine) that installs its phase hooks when made:
//
//   each physics step  FixedUpdate phase: pending Starts, FixedUpdate
//                      PhysicsCallbacks phase (late): WaitForFixedUpdate resumes
//   Update             pending Starts, Update
//   Coroutines         frame coroutine resumes
//   LateUpdate         LateUpdate
//   EndOfFrame         WaitForEndOfFrame resumes
//   Cleanup            deferred destroys, then the memory of destroyed objects
//
// Game code reaches it through GameObject, Object, MonoBehaviour and
// SceneManager; engine modules (physics, container) call it directly. When
// the engine goes, objects are freed without callbacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class MonoBehaviour;
class Object;
class Transform;
namespace detail {
class ComponentCloner;
struct InstantiateArgs;
struct SceneData;
}  // namespace detail

class ObjectSystem {
public:
    explicit ObjectSystem(Engine& engine);
    ~ObjectSystem();
    ObjectSystem(const ObjectSystem&) = delete;
    ObjectSystem& operator=(const ObjectSystem&) = delete;

    /// The running engine's object system, made on first use; null when no
    /// engine runs or it is shutting down.
    static ObjectSystem* Current();
    /// As Current(), logging "<what> needs a running engine" when there is none.
    static ObjectSystem* Require(const char* what);

    Engine& engine() { return engine_; }

    // ---- objects -------------------------------------------------------------
    /// A new active root object with a Transform in `scene` (null: the active
    /// scene).
    GameObject* CreateGameObject(std::string name, detail::SceneData* scene = nullptr);
    /// Takes the component; runs Awake/OnEnable when the object is active in
    /// the hierarchy. False (component dropped) on a destroyed object.
    bool AttachComponent(GameObject& go, std::unique_ptr<Component> component,
                         uint8_t frameCallbacks);
    void SetActive(GameObject& go, bool value);
    /// A behaviour's enabled flag or an object's activity changed: runs the
    /// callbacks that bring it in line.
    void Refresh(Component& component);
    void Reparent(Transform& transform, Transform* parent, bool worldPositionStays);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    /// Copies the original's hierarchy in the staging holder, the components
    /// through `cloner`, then moves it into the target scene (Awake/OnEnable).
    Object* Instantiate(const Object* original, const detail::InstantiateArgs& args,
                        detail::ComponentCloner& cloner);
    /// See detail::VisitLiveObjects.
    void VisitLiveObjects(bool includeInactive, bool (*visit)(Object&, void*), void* ctx);
    /// Every live scene behaviour, in creation order.
    std::vector<MonoBehaviour*> Behaviours() const;

    // ---- scenes --------------------------------------------------------------
    /// Loaded scenes in load order (the persistent scene is not among them).
    const std::vector<std::shared_ptr<detail::SceneData>>& scenes() const { return scenes_; }
    Scene activeScene() const { return Scene(active_); }
    bool SetActiveScene(const Scene& scene);
    /// A new, not yet loaded scene to build objects in (scene loader).
    std::shared_ptr<detail::SceneData> NewScene(std::string name, std::string path, int buildIndex);
    /// Makes a built scene live: single mode unloads the others first (their
    /// objects get OnDisable/OnDestroy); then Awake/OnEnable run and
    /// sceneLoaded is raised.
    void AddLoadedScene(const std::shared_ptr<detail::SceneData>& scene, LoadSceneMode mode);
    /// Destroys the scene's objects and raises sceneUnloaded.
    void UnloadScene(const std::shared_ptr<detail::SceneData>& scene);
    /// Frees the objects of a scene that was built but never loaded, without
    /// callbacks.
    void DiscardScene(detail::SceneData& scene);
    void MoveGameObjectToScene(GameObject& go, detail::SceneData& scene);
    /// Holders that are never live: prefab assets, and objects being built.
    detail::SceneData& assets() { return *assets_; }
    detail::SceneData& staging() { return *staging_; }
    detail::SceneData& persistent();
    /// The handle of a loaded or persistent scene's storage; invalid otherwise.
    Scene SceneOf(const detail::SceneData* data) const;

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    // ---- application messages -----------------------------------------------
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    CoroutineScheduler& coroutines() { return coroutines_; }

private:
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void Reconcile(Component& c);
    void RefreshActive(GameObject& root);
    void UpdateActiveFlags(GameObject& go, bool parentActive, std::vector<GameObject*>& flipped);
    void RunStarts();
    void Dispatch(std::vector<MonoBehaviour*>& list, void (MonoBehaviour::*callback)());
    void RunCleanup();
    void DestroyNow(Object& obj);
    void DestroyGameObjectNow(GameObject& root);
    void DestroyComponentNow(Component& c);
    void Release(GameObject& go);
    void Unregister(MonoBehaviour& b);
    void StopCoroutinesOf(GameObject& go);
    bool CanDestroy(Object& obj) const;
    void MoveSubtree(GameObject& root, detail::SceneData& to);
    void AssignId(Object& obj) { obj.instanceId_ = ++lastInstanceId_; }
    std::shared_ptr<detail::SceneData> MakeScene(std::string name, int kind);
    void Broadcast(void (*call)(MonoBehaviour&, bool), bool value);

    Engine& engine_;
    std::vector<PhaseHookHandle> hooks_;
    CoroutineScheduler coroutines_;

    std::vector<std::shared_ptr<detail::SceneData>> scenes_;
    std::shared_ptr<detail::SceneData> active_;
    std::shared_ptr<detail::SceneData> persistent_;
    std::shared_ptr<detail::SceneData> assets_;
    std::shared_ptr<detail::SceneData> staging_;
    int lastSceneHandle_ = 0;
    int lastInstanceId_ = 0;

    // Frame lists keep destroyed behaviours (skipped) until Cleanup drops them.
    std::vector<MonoBehaviour*> behaviours_;
    std::vector<MonoBehaviour*> fixedUpdaters_;
    std::vector<MonoBehaviour*> updaters_;
    std::vector<MonoBehaviour*> lateUpdaters_;
    std::vector<MonoBehaviour*> startQueue_;
    bool listsDirty_ = false;

    std::vector<PendingDestroy> pendingDestroys_;
    // Destroyed objects, freed at the end of Cleanup so that raw pointers
    // held during the frame stay valid.
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
