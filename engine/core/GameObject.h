#pragma once
// GameObject: an entity in a scene: a name, tag, layer, active flag, its
// Transform (always the first component) and its other components. Game code
// makes them with GameObject::Create, Instantiate or scene files; the scene
// that holds one owns it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/detail/FrameCallbacks.h"

namespace engine {

class MonoBehaviour;
class Scene;
class Transform;
namespace detail {
struct SceneData;
}

class GameObject final : public Object {
    struct Key {};

public:
    static constexpr int kLayerCount = 32;

    /// A new active object with only a Transform, at the root of the active
    /// scene. Null (with an error) when no engine is running.
    static GameObject* Create(std::string name = "New Game Object");

    explicit GameObject(Key) {}
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    /// The scene holding it; invalid for prefab assets.
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, under active parents, in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs OnEnable/OnDisable (and first Awake) down the hierarchy as needed.
    void SetActive(bool value);
    /// Its destruction has begun: its OnDisable and OnDestroy calls are running
    /// (it can no longer be moved to another parent).
    bool isDestroying() const { return destroying_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// 0..31; other values are refused with an error.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    /// Grows with every change of any object's layer, so that a module that
    /// mirrors layers (physics) polls them only after one.
    static uint64_t layerChanges();

    /// Adds a new T. On an object active in the hierarchy its Awake and
    /// OnEnable run before this returns; Start runs before its first update.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "Every game object already has a Transform");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        if (!AttachComponent(std::move(component), detail::FrameCallbacksOf<T>())) return nullptr;
        return raw;
    }

    /// The first component that is a T (class, base class or interface).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first. Objects inactive
    /// in the hierarchy are skipped unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(Scope::Children, includeInactive, &FindFirst<T>, &found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitComponents(Scope::Children, includeInactive, &CollectAll<T>, &out);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(Scope::Parents, includeInactive, &FindFirst<T>, &found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitComponents(Scope::Parents, includeInactive, &CollectAll<T>, &out);
        return out;
    }

    size_t componentCount() const { return components_.size(); }
    /// Counts components added and removed: equal values mean the same list.
    uint64_t componentChanges() const { return componentChanges_; }
    /// Index 0 is the Transform.
    Component* GetComponentAtIndex(size_t index) const;

    /// The first active object with this name in the loaded scenes; a name
    /// with '/' is a path from a root object ("Arena/Spawn/Point1").
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class ObjectSystem;
    friend class Transform;
    enum class Scope { Children, Parents };
    using ComponentVisitor = bool (*)(Component*, void*);

    bool AttachComponent(std::unique_ptr<Component> component, uint8_t frameCallbacks);
    void VisitComponents(Scope scope, bool includeInactive, ComponentVisitor visit,
                         void* ctx) const;
    // dynamic_cast<T*>, where the scene-behaviour flag answers for
    // MonoBehaviour and rules out the other components for its subclasses.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_same_v<T, MonoBehaviour>)
            return c->sceneBehaviour_ ? static_cast<T*>(c) : nullptr;
        else if constexpr (std::is_base_of_v<MonoBehaviour, T>)
            return c->sceneBehaviour_ ? dynamic_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    static bool FindFirst(Component* c, void* ctx) {
        auto* t = As<T>(c);
        if (t) *static_cast<T**>(ctx) = t;
        return t != nullptr;
    }
    template <class T>
    static bool CollectAll(Component* c, void* ctx) {
        if (auto* t = As<T>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return false;
    }

    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentChanges_ = 0;
    Transform* transform_ = nullptr;
    detail::SceneData* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

// ---- Component lookups, forwarded to the game object ------------------------

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                       : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine

#include "engine/core/Transform.h"
