#pragma once
// Object: the base of everything that lives in a scene (game objects and their
// components). It carries the name and instance id and the static entry points
// game code uses on scene objects: Destroy, Instantiate, FindObjectsOfType,
// DontDestroyOnLoad. The object system (ObjectSystem) owns every Object; game
// code keeps `Ref<T>` handles, which read as null once the target is destroyed.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
template <class T>
class Ref;
class GameObject;
class Component;
class Transform;
struct Vector3;
struct Quaternion;

namespace detail {
/// Shared by an object and every Ref to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};

// Type-erased halves of the static templates below (InstantiateObject in
// engine/scene/Instantiate.cpp, VisitLiveObjects in ObjectSystem.cpp).
struct InstantiateArgs {
    Transform* parent = nullptr;
    bool worldSpace = false;  // with a parent: keep the original's world pose
    const Vector3* position = nullptr;
    const Quaternion* rotation = nullptr;
};
Object* InstantiateObject(const Object* original, const InstantiateArgs& args);
/// Calls `visit` for every game object and component of the loaded scenes and
/// the persistent scene, scene by scene in load order, objects in creation
/// order. Stops when `visit` returns true.
void VisitLiveObjects(bool includeInactive, bool (*visit)(Object&, void*), void* ctx);
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A component's name is its game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    /// Unique among the objects of one engine.
    int GetInstanceID() const { return instanceId_; }
    /// False once destroyed; a Ref to it reads as null from then on.
    bool IsAlive() const { return life_->alive; }

    /// Destroys a game object (with its children) or a component at the end of
    /// the frame, or `delay` scaled seconds later. OnDisable and OnDestroy run
    /// then. Null is ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    /// Destroys at once: the callbacks run now and references read as null
    /// on return. The memory is released at the end of the frame.
    static void DestroyImmediate(Object* obj);
    /// Moves a root game object (or a component's root object) to the
    /// persistent scene, which single-mode scene loads leave alone.
    static void DontDestroyOnLoad(Object* obj);

    /// A deep copy of a prefab asset or a live object (the whole game object of
    /// a component), placed in the active scene; returns the copy of
    /// `original`. Awake and OnEnable run before it returns for active copies.
    template <class T>
    static T* Instantiate(const T* original) {
        return Cast<T>(detail::InstantiateObject(original, {}));
    }
    /// As a child of `parent`; `instantiateInWorldSpace` keeps the original's
    /// world pose, otherwise its local pose is kept under the new parent.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent,
                          bool instantiateInWorldSpace = false) {
        return Cast<T>(detail::InstantiateObject(original, {parent, instantiateInWorldSpace}));
    }
    /// At a world position and rotation, optionally under `parent`.
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr) {
        return Cast<T>(detail::InstantiateObject(original, {parent, true, &position, &rotation}));
    }

    template <class T>
    static T* Instantiate(const Ref<T>& original) {
        return Instantiate<T>(original.get());
    }
    template <class T>
    static T* Instantiate(const Ref<T>& original, Transform* parent,
                          bool instantiateInWorldSpace = false) {
        return Instantiate<T>(original.get(), parent, instantiateInWorldSpace);
    }
    template <class T>
    static T* Instantiate(const Ref<T>& original, const Vector3& position,
                          const Quaternion& rotation, Transform* parent = nullptr) {
        return Instantiate<T>(original.get(), position, rotation, parent);
    }

    /// The first live object of type T (a component class, an interface or
    /// GameObject); inactive objects only with `includeInactive`.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        detail::VisitLiveObjects(
            includeInactive,
            [](Object& o, void* ctx) {
                auto* t = dynamic_cast<T*>(&o);
                if (t) *static_cast<T**>(ctx) = t;
                return t != nullptr;
            },
            &found);
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        detail::VisitLiveObjects(
            includeInactive,
            [](Object& o, void* ctx) {
                if (auto* t = dynamic_cast<T*>(&o))
                    static_cast<std::vector<T*>*>(ctx)->push_back(t);
                return false;
            },
            &found);
        return found;
    }

protected:
    Object() = default;

private:
    friend class ObjectSystem;
    friend const std::shared_ptr<detail::ObjectLife>& LifeOf(const Object& obj);
    template <class T>
    static T* Cast(Object* obj) {
        return dynamic_cast<T*>(obj);
    }

    std::shared_ptr<detail::ObjectLife> life_ = std::make_shared<detail::ObjectLife>();
    std::string name_;
    int instanceId_ = 0;
};

inline const std::shared_ptr<detail::ObjectLife>& LifeOf(const Object& obj) {
    return obj.life_;
}

}  // namespace engine
