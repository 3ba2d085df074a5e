#pragma once
// The object pool's contract: copies of prototype objects handed out and taken
// back instead of being created and destroyed. The component forms look up
// the copy's component of the prototype's type.

#include <type_traits>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Module::General {

class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// An active copy of `prototype` under `parent`.
    virtual engine::GameObject* GetFromPool(const engine::GameObject* prototype,
                                            engine::Transform* parent) = 0;
    /// An active copy of `prototype` under `parent` at a world pose.
    virtual engine::GameObject* GetFromPool(const engine::GameObject* prototype,
                                            const engine::Vector3& position,
                                            const engine::Quaternion& rotation,
                                            engine::Transform* parent) = 0;
    /// The copy's T at the origin, unrotated; null when the copy has no T.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> T* GetFromPool(const T* prototype,
                                                                    engine::Transform* parent) {
        return GetFromPool<T>(prototype, engine::Vector3::zero(), engine::Quaternion::identity(),
                              parent);
    }
    /// The copy's T at a world pose, unit scale; null when the copy has no T.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> T* GetFromPool(
        const T* prototype, const engine::Vector3& position, const engine::Quaternion& rotation,
        engine::Transform* parent) {
        engine::GameObject* source = prototype ? prototype->gameObject() : nullptr;
        return dynamic_cast<T*>(
            GetComponentFromPool(source, typeid(T), &FindComponent<T>, position, rotation, parent));
    }
    /// Deactivates the copy and makes it free again.
    virtual void ReturnToPool(engine::GameObject* copy) = 0;
    /// ReturnToPool of the component's object; nothing for null.
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    void ReturnToPool(T* copy) {
        if (copy) ReturnToPool(copy->gameObject());
    }

protected:
    using ComponentFinder = engine::Component* (*)(engine::GameObject& copy);
    virtual engine::Component* GetComponentFromPool(const engine::GameObject* prototype,
                                                    std::type_index type, ComponentFinder find,
                                                    const engine::Vector3& position,
                                                    const engine::Quaternion& rotation,
                                                    engine::Transform* parent) = 0;

private:
    template <class T>
    static engine::Component* FindComponent(engine::GameObject& copy) {
        return copy.GetComponent<T>();
    }
};

}  // namespace Module::General
