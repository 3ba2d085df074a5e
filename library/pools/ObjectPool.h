#pragma once
// The scene-wide pool of reusable copies, one collection per prototype. A
// caller gets an inactive free copy back (oldest first) or a fresh one, reset
// through its IResettable components, and hands it back when done. Free
// copies wait inactive under a "Container <id>" object below the pool's own
// object, which survives scene changes; the pool never destroys them. A
// self-instancing singleton made by the start-up bootstrap.

#include <cstdint>
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "library/pools/IObjectPool.h"
#include "library/pools/IResettable.h"
#include "library/singletons/MonoSingleton.h"

namespace Module::General {

class ObjectPool : public MonoSingleton<ObjectPool>, public IObjectPool {
public:
    /// One pooled copy with the lookups made on it.
    class PoolContainer {
    public:
        /// Collects the copy's IResettable components, inactive ones included.
        explicit PoolContainer(engine::GameObject* copy);

        engine::GameObject* PooledObject() const { return pooledObject.get(); }
        /// The copy's first T, looked up once per type; false with null when none.
        template <class T>
        bool TryGetEntity(T*& out) {
            out = dynamic_cast<T*>(FindEntity(typeid(T), &FindComponent<T>));
            return out != nullptr;
        }
        void ResetAll();

    private:
        template <class T>
        static engine::Component* FindComponent(engine::GameObject& copy) {
            return copy.GetComponent<T>();
        }
        engine::Component* FindEntity(std::type_index type, ComponentFinder find);
        friend class ObjectPool;

        engine::Ref<engine::GameObject> pooledObject;
        std::unordered_map<std::type_index, engine::Ref<engine::Component>> entityDictionary;
        std::vector<engine::Ref<IResettable>> resettables;
    };

    /// The copies of one prototype.
    struct PoolCollection {
        engine::Ref<engine::Transform> ParentContainer;
        std::deque<std::shared_ptr<PoolContainer>> PassiveList;
        std::vector<std::shared_ptr<PoolContainer>> ActiveList;
    };

    using IObjectPool::GetFromPool;
    using IObjectPool::ReturnToPool;

    engine::GameObject* GetFromPool(const engine::GameObject* prototype,
                                    engine::Transform* parent) override;
    engine::GameObject* GetFromPool(const engine::GameObject* prototype,
                                    const engine::Vector3& position,
                                    const engine::Quaternion& rotation,
                                    engine::Transform* parent) override;
    void ReturnToPool(engine::GameObject* copy) override;

    /// The next prototype id.
    int32_t GenerateId() { return ++idCounter; }

    template <class V>
    void Fields(V& v) {
        MonoSingleton::Fields(v);
    }

protected:
    engine::Component* GetComponentFromPool(const engine::GameObject* prototype,
                                            std::type_index type, ComponentFinder find,
                                            const engine::Vector3& position,
                                            const engine::Quaternion& rotation,
                                            engine::Transform* parent) override;

private:
    /// The collection of a prototype id, made with its container object on first use.
    PoolCollection& GetCollection(int32_t id);
    /// The prototype id of a prototype or of a copy; new objects get a new id.
    int32_t GetIdentifier(const engine::GameObject& obj);
    /// A free or fresh copy, reset, listed as handed out, detached; null when
    /// the prototype cannot be copied.
    std::shared_ptr<PoolContainer> TakeCopy(const engine::GameObject* prototype);

    // Keyed by instance id: unique within the engine, never reused by a new object.
    std::unordered_map<int, int32_t> identifiers;
    std::unordered_map<int32_t, PoolCollection> clones;
    std::deque<int32_t> endedCollections;
    int32_t idCounter = -1;
};

}  // namespace Module::General
