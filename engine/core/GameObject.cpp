/*
 * Hands creation, activation and component adds to the running ObjectSystem, and answers lookups
 * from the object's own component list or the scenes' objects. The header's child and parent
 * searches funnel into VisitComponents, which takes a type-erased visitor and a context pointer
 * and stops as soon as the visitor returns true. The name and tag searches go through the object
 * system's list of live objects instead, so they see objects active in the hierarchy, in loaded
 * scenes or the persistent one.
 */
#include "engine/core/GameObject.h"

#include <string>

#include "engine/core/ObjectSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

// Emptied by hand because a vector's own destructor promises no element order.
GameObject::~GameObject() {
    // Components go newest first; the Transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    ObjectSystem* system = ObjectSystem::Require("GameObject::Create");
    return system ? system->CreateGameObject(std::move(name)) : nullptr;
}

Scene GameObject::scene() const {
    if (!scene_) return {};
    // Staging holds copies that Instantiate is still building, so these report no scene until they
    // are moved to their target.
    if (scene_->kind == detail::SceneKind::Assets || scene_->kind == detail::SceneKind::Staging)
        return {};
    ObjectSystem* system = ObjectSystem::Current();
    if (!system) return {};
    return system->SceneOf(scene_);
}

void GameObject::SetActive(bool value) {
    if (ObjectSystem* system = ObjectSystem::Current()) system->SetActive(*this, value);
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
}

namespace {
uint64_t g_layerChanges = 0;  // main thread
}  // namespace

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("A game object's layer must be from 0 to 31, got " + std::to_string(layer));
        return;
    }
    // An unchanged layer must not raise the counter, or whoever polls it would rescan for nothing.
    if (layer == layer_) return;
    layer_ = layer;
    ++g_layerChanges;
}

uint64_t GameObject::layerChanges() {
    return g_layerChanges;
}

// On refusal the component dies with its unique_ptr, which is why AddComponent then returns null
// and not its raw pointer.
bool GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t frameCallbacks) {
    ObjectSystem* system = ObjectSystem::Require("AddComponent");
    return system && system->AttachComponent(*this, std::move(component), frameCallbacks);
}

Component* GameObject::GetComponentAtIndex(size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

void GameObject::VisitComponents(Scope scope, bool includeInactive, ComponentVisitor visit,
                                 void* ctx) const {
    // Walks the list in place, so a visitor must not add or remove components.
    auto visitOwn = [&](const GameObject& go) {
        for (const auto& c : go.components_)
            if (c->IsAlive() && visit(c.get(), ctx)) return true;
        return false;
    };
    if (scope == Scope::Parents) {
        // An inactive ancestor is skipped by itself and the climb goes on above it.
        for (const Transform* t = transform_; t; t = t->parent())
            if ((includeInactive || t->gameObject()->activeInHierarchy_) &&
                visitOwn(*t->gameObject()))
                return;
        return;
    }
    auto walk = [&](auto& self, const GameObject& go) -> bool {
        // Downwards an inactive object ends its whole branch, since nothing below it can be active
        // in the hierarchy.
        if (!includeInactive && !go.activeInHierarchy_) return false;
        if (visitOwn(go)) return true;
        for (int i = 0; i < go.transform_->childCount(); ++i)
            if (self(self, *go.transform_->GetChild(i)->gameObject())) return true;
        return false;
    };
    walk(walk, *this);
}

GameObject* GameObject::Find(std::string_view name) {
    ObjectSystem* system = ObjectSystem::Current();
    if (!system || name.empty()) return nullptr;
    const size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        // A path: the first part names an active root.
        const std::string_view rootName = name.substr(0, slash);
        // "Arena/Spawn/Point1" splits into the root name "Arena" and the rest "Spawn/Point1". If
        // one root of that name lacks the path or its target is inactive, the next root of the
        // same name is tried.
        const std::string_view rest = name.substr(slash + 1);
        for (GameObject* root : FindObjectsOfType<GameObject>()) {
            if (root->transform_->parent() || root->name() != rootName) continue;
            Transform* t = root->transform_->Find(rest);
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
        return nullptr;
    }
    struct Ctx {
        std::string_view name;
        GameObject* found = nullptr;
    } ctx{name};
    system->VisitLiveObjects(
        false,
        [](Object& o, void* p) {
            auto* c = static_cast<Ctx*>(p);
            auto* go = dynamic_cast<GameObject*>(&o);
            if (go && go->name() == c->name) c->found = go;
            return c->found != nullptr;
        },
        &ctx);
    return ctx.found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : FindObjectsOfType<GameObject>())
        if (go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : FindObjectsOfType<GameObject>())
        if (go->tag_ == tag) out.push_back(go);
    return out;
}

}  // namespace engine
