#pragma once
// Base of the program's global services that create themselves before the
// first scene loads. The bootstrap (CreateInstances) makes one scene object per
// concrete subclass, in the type registry's order, calls Initialize at once and
// OnLaunch one frame later. Failures are collected and shown by the on-screen
// error log, since no window exists yet.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflect/TypeRegistry.h"

namespace Module::General {

class SelfInstancingMono : public engine::MonoBehaviour {
public:
    /// One text per service that failed during start-up; shared with the
    /// error log that shows it.
    static std::vector<std::string>& preloadLogs() { return *preloadLogsShared(); }
    static const std::shared_ptr<std::vector<std::string>>& preloadLogsShared();

    /// False: the bootstrap does not create this type.
    virtual bool ShouldCreateSelfInstanceAutomatically() const { return true; }
    /// True: the bootstrap makes this type from its registered template, if any.
    virtual bool ShouldBeCreatedFromTemplate() const { return false; }
    /// Called right after creation.
    virtual void Initialize() {}
    /// Called one frame after creation.
    virtual void OnLaunch() {}

    /// True when the component's object has no children.
    bool IsEmptyObject() const;
    /// The template registered for this component's run-time type, or null.
    const engine::GameObject* Template() const;

    /// The bootstrap: run once, before the first scene loads.
    static void CreateInstances();
    /// Finds or makes the instance of one type; null when it declines.
    static SelfInstancingMono* CreateSelfInstance(const engine::TypeInfo& type);
    template <class T>
    static T* CreateSelfInstance() {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find<T>();
        if (!info) return nullptr;
        return dynamic_cast<T*>(CreateSelfInstance(*info));
    }
    /// A new object named after the type's short name with one component of it.
    static engine::GameObject* CreateEmpty(const engine::TypeInfo& type);
    static const engine::GameObject* GetObjectTemplate(const engine::TypeInfo& type);
    /// Makes the "GUI Logs Output" overlay showing `preloadLogs`.
    static void CreateLogsOutput();

    /// Waits one frame, then calls OnLaunch.
    engine::Coroutine DeferredLaunch();
    void Launch();
    /// A copy of Template(), or null when none is registered.
    engine::GameObject* TryInstantiateTemplate();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }
};

}  // namespace Module::General
