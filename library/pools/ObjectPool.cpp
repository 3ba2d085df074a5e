/*
 * Hands out copies of prototypes and takes them back for reuse. The GetFromPool forms go through
 * TakeCopy, which maps the prototype to an id, finds that id's collection, picks a free copy or
 * instantiates one, resets it and lists it as active. The caller's form then sets parent and pose
 * and activates the copy. ReturnToPool follows the same id back and moves the entry to the free
 * list.
 */
#include "library/pools/ObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Module::General {

// ---- PoolContainer ------------------------------------------------------------

ObjectPool::PoolContainer::PoolContainer(engine::GameObject* copy) : pooledObject(copy) {
    // The copy is still inactive here, so inactive components must count.
    if (copy)
        for (IResettable* resettable : copy->GetComponentsInChildren<IResettable>(true))
            resettables.emplace_back(resettable);
}

// A search that found nothing is cached as null as well, so a component added to the copy after
// the first lookup of its type is not found here.
engine::Component* ObjectPool::PoolContainer::FindEntity(std::type_index type,
                                                         ComponentFinder find) {
    auto it = entityDictionary.find(type);
    if (it == entityDictionary.end()) {
        engine::GameObject* copy = pooledObject.get();
        it = entityDictionary
                 .emplace(type, engine::Ref<engine::Component>(copy ? find(*copy) : nullptr))
                 .first;
    }
    return it->second.get();
}

void ObjectPool::PoolContainer::ResetAll() {
    // The references are collected once, in the constructor; one that has become null is skipped.
    for (const auto& resettable : resettables)
        if (IResettable* r = resettable.get()) r->ResetSettings();
}

// ---- ObjectPool ---------------------------------------------------------------

int32_t ObjectPool::GetIdentifier(const engine::GameObject& obj) {
    // TakeCopy files new copies under their prototype's id, so this answers for both. The first
    // prototype gets id 0, and so do its copies; a copy passed as prototype therefore draws from
    // the same collection.
    auto it = identifiers.find(obj.GetInstanceID());
    if (it != identifiers.end()) return it->second;
    const int32_t id = GenerateId();
    identifiers.emplace(obj.GetInstanceID(), id);
    return id;
}

ObjectPool::PoolCollection& ObjectPool::GetCollection(int32_t id) {
    auto it = clones.find(id);
    if (it != clones.end()) return it->second;
    PoolCollection collection;
    if (engine::GameObject* container =
            engine::GameObject::Create("Container " + std::to_string(id))) {
        engine::Transform* t = container->transform();
        t->SetParent(transform());
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
        collection.ParentContainer = t;
    }
    // References into an unordered_map survive later insertions, so callers may hold this one
    // while other collections are added.
    return clones.emplace(id, std::move(collection)).first->second;
}

std::shared_ptr<ObjectPool::PoolContainer> ObjectPool::TakeCopy(
    const engine::GameObject* prototype) {
    if (!prototype || !prototype->IsAlive()) {
        engine::Debug::LogError("ObjectPool: the prototype is null or destroyed");
        return nullptr;
    }
    const int32_t id = GetIdentifier(*prototype);
    PoolCollection& collection = GetCollection(id);

    std::shared_ptr<PoolContainer> container;
    bool reused = false;
    // A free copy destroyed by other code is dropped rather than handed out.
    while (!container && !collection.PassiveList.empty()) {
        container = std::move(collection.PassiveList.front());
        collection.PassiveList.pop_front();
        if (!container->PooledObject()) container.reset();
        reused = true;
    }
    if (reused && collection.PassiveList.empty() &&
        std::find(endedCollections.begin(), endedCollections.end(), id) == endedCollections.end())
        endedCollections.push_back(id);

    if (!container) {
        engine::GameObject* copy = engine::Object::Instantiate(prototype);
        if (!copy) return nullptr;
        copy->SetName(prototype->name());
        copy->SetActive(false);
        // ReturnToPool relies on this entry: without it the copy would get an id of its own and
        // its active entry would not be found.
        identifiers[copy->GetInstanceID()] = id;
        container = std::make_shared<PoolContainer>(copy);
    }
    // Resetting happens on the way out, for fresh and reused copies alike, so a returned copy
    // keeps its old state while it waits. ResetSettings runs while the copy is still inactive and
    // before the caller's parent and pose are set.
    container->ResetAll();
    collection.ActiveList.push_back(container);
    container->PooledObject()->transform()->SetParent(nullptr);
    return container;
}

engine::GameObject* ObjectPool::GetFromPool(const engine::GameObject* prototype,
                                            engine::Transform* parent) {
    auto container = TakeCopy(prototype);
    if (!container) return nullptr;
    engine::GameObject* copy = container->PooledObject();
    // No pose is set in this form. Activation comes last, so the copy's components become active
    // with the parent already in place.
    copy->transform()->SetParent(parent);
    copy->SetActive(true);
    return copy;
}

engine::GameObject* ObjectPool::GetFromPool(const engine::GameObject* prototype,
                                            const engine::Vector3& position,
                                            const engine::Quaternion& rotation,
                                            engine::Transform* parent) {
    auto container = TakeCopy(prototype);
    if (!container) return nullptr;
    engine::GameObject* copy = container->PooledObject();
    copy->transform()->SetParent(parent);
    // The pose is in world space, so it is set after the parent. The scale is left as it was,
    // unlike in the component form.
    copy->transform()->SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy;
}

engine::Component* ObjectPool::GetComponentFromPool(const engine::GameObject* prototype,
                                                    std::type_index type, ComponentFinder find,
                                                    const engine::Vector3& position,
                                                    const engine::Quaternion& rotation,
                                                    engine::Transform* parent) {
    auto container = TakeCopy(prototype);
    if (!container) return nullptr;
    // Without the component the copy stays inactive and counts as handed out.
    engine::Component* component = container->FindEntity(type, find);
    if (!component) return nullptr;
    engine::Transform* t = container->PooledObject()->transform();
    t->SetParent(parent);
    t->SetPositionAndRotation(position, rotation);
    t->SetLocalScale(engine::Vector3::one());
    container->PooledObject()->SetActive(true);
    return component;
}

void ObjectPool::ReturnToPool(engine::GameObject* copy) {
    if (!copy || !copy->IsAlive()) return;
    // This comes before the search, so an object the pool did not hand out is deactivated too, but
    // it is neither listed nor moved.
    copy->SetActive(false);
    PoolCollection& collection = GetCollection(GetIdentifier(*copy));
    auto& active = collection.ActiveList;
    auto it = std::find_if(active.begin(), active.end(),
                           [copy](const auto& c) { return c->PooledObject() == copy; });
    // A second return of the same copy ends here. Otherwise it would be listed as free twice, and
    // two callers could be given the same object.
    if (it == active.end()) return;
    std::shared_ptr<PoolContainer> container = std::move(*it);
    active.erase(it);
    // Added at the back while TakeCopy takes from the front, so the copy just returned is the last
    // in line for reuse.
    collection.PassiveList.push_back(container);
    copy->transform()->SetParent(collection.ParentContainer.get());
}

}  // namespace Module::General
