// The trap base: what reaches which hook as fighters, items and props cross
// the trigger, the aiming points the AI asks for, and the sound point.

#include "world/traps/Trap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::Traps::test {
namespace {

using Calls = std::vector<std::string>;

class TrapTest : public TrapsFixture {
protected:
    /// A loose body 5 m away made of two 0.2 m boxes on children (an item's
    /// parts) and a sensing trigger of its own, with a component of type T
    /// on the body's object.
    template <class T>
    T* MakeBody(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({0, 1, -5});
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        for (float x : {-0.2f, 0.2f}) {
            engine::GameObject* part = engine::GameObject::Create(name + "Part");
            part->transform()->SetParent(object->transform(), false);
            part->transform()->SetLocalPosition({x, 0, 0});
            part->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        }
        return object->AddComponent<T>();
    }
    static void Place(engine::Component* c, const Vector3& at) { c->transform()->SetPosition(at); }

    // A 2 m box at x 1..3.
    RecordingTrap* trap = MakeTrap<RecordingTrap>("Trap", {2, 1, 0}, {2, 2, 2});
};

TEST_F(TrapTest, OnlyAFightersMainBodyEntersAndLeavesThroughTheFighterHooks) {
    TrapFighter fighter("Fighter", {-3, 0, 0});
    RunFrames(2);
    fighter.MoveTo({0.5f, 0, 0});  // the arm in, the hips out
    RunFrames(2);
    EXPECT_EQ(trap->calls, Calls{});
    fighter.MoveTo({2, 0, 0});  // both in
    RunFrames(2);
    fighter.MoveTo({0.5f, 0, 0});  // the hips out, the arm still in
    RunFrames(2);
    fighter.MoveTo({-3, 0, 0});
    RunFrames(2);
    EXPECT_EQ(trap->calls, (Calls{"CharacterIn:Fighter", "CharacterOut:Fighter"}));
}

TEST_F(TrapTest, ItemsAndPropsEnterAndLeaveOnceButACarriedFightersHandleReachesNoHook) {
    auto* weapon = MakeBody<Items::PickableItemController>("Weapon");
    auto* crate = MakeBody<InteractableObjectElement>("Crate");
    // A knocked-out fighter's handle that also carries the prop marker.
    auto* handle = MakeBody<Items::FighterPickableItemController>("Handle");
    handle->gameObject()->AddComponent<InteractableObjectElement>();
    RunFrames(2);
    for (engine::Component* body :
         {static_cast<engine::Component*>(weapon), static_cast<engine::Component*>(crate),
          static_cast<engine::Component*>(handle)}) {
        Place(body, {2, 1, 0});
        RunFrames(2);
        Place(body, {0, 1, -5});
        RunFrames(2);
    }
    EXPECT_EQ(trap->calls,
              (Calls{"ItemIn:Weapon", "ItemOut:Weapon", "PropIn:Crate", "PropOut:Crate"}));
}

TEST_F(TrapTest, PointsAreCachedEachFrameAndTheBaseStartDecidesWhichOneTheAiAims) {
    engine::GameObject* point = engine::GameObject::Create("Aim");
    point->transform()->SetPosition({2, 0, 3});
    trap->initiationPointTransform = point->transform();
    RunFrames(1);  // the base start step sees the point
    EXPECT_EQ(trap->Position(), Vector3(2, 1, 0));
    EXPECT_EQ(trap->InitiationPoint(), Vector3(2, 0, 3));
    EXPECT_EQ(trap->InitiationPointTransform(), point->transform());
    point->transform()->SetPosition({4, 0, 3});
    EXPECT_EQ(trap->InitiationPoint(), Vector3(2, 0, 3));  // until the next frame
    RunFrames(1);
    EXPECT_EQ(trap->InitiationPoint(), Vector3(4, 0, 3));

    // A kind whose own start step leaves the base one out aims at itself.
    struct OwnStart : RecordingTrap {
        void Start() override {}
    };
    auto* own = MakeTrap<OwnStart>("OwnStart", {-4, 1, 0}, {1, 1, 1});
    own->initiationPointTransform = point->transform();
    RunFrames(1);
    EXPECT_EQ(own->InitiationPoint(), Vector3(-4, 1, 0));
    EXPECT_EQ(own->InitiationPointTransform(), own->transform());
}

TEST_F(TrapTest, AWorkerReadsThePointsWhole) {
    engine::GameObject* aim = engine::GameObject::Create("Aim");
    trap->initiationPointTransform = aim->transform();
    trap->transform()->SetPosition({0, 0, 0});
    RunFrames(1);
    // Frame k puts the trap at (k, k, k) and its point at (-k, -k, -k).
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0}, reads{0};
    std::thread worker([&] {
        while (!stop.load()) {
            const Vector3 p = trap->Position(), q = trap->InitiationPoint();
            if (p.x != p.y || p.y != p.z || q.x != q.y || q.y != q.z) ++torn;
            ++reads;
        }
    });
    for (int k = 1; k <= 200; ++k) {
        trap->transform()->SetPosition({float(k), float(k), float(k)});
        aim->transform()->SetPosition({-float(k), -float(k), -float(k)});
        RunFrames(1);
    }
    while (reads.load() < 100) std::this_thread::yield();
    stop = true;
    worker.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(trap->InitiationPoint(), Vector3(-200, -200, -200));
}

TEST_F(TrapTest, AimingPointsAreDrawnByTypeAndBadListsFallBackToTheInitiationPoint) {
    auto point = [](const char* name) { return engine::GameObject::Create(name)->transform(); };
    engine::Transform *a = point("A"), *b = point("B"), *gone = point("Gone");
    // Set up before its first activation, as a scene file does.
    engine::GameObject* object = engine::GameObject::Create("Aimed");
    object->SetActive(false);
    auto* aimed = object->AddComponent<RecordingTrap>();
    aimed->initiationPointTransform = point("Initiation");
    aimed->initiationPointsTransform.Add(TrapPointType::NearestPoint, {a, b});
    aimed->initiationPointsTransform.Add(TrapPointType::MiddlePoint, {});
    aimed->initiationPointsTransform.Add(TrapPointType::FarPoint, {gone});
    engine::Object::DestroyImmediate(gone->gameObject());
    object->SetActive(true);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Trap \"Aimed\": the MiddlePoint aiming points are empty; those draws use "
                  "its initiation point",
                  "Trap \"Aimed\": the FarPoint aiming points include a missing point; those "
                  "draws use its initiation point"}));
    RunFrames(1);

    std::set<engine::Transform*> nearest;
    for (int i = 0; i < 40; ++i)
        nearest.insert(aimed->GetInitialPointByTrapPointType(TrapPointType::NearestPoint));
    EXPECT_EQ(nearest, (std::set<engine::Transform*>{a, b}));
    for (TrapPointType type : {TrapPointType::MiddlePoint, TrapPointType::FarPoint})
        EXPECT_EQ(aimed->GetInitialPointByTrapPointType(type), aimed->initiationPointTransform);
    aimed->initiationPointsTransform.Clear();  // no entry at all
    EXPECT_EQ(aimed->GetInitialPointByTrapPointType(TrapPointType::NearestPoint),
              aimed->initiationPointTransform);
}

TEST_F(TrapTest, ATrapWithoutASourceGetsASoundPointAndOneWithASourceKeepsIt) {
    ASSERT_NE(trap->audioSource, nullptr);
    engine::Transform* soundPoint = trap->audioSourceTransform.get();
    ASSERT_NE(soundPoint, nullptr);
    EXPECT_EQ(soundPoint->name(), "Sound Point");
    EXPECT_EQ(soundPoint->parent(), trap->transform());
    EXPECT_EQ(trap->audioSource->transform(), soundPoint);
    ASSERT_NE(trap->TrapSoundController(), nullptr);
    EXPECT_TRUE(trap->TrapSoundController()->IsAudioExist());
    trap->SetTrapSoundPosition({5, 6, 7});
    EXPECT_EQ(soundPoint->position(), Vector3(5, 6, 7));

    engine::GameObject* object = engine::GameObject::Create("Own");
    auto* own = object->AddComponent<RecordingTrap>();
    own->audioSource = object->AddComponent<engine::AudioSource>();
    own->InitializeAudio(nullptr);
    EXPECT_EQ(object->transform()->childCount(), 0);
    EXPECT_EQ(own->audioSource->gameObject(), object);
}

}  // namespace
}  // namespace Brawnex::Traps::test
