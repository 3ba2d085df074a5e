/*
 * Calls the registered objects and then the matching event on each physics step, frame and late
 * frame. Adding and removing only fill two queues, which LateUpdate merges into the list after its
 * own tick and event, so callbacks may register or remove objects while the list is walked.
 */
#include "library/singletons/SceneUpdateService.h"

#include <algorithm>

namespace Module::General {

namespace {
template <class C, class E>
bool Holds(const C& container, const E& entry) {
    return std::find(container.begin(), container.end(), entry) != container.end();
}
}  // namespace

SceneUpdateService::Entry SceneUpdateService::MakeEntry(IUpdatable* value) {
    Entry entry{value, nullptr};
    // A value that is not an engine Object gets no life token and counts as alive, so it must
    // exist until the merge that removes it.
    if (auto* obj = dynamic_cast<const engine::Object*>(value)) entry.life = engine::LifeOf(*obj);
    return entry;
}

void SceneUpdateService::AddUpdatableObject(IUpdatable* value) {
    if (!value) return;
    const Entry entry = MakeEntry(value);
    if (Holds(allUpdatableObjects, entry) || Holds(queueToAddUpdate, entry)) return;
    queueToAddUpdate.push_back(entry);
}

void SceneUpdateService::RemoveUpdatableObject(IUpdatable* value) {
    if (!value) return;
    const Entry entry = MakeEntry(value);
    if (!Holds(allUpdatableObjects, entry) && !Holds(queueToAddUpdate, entry)) return;
    if (Holds(queueToRemoveUpdate, entry)) return;
    queueToRemoveUpdate.push_back(entry);
}

void SceneUpdateService::Tick(void (IUpdatable::*method)()) {
    for (int32_t i = 0; i < updatableObjectCount; ++i) {
        const Entry& entry = allUpdatableObjects[static_cast<size_t>(i)];
        if (entry.Alive() && entry.object->IsActive()) (entry.object->*method)();
    }
}

void SceneUpdateService::FixedUpdate() {
    Tick(&IUpdatable::OnPhysicsUpdate);
    onPhysicsUpdateEvent_.Invoke();
}

void SceneUpdateService::Update() {
    Tick(&IUpdatable::OnUpdate);
    onUpdateEvent_.Invoke();
}

void SceneUpdateService::LateUpdate() {
    Tick(&IUpdatable::OnLateUpdate);
    onLateUpdateEvent_.Invoke();
    // Removals go first, so an object not yet listed that was added and then removed leaves the
    // waiting queue and is never ticked. Example: three listed, one of them removed and two
    // waiting gives 3 - 1 + 2 = 4 entries.
    RemoveUpdateObjectProcessing();
    AddUpdateObjectsProcessing();
}

void SceneUpdateService::RemoveUpdateObjectProcessing() {
    for (const Entry& entry : queueToRemoveUpdate) {
        auto listed = std::find(allUpdatableObjects.begin(), allUpdatableObjects.end(), entry);
        if (listed != allUpdatableObjects.end()) {
            allUpdatableObjects.erase(listed);
            continue;
        }
        auto waiting = std::find(queueToAddUpdate.begin(), queueToAddUpdate.end(), entry);
        if (waiting != queueToAddUpdate.end()) queueToAddUpdate.erase(waiting);
    }
    queueToRemoveUpdate.clear();
    auto dead = [](const Entry& e) { return !e.Alive(); };
    std::erase_if(allUpdatableObjects, dead);
    std::erase_if(queueToAddUpdate, dead);
}

void SceneUpdateService::AddUpdateObjectsProcessing() {
    allUpdatableObjects.insert(allUpdatableObjects.end(), queueToAddUpdate.begin(),
                               queueToAddUpdate.end());
    queueToAddUpdate.clear();
    // Stays equal to the list size until the next merge, which keeps the index in Tick in range.
    updatableObjectCount = static_cast<int32_t>(allUpdatableObjects.size());
}

}  // namespace Module::General
