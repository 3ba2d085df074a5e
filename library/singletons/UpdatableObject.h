#pragma once
// Ready-made scene component base for objects ticked by the SceneUpdateService:
// active on construction, with empty update methods. The main-thread executor
// derives from it.

#include "engine/core/MonoBehaviour.h"
#include "library/singletons/IUpdatable.h"

namespace Module::General {

class UpdatableObject : public engine::MonoBehaviour, public IUpdatable {
public:
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    void OnUpdate() override {}
    void OnPhysicsUpdate() override {}
    void OnLateUpdate() override {}

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }

private:
    bool isActive_ = true;
};

}  // namespace Module::General
