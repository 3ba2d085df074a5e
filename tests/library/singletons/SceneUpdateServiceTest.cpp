/*
 * Runs a SceneUpdateService through whole engine frames and checks which registered objects were
 * called, in what order and in which frame. The recorders and the fixture share one trace: a tick
 * appends an entry, and a test takes the entries after running some frames. Additions and removals
 * are queued when requested and merged at the end of the late tick, so a newly added object is
 * first called one frame later. That is why a test may run two frames and expect the calls of one.
 */
#include "library/singletons/SceneUpdateService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/RegisterComponent.h"
#include "library/LibraryTypes.h"
#include "library/singletons/UpdatableObject.h"
#include "tests/support/EngineFixture.h"

namespace Module::General {
namespace {

/// A plain updatable that writes "<name>.<tick>" to a shared trace.
class Recorder : public IUpdatable {
public:
    // The trace is held by reference, so it must outlive the recorder; the fixture's member does.
    Recorder(std::string name, std::vector<std::string>& trace)
        : name_(std::move(name)), trace_(trace) {}

    bool IsActive() const override { return active_; }
    void SetIsActive(bool value) override { active_ = value; }
    void OnPhysicsUpdate() override { Record("physics"); }
    void OnUpdate() override {
        Record("update");
        // The hook runs after the entry is written, so a change it requests comes later than this
        // update in the trace.
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Record("late"); }

    std::function<void()> onUpdate;

private:
    void Record(const char* tick) { trace_.push_back(name_ + "." + tick); }
    std::string name_;
    std::vector<std::string>& trace_;
    bool active_ = true;
};

class CountingObject : public UpdatableObject {
public:
    void OnUpdate() override { ++updates; }
    int updates = 0;
};

class LibrarySceneUpdateService : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        engine::RegisterComponent<CountingObject, UpdatableObject>("Tests.CountingObject");
        service = engine::GameObject::Create("Updates")->AddComponent<SceneUpdateService>();
    }
    // Hands over the entries and leaves an empty trace, so an expectation covers just the frames
    // since the last take.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    SceneUpdateService* service = nullptr;
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(LibrarySceneUpdateService, ChangesDuringATickWaitForTheEndOfTheLateFrame) {
    Recorder a("a", trace), b("b", trace);
    service->AddUpdatableObject(&a);
    RunFrames(1);  // merged at the end of this late frame
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_EQ(service->UpdatableObjectCount(), 1);

    // Both requests arrive inside the update tick, while the service is in the middle of calling
    // its objects.
    a.onUpdate = [&] {
        service->AddUpdatableObject(&b);
        service->RemoveUpdatableObject(&a);
    };
    RunFrames(1);
    // a keeps its late call in the frame it removed itself; b is not called yet.
    EXPECT_EQ(TakeTrace(), (Trace{"a.physics", "a.update", "a.late"}));
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), (Trace{"b.physics", "b.update", "b.late"}));
    // One object left and one came in at the same merge, so the count is still 1.
    EXPECT_EQ(service->UpdatableObjectCount(), 1);
}

TEST_F(LibrarySceneUpdateService, QueuesAreDeduplicatedAndRemovalsGoFirst) {
    Recorder a("a", trace), b("b", trace), never("never", trace);
    service->AddUpdatableObject(&a);
    service->AddUpdatableObject(&a);
    service->RemoveUpdatableObject(&never);  // never added: nothing
    service->AddUpdatableObject(&b);
    service->RemoveUpdatableObject(&b);  // added and removed before the merge: never runs
    // The first frame merges, the second calls: one set of three entries, although a was added
    // twice.
    RunFrames(2);
    EXPECT_EQ(service->UpdatableObjectCount(), 1);
    EXPECT_EQ(TakeTrace(), (Trace{"a.physics", "a.update", "a.late"}));

    service->RemoveUpdatableObject(&a);
    RunFrames(2);  // called to the end of the frame of its removal, then no more
    EXPECT_EQ(TakeTrace(), (Trace{"a.physics", "a.update", "a.late"}));
    service->AddUpdatableObject(&a);  // registered again in a later frame
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), (Trace{"a.physics", "a.update", "a.late"}));
}

TEST_F(LibrarySceneUpdateService, InactiveObjectsAreSkippedAndEventsAlwaysFire) {
    int physics = 0, updates = 0, lates = 0;
    service->OnPhysicsUpdateEvent().Subscribe([&] { ++physics; });
    service->OnUpdateEvent().Subscribe([&] { ++updates; });
    service->OnLateUpdateEvent().Subscribe([&] { ++lates; });
    // No object is registered yet; the events fire once per frame all the same.
    RunFrames(3);
    EXPECT_EQ(physics, 3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lates, 3);

    Recorder a("a", trace);
    service->AddUpdatableObject(&a);
    RunFrames(1);
    a.SetIsActive(false);
    // The object stays registered while inactive but gets none of the three ticks.
    RunFrames(2);
    EXPECT_TRUE(TakeTrace().empty());
    a.SetIsActive(true);  // resumes without registering again
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), (Trace{"a.physics", "a.update", "a.late"}));
}

TEST_F(LibrarySceneUpdateService, ADestroyedSceneObjectIsNeverCalledAgain) {
    auto* counting = engine::GameObject::Create("Counting")->AddComponent<CountingObject>();
    EXPECT_TRUE(counting->IsActive());
    service->AddUpdatableObject(counting);
    RunFrames(2);
    // Two frames give one update, because the first frame ended with the merge.
    EXPECT_EQ(counting->updates, 1);

    // The object goes without a RemoveUpdatableObject call, and the count must still fall from 1
    // to 0.
    engine::Object::DestroyImmediate(counting->gameObject());
    RunFrames(2);  // would call into freed memory if it were still walked
    EXPECT_EQ(service->UpdatableObjectCount(), 0);
}

}  // namespace
}  // namespace Module::General
