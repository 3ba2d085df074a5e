#pragma once
// A scene singleton: the first initialised instance of T registers itself as
// T's one Instance and survives scene changes; a second one logs and destroys
// its own object. There is no lazy creation: Instance is null until the
// bootstrap (or other code) has initialised one.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Module::General {

template <class T>
class MonoSingleton : public SelfInstancingMono {
public:
    static T* Instance() { return instance_.get(); }

    bool ShouldCreateSelfInstanceAutomatically() const override { return true; }

    void Initialize() override {
        SelfInstancingMono::Initialize();
        if (instance_) {
            const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(*this));
            engine::Debug::LogError("Singleton " +
                                    (info ? info->fullName : std::string(typeid(*this).name())) +
                                    " already exists!");
            engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
    }

protected:
    static void SetInstance(T* value) { instance_ = value; }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Module::General
