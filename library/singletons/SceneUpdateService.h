#pragma once
// A scene component that ticks registered IUpdatable objects on the physics
// step, the frame and the late frame, then raises the matching event. Added
// and removed objects take effect only at the end of a late frame, so the
// list never changes while it is walked. Placed in a scene by whoever needs it;
// nothing creates one on its own.
//
// A registered scene object that is destroyed without being removed is
// skipped from then on and dropped at the next late-frame merge.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "library/singletons/ISceneUpdateService.h"

namespace Module::General {

class SceneUpdateService : public engine::MonoBehaviour, public ISceneUpdateService {
public:
    engine::Event<>& OnPhysicsUpdateEvent() override { return onPhysicsUpdateEvent_; }
    engine::Event<>& OnUpdateEvent() override { return onUpdateEvent_; }
    engine::Event<>& OnLateUpdateEvent() override { return onLateUpdateEvent_; }

    /// Queued once, unless already listed or waiting; null is ignored.
    void AddUpdatableObject(IUpdatable* value) override;
    /// Queued once, when listed or waiting to be added; otherwise nothing.
    void RemoveUpdatableObject(IUpdatable* value) override;

    /// Entries the per-tick walks visit: the list size after the last merge.
    int32_t UpdatableObjectCount() const { return updatableObjectCount; }

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }

private:
    struct Entry {
        IUpdatable* object = nullptr;
        // Set for scene objects, so a destroyed one is never called.
        std::shared_ptr<engine::detail::ObjectLife> life;

        bool Alive() const { return !life || life->alive; }
        bool operator==(const Entry& o) const { return object == o.object && life == o.life; }
    };

    static Entry MakeEntry(IUpdatable* value);
    void Tick(void (IUpdatable::*method)());
    void RemoveUpdateObjectProcessing();
    void AddUpdateObjectsProcessing();

    engine::Event<> onUpdateEvent_;
    engine::Event<> onPhysicsUpdateEvent_;
    engine::Event<> onLateUpdateEvent_;
    std::vector<Entry> allUpdatableObjects;
    std::deque<Entry> queueToAddUpdate;
    std::deque<Entry> queueToRemoveUpdate;
    int32_t updatableObjectCount = 0;
};

}  // namespace Module::General
