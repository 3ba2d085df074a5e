/*
 * Checks when destroyed objects and components go away, which callbacks they get and what happens
 * when those callbacks destroy or move objects themselves. Destroy queues its target for the end
 * of the frame, so the tests run a frame before looking, while DestroyImmediate has finished when
 * it returns. Recorders append their callbacks to a shared call list that TakeCalls empties, and
 * Ref handles show whether an object still exists. Later tests separate a hierarchy already being
 * destroyed, which cannot be split up, from objects moved away before their turn, which survive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class SceneDestroy : public SceneFixture {
protected:
    /// Destroys `root`'s object at the end of a frame; its hierarchy's
    /// OnDisable and OnDestroy calls, in order.
    Lines DestroyInOneFrame(Recorder& root) {
        // Calls logged before the destroy are dropped here, so the result holds just the ending
        // callbacks of this one frame.
        TakeCalls();
        Object::Destroy(root.gameObject());
        RunFrames(1);
        Lines ends;
        // The frame still runs its updates before the destroy takes effect; those calls are left
        // out of the result.
        for (const std::string& call : TakeCalls())
            if (call.ends_with("OnDisable") || call.ends_with("OnDestroy")) ends.push_back(call);
        return ends;
    }
};

TEST_F(SceneDestroy, DestroyTakesEffectAtTheEndOfTheFrameAndReferencesReadNull) {
    Recorder* parent = MakeRecorder("parent");
    Recorder* child = MakeRecorder("child", parent->transform());
    Ref<GameObject> parentRef = parent->gameObject();
    Ref<Recorder> childRef = child;
    Ref<Component> childAsComponent = childRef;  // Ref<Base> from Ref<Derived>
    Ref<Transform> childTransform = child->transform();
    RunFrames(1);
    TakeCalls();

    // The request comes from the first Update of the frame, yet the child's Update and both
    // LateUpdates still follow. At the end the whole hierarchy is disabled, parent first, before
    // the first OnDestroy runs.
    parent->on["Update"] = [](Recorder& self) { Object::Destroy(self.gameObject()); };
    parent->on["LateUpdate"] = [&](Recorder&) {
        Calls().push_back(childRef ? "child still there" : "child gone");
    };
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), (Lines{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update",
                                  "child.Update", "parent.LateUpdate", "child still there",
                                  "child.LateUpdate", "parent.OnDisable", "child.OnDisable",
                                  "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childAsComponent.get(), nullptr);
    EXPECT_TRUE(childTransform == nullptr);
    // Going through a handle whose object is gone throws instead of reaching freed memory.
    EXPECT_THROW((void)childRef->label, MissingReferenceException);
    EXPECT_TRUE(Object::FindObjectsOfType<Recorder>(true).empty());
    RunFrames(1);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SceneDestroy, ImmediateDelayedAndComponentDestroys) {
    // A component alone, at once.
    Recorder* a = MakeRecorder("a");
    Ref<Recorder> aRef = a;
    Ref<GameObject> aObject = a->gameObject();
    TakeCalls();
    // Destroying a component leaves its game object alive, with the Transform as the one component
    // left.
    Object::DestroyImmediate(a);
    EXPECT_EQ(TakeCalls(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(aRef);
    ASSERT_TRUE(aObject);
    EXPECT_EQ(aObject->componentCount(), 1u);
    EXPECT_EQ(aObject->GetComponent<Recorder>(), nullptr);

    // After a scaled delay: 0.1 s is the fifth 0.02 s frame.
    Ref<GameObject> b = MakeRecorder("b")->gameObject();
    Object::Destroy(b, 0.1f);
    RunFrames(4);
    EXPECT_TRUE(b);
    RunFrames(1);
    EXPECT_FALSE(b);

    // Made and destroyed after the frame's Start pass: it never starts (and
    // the pass of the next frame must not meet it).
    Recorder* spawner = MakeRecorder("spawner");
    spawner->on["LateUpdate"] = [](Recorder& self) {
        // Clearing the handlers makes the spawner act once, although it lives through three
        // frames.
        self.on.clear();
        Object::DestroyImmediate(MakeRecorder("brief")->gameObject());
    };
    // The first frame makes and destroys the brief object in LateUpdate; the further frames run
    // the Start passes that would stumble over a leftover entry.
    RunFrames(3);
    Lines calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "brief.Start"), 0);
    Object::DestroyImmediate(spawner->gameObject());

    // Never active: no Awake, so no OnDestroy either.
    Ref<GameObject> sleeper = MakeRecorder("sleeper", nullptr, false)->gameObject();
    TakeCalls();
    Object::Destroy(sleeper);
    RunFrames(1);
    EXPECT_FALSE(sleeper);
    EXPECT_EQ(TakeCalls(), (Lines{}));

    // Misuse is reported and skipped; null is ignored.
    Object::Destroy(aObject->transform());
    Object::Destroy(nullptr);
    RunFrames(1);
    EXPECT_TRUE(aObject);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (Lines{"Cannot destroy the Transform of \"a\"; destroy its game object instead"}));
}

TEST_F(SceneDestroy, CallbacksMayDestroyDuringTheirOwnDestruction) {
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b");
    Ref<Recorder> bRef = b;
    // The handle is captured by value, so the callback does not depend on the test's raw pointer.
    // Since b is queued while the end-of-frame pass is running, the pass has to pick up late
    // additions for b to end in this frame.
    a->on["OnDestroy"] = [bRef](Recorder&) { Object::Destroy(bRef->gameObject()); };
    b->on["OnDisable"] = [](Recorder& self) { Object::DestroyImmediate(self.gameObject()); };
    TakeCalls();
    Object::Destroy(a->gameObject());
    RunFrames(1);
    // a's OnDestroy destroys b in the same pass; b's OnDisable destroying
    // itself again changes nothing, and its OnDestroy runs once.
    Lines calls = TakeCalls();
    // The range below steps back four entries from the end, which needs at least four calls. The
    // earlier entries are the frame's ordinary updates.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(Lines(calls.end() - 4, calls.end()),
              (Lines{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(bRef);
}

TEST_F(SceneDestroy, AnObjectBeingDestroyedKeepsItsParent) {
    // Moves tried from the callbacks of a hierarchy's own destruction: each is
    // refused, and the child goes down whole with its parent.
    struct Case {
        const char* mover;     // whose callback tries the move
        const char* callback;  // which callback
        bool toRoot;           // to the scene root, else under "holder"
    };
    // Both movers are tried in both callbacks. When the parent's OnDisable runs, the child has had
    // no callback of its own yet, so its refusal shows that the whole hierarchy is marked before
    // the first callback.
    for (const Case& c : {Case{"parent", "OnDestroy", false}, Case{"parent", "OnDisable", true},
                          Case{"child", "OnDestroy", true}, Case{"child", "OnDisable", false}}) {
        SCOPED_TRACE(std::string(c.mover) + "." + c.callback);
        Transform* holder = GameObject::Create("holder")->transform();
        Recorder* parent = MakeRecorder("parent");
        Recorder* child = MakeRecorder("child", parent->transform());
        Ref<Recorder> childRef = child;
        Ref<Transform> childTransform = child->transform();
        // The comparison goes through std::string because comparing two const char pointers would
        // compare addresses, not text.
        Recorder* mover = std::string(c.mover) == "parent" ? parent : child;
        // The captures are references to this iteration's locals, which works because the callback
        // runs inside the DestroyInOneFrame call below.
        mover->on[c.callback] = [&](Recorder&) {
            childTransform->SetParent(c.toRoot ? nullptr : holder);
        };
        EXPECT_EQ(DestroyInOneFrame(*parent), (Lines{"parent.OnDisable", "child.OnDisable",
                                                     "parent.OnDestroy", "child.OnDestroy"}));
        EXPECT_FALSE(childRef);
        EXPECT_FALSE(childTransform);
        EXPECT_EQ(holder->childCount(), 0);
        EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 0u);
        EXPECT_EQ(log().Texts(LogLevel::Error),
                  (Lines{"Cannot set the parent of \"child\": it is being destroyed"}));
        // The error list is compared in full, so a message left over from this case would fail the
        // next one.
        log().Clear();
        Object::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(SceneDestroy, ARootBeingDestroyedGoesDownWholeWhereverItsCallbacksMoveIt) {
    // Moves to another scene from the callbacks of the root's own destruction.
    Scene arena = SceneManager::LoadScene("SceneTestArena", LoadSceneMode::Additive);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "to another scene" : "kept across loads");
        // The arena brings a recorder of its own, so the check at the end compares with this count
        // instead of zero.
        const size_t recorders = Object::FindObjectsOfType<Recorder>(true).size();
        Recorder* parent = MakeRecorder("parent");
        Ref<Recorder> parentRef = parent;
        Ref<Recorder> childRef = MakeRecorder("child", parent->transform());
        // Unlike a change of parent, these moves log nothing that the test looks for; what matters
        // is that the new scene does not save the hierarchy. Both objects still get their
        // callbacks in the usual order and are gone after the frame.
        parent->on["OnDisable"] = [&](Recorder& self) {
            if (way == 0)
                SceneManager::MoveGameObjectToScene(self.gameObject(), arena);
            else
                Object::DontDestroyOnLoad(self.gameObject());
        };
        EXPECT_EQ(DestroyInOneFrame(*parent), (Lines{"parent.OnDisable", "child.OnDisable",
                                                     "parent.OnDestroy", "child.OnDestroy"}));
        EXPECT_FALSE(parentRef);
        EXPECT_FALSE(childRef);
        EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), recorders);
    }
}

TEST_F(SceneDestroy, AnObjectMovedOutBeforeTheDestroyReachesItSurvives) {
    Transform* holder = GameObject::Create("holder")->transform();
    Recorder* parent = MakeRecorder("parent");
    Ref<Recorder> child = MakeRecorder("child", parent->transform());
    // Destroyed in the same end-of-frame pass, before the parent: its
    // OnDestroy takes the child out of the parent's hierarchy in time.
    Recorder* first = MakeRecorder("first");
    first->on["OnDestroy"] = [&](Recorder&) { child->transform()->SetParent(holder); };
    RunFrames(1);
    TakeCalls();
    // The order of these two requests matters: the first object's OnDestroy has to run before the
    // parent's turn. Were the parent queued first, the child would already be going down with it
    // and the move would be refused.
    Object::Destroy(first->gameObject());
    Object::Destroy(parent->gameObject());
    RunFrames(1);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->transform()->parent(), holder);
    EXPECT_TRUE(child->isActiveAndEnabled());
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
    RunFrames(1);
    Lines calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDisable"), 0);
    // One Update comes from the frame that destroyed the parent and one from the frame after it,
    // so the child did not miss a beat.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.Update"), 2);
    // It can still take components and be destroyed on its own.
    EXPECT_NE(child->gameObject()->AddComponent<Recorder>(), nullptr);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
    Object::DestroyImmediate(child->gameObject());
    EXPECT_FALSE(child);
}

TEST_F(SceneDestroy, AnObjectMovedOutOfAnUnloadingSceneSurvives) {
    // Made before the arena becomes the active scene, so it belongs to another scene and outlives
    // the unload.
    Transform* holder = GameObject::Create("holder")->transform();
    Scene arena = SceneManager::LoadScene("SceneTestArena", LoadSceneMode::Additive);
    // New objects go to the active scene, which is how the recorder made next becomes a root of
    // the arena.
    ASSERT_TRUE(SceneManager::SetActiveScene(arena));
    Ref<Recorder> kept = MakeRecorder("kept");  // a second root of the arena
    Recorder* arenaRoot = arena.GetRootGameObjects()[0]->GetComponent<Recorder>();
    ASSERT_NE(arenaRoot, nullptr);
    // The arena's own root comes before the added one, so its OnDestroy runs while the other root
    // has not yet been reached and can still be moved.
    arenaRoot->on["OnDestroy"] = [&](Recorder&) { kept->transform()->SetParent(holder); };
    RunFrames(1);
    TakeCalls();
    ASSERT_NE(SceneManager::UnloadSceneAsync(arena), nullptr);
    RunFrames(1);
    EXPECT_FALSE(arena.isLoaded());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform()->parent(), holder);
    // Changing the parent also moved the object to the new parent's scene.
    EXPECT_TRUE(kept->gameObject()->scene() == holder->gameObject()->scene());
    EXPECT_TRUE(kept->isActiveAndEnabled());
    Lines calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "kept.OnDestroy"), 0);
}

// This interface has no engine base class, so lookups and handles have to work for types that know
// nothing of components.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int health() const = 0;
};
struct Target : MonoBehaviour, IDamageable {
    int health() const override { return 3; }
};

TEST_F(SceneDestroy, InterfaceLookupsAndHandlesFollowTheComponent) {
    GameObject* go = GameObject::Create("target");
    auto* target = go->AddComponent<Target>();
    IDamageable* found = nullptr;
    ASSERT_TRUE(go->TryGetComponent(found));
    // The interface is the second base of the component, so its address can differ from that of
    // the component; the cast adjusts the pointer before comparing.
    EXPECT_EQ(found, static_cast<IDamageable*>(target));
    EXPECT_EQ(Object::FindObjectOfType<IDamageable>(), found);
    Ref<IDamageable> byInterface = found;
    Ref<MonoBehaviour> asBehaviour = target;
    EXPECT_EQ(asBehaviour.As<Target>().get(), target);
    // A cast to an unrelated component type gives an empty handle and does not throw.
    EXPECT_EQ(DynamicRefCast<Recorder>(asBehaviour), nullptr);
    EXPECT_EQ(byInterface->health(), 3);

    int sent = 0;
    // The exception stops at the behaviour that threw it and is logged, so the sender carries on.
    // The count is 1 because the object holds a single behaviour.
    SendToBehaviours(*go, [&](MonoBehaviour&) {
        ++sent;
        throw std::runtime_error("collision handler failed");
    });
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(log().Texts(LogLevel::Exception), (Lines{"collision handler failed"}));

    Object::DestroyImmediate(go);
    // The handle typed as the interface is cleared too, although it was made from a plain
    // interface pointer.
    EXPECT_FALSE(byInterface);
    EXPECT_FALSE(asBehaviour);
    EXPECT_EQ(Object::FindObjectOfType<IDamageable>(), nullptr);
}

}  // namespace
}  // namespace engine::test
