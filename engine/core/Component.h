#pragma once
// Component: a part attached to a GameObject (its Transform, colliders, bodies,
// scene behaviours). A component belongs to exactly one game object for its
// whole life. The lookups here forward to the game object.
//
// Engine components (physics bodies, colliders, animators) learn about their
// life cycle through the protected OnComponent* hooks; game code derives from
// MonoBehaviour and uses its callbacks instead.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lookups on this component's game object (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Serialised fields; derived types call `Base::Fields(v)` first.
    template <class V>
    void Fields(V&) {}

protected:
    Component() = default;

    // Called by the object system: Awake when the object is first active in
    // the hierarchy; Enable/Disable when the component starts or stops being
    // enabled and active in the hierarchy; Destroy before it goes (only after
    // Awake). Exceptions are caught and logged by the caller.
    virtual void OnComponentAwake() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}
    virtual void OnComponentDestroy() {}
    /// Behaviours answer their enabled flag; other components are always on.
    virtual bool LifecycleEnabled() const { return true; }

private:
    friend class ObjectSystem;
    friend class GameObject;
    friend class MonoBehaviour;

    GameObject* gameObject_ = nullptr;
    // Set while a MonoBehaviour: lookups of behaviours test it in place of a
    // dynamic_cast.
    bool sceneBehaviour_ = false;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool destroying_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
