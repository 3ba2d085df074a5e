/*
 * Creates the self-instancing services in registry order and collects the exceptions thrown on the
 * way. For each type CreateInstances asks CreateSelfInstance for a component, which is an existing
 * one, a newly built one or one on a copy of its template, then calls Initialize and starts the
 * coroutine that calls OnLaunch a frame later. Exceptions become texts in a shared list, and a
 * list that is not empty at the end is handed to a GUILogs component.
 */
#include "library/singletons/SelfInstancingMono.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "library/logs/GUILogs.h"
#include "library/singletons/SelfInstancingTemplates.h"

namespace Module::General {

namespace {
// The slot holds a shared pointer that CreateInstances replaces, so a holder of the earlier
// pointer keeps its own list alive and unchanged.
std::shared_ptr<std::vector<std::string>>& PreloadLogsSlot() {
    static auto logs = std::make_shared<std::vector<std::string>>();
    return logs;
}

std::string FailureText(const std::string& typeName, const char* kind, const std::string& what) {
    return std::string(kind) + ": " + what + "\n  while creating " + typeName;
}
}  // namespace

const std::shared_ptr<std::vector<std::string>>& SelfInstancingMono::preloadLogsShared() {
    return PreloadLogsSlot();
}

bool SelfInstancingMono::IsEmptyObject() const {
    return gameObject() && gameObject()->transform()->childCount() == 0;
}

const engine::GameObject* SelfInstancingMono::Template() const {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(*this));
    return info ? GetObjectTemplate(*info) : nullptr;
}

const engine::GameObject* SelfInstancingMono::GetObjectTemplate(const engine::TypeInfo& type) {
    SelfInstancingTemplates* templates = SelfInstancingTemplates::Instance();
    if (!templates) return nullptr;
    SelfInstancingTemplates::Template found;
    if (!templates->TryGetValue(type.fullName, found)) return nullptr;
    return found.get();
}

engine::GameObject* SelfInstancingMono::CreateEmpty(const engine::TypeInfo& type) {
    const engine::ComponentType* component =
        engine::ComponentRegistry::Instance().Find(type.cppType);
    if (!component) {
        engine::Debug::LogError("Self-instancing type " + type.fullName +
                                " is not registered as a component");
        return nullptr;
    }
    engine::GameObject* go = engine::GameObject::Create(type.name);
    // A component that cannot be added takes its object with it, so callers get either an object
    // with the component or null.
    if (go && !component->add(*go)) {
        engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    return go;
}

engine::GameObject* SelfInstancingMono::TryInstantiateTemplate() {
    const engine::GameObject* templ = Template();
    if (!templ) return nullptr;
    return engine::Object::Instantiate(templ);
}

SelfInstancingMono* SelfInstancingMono::CreateSelfInstance(const engine::TypeInfo& type) {
    // An existing active component of the type (or a derived one) is reused,
    // even when its type declines automatic creation.
    for (SelfInstancingMono* existing : engine::Object::FindObjectsOfType<SelfInstancingMono>()) {
        if (engine::TypeRegistry::Instance().IsAssignable(type.cppType, typeid(*existing)))
            return existing;
    }
    engine::GameObject* go = CreateEmpty(type);
    if (!go) return nullptr;
    SelfInstancingMono* component = nullptr;
    // The exact run-time type is compared, so a component of a derived or unrelated service type
    // on the same object is not picked.
    for (SelfInstancingMono* c : go->GetComponents<SelfInstancingMono>())
        if (std::type_index(typeid(*c)) == type.cppType) component = c;
    if (!component) return nullptr;
    // This virtual method needs a live component to ask, so the object is built first and
    // destroyed again when the answer is no.
    if (!component->ShouldCreateSelfInstanceAutomatically()) {
        engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    if (!component->ShouldBeCreatedFromTemplate()) return component;
    // The template is looked up by the new component's run-time type. Without a copy the plain
    // object stays in use; with one the plain object is destroyed, so only one of the two remains.
    engine::GameObject* copy = component->TryInstantiateTemplate();
    if (!copy) return component;
    engine::Object::DestroyImmediate(go);
    return copy->GetComponent<SelfInstancingMono>();
}

engine::Coroutine SelfInstancingMono::DeferredLaunch() {
    co_await engine::NextFrame();
    OnLaunch();
}

void SelfInstancingMono::Launch() {
    StartCoroutine(DeferredLaunch());
}

void SelfInstancingMono::CreateInstances() {
    PreloadLogsSlot() = std::make_shared<std::vector<std::string>>();
    auto& registry = engine::TypeRegistry::Instance();
    // The try block sits inside the loop: a type that throws adds one text and the next type is
    // still processed. With five types and a throw in the second, the other four are still
    // attempted.
    for (const engine::TypeInfo* type : registry.GetImplementations<SelfInstancingMono>()) {
        try {
            SelfInstancingMono* instance = CreateSelfInstance(*type);
            if (instance) {
                instance->Initialize();
                // A duplicate singleton destroyed itself in Initialize.
                if (instance->gameObject() && instance->gameObject()->activeInHierarchy())
                    instance->StartCoroutine(instance->DeferredLaunch());
            }
        } catch (const std::exception& e) {
            preloadLogs().push_back(FailureText(type->fullName, "Exception", e.what()));
        } catch (...) {
            preloadLogs().push_back(FailureText(type->fullName, "Exception", "unknown"));
        }
    }
    if (!preloadLogs().empty()) CreateLogsOutput();
}

void SelfInstancingMono::CreateLogsOutput() {
    engine::GameObject* go = engine::GameObject::Create("GUI Logs Output");
    if (!go) return;
    engine::Object::DontDestroyOnLoad(go);
    if (auto* logs = go->AddComponent<GUILogs>()) logs->SetMessages(PreloadLogsSlot());
}

}  // namespace Module::General
