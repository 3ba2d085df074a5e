/*
 * Loads, unloads, writes and rebuilds scenes and checks the names, references, callbacks and error
 * texts that result. The fixture's event handlers write to the same list as the recorders, so
 * scene events and behaviour callbacks can be compared in one sequence. A test begins with a
 * single start-up scene, which the first Single load replaces. Synchronous loads finish within the
 * call, while asynchronous operations need frames to be run before they advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/json/JsonText.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class SceneLoad : public SceneFixture {
protected:
    // The base fixture has already set the data folder and emptied the call list when these
    // handlers are added.
    SceneLoad() {
        SceneManager::sceneLoaded().Subscribe([this](Scene s, LoadSceneMode mode) {
            Calls().push_back("loaded " + s.name() + " " + EnumName(mode));
        });
        SceneManager::sceneUnloaded().Subscribe(
            [](Scene s) { Calls().push_back("unloaded " + s.name()); });
    }

    // Keeps the order of the input, so comparing the result also checks the order of the root
    // objects.
    static Lines Names(const std::vector<GameObject*>& objects) {
        Lines out;
        for (auto* go : objects) out.push_back(go->name());
        return out;
    }
};

TEST_F(SceneLoad, ASceneLoadsRunsInstantiatesAPrefabAndUnloads) {
    Scene main = SceneManager::LoadScene("SceneTestMain");
    ASSERT_TRUE(main.isLoaded());
    // The old scene goes before the new one wakes, and the loaded event comes after the last
    // OnEnable. The inactive Sleeper leaves no trace here.
    EXPECT_EQ(TakeCalls(), (Lines{"unloaded Untitled", "root.Awake", "root.OnEnable", "child.Awake",
                                  "child.OnEnable", "loaded SceneTestMain Single"}));
    EXPECT_EQ(main.name(), "SceneTestMain");
    EXPECT_EQ(main.path(), "scenes/SceneTestMain.json");
    EXPECT_EQ(main.buildIndex(), 0);
    EXPECT_TRUE(SceneManager::GetActiveScene() == main);
    EXPECT_EQ(Names(main.GetRootGameObjects()), (Lines{"Root", "Sleeper"}));

    // Fields and references as the file gives them.
    auto* root = main.GetRootGameObjects()[0]->GetComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), root);  // itself first
    auto* child = root->transform()->GetChild(0)->GetComponent<Recorder>();
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{root, child}));
    // The search begins at the component's own object and accepts a base type, so the child finds
    // itself as a MonoBehaviour.
    EXPECT_EQ(child->GetComponentInParent<MonoBehaviour>(), child);
    // Upward searches list the nearest object first, downward ones the parent before its children.
    EXPECT_EQ(child->GetComponentsInParent<Recorder>(), (std::vector<Recorder*>{child, root}));
    EXPECT_EQ(root->peer.get(), child);
    EXPECT_EQ(child->target.get(), root->gameObject());
    EXPECT_TRUE(root->offset == Vector3(1, 2, 3));
    ASSERT_TRUE(root->notes);
    EXPECT_EQ(root->notes->text(), "Notes for the scene tests.\n");
    EXPECT_EQ(root->spawn->name(), "Fighter");
    EXPECT_TRUE(child->transform()->position() == Vector3(0, 1, 0));
    EXPECT_TRUE(child->transform()->eulerAngles() == Vector3(0, 90, 0));

    // The frame check keeps this to one copy. Instantiating inside the callback puts the copy's
    // Awake and OnEnable between root.Update and child.Update.
    root->on["Update"] = [](Recorder& self) {
        if (Time::frameCount() == 2) Object::Instantiate(self.spawn.get());
    };
    RunFrames(3);
    EXPECT_EQ(TakeCalls(),
              (Lines{// frame 1
                     "root.Start", "child.Start", "root.FixedUpdate", "child.FixedUpdate",
                     "root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate",
                     // frame 2: the copy wakes inside root.Update
                     "root.FixedUpdate", "child.FixedUpdate", "root.Update", "fighter.Awake",
                     "fighter.OnEnable", "hand.Awake", "hand.OnEnable", "child.Update",
                     "root.LateUpdate", "child.LateUpdate",
                     // frame 3
                     "fighter.Start", "hand.Start", "root.FixedUpdate", "child.FixedUpdate",
                     "fighter.FixedUpdate", "hand.FixedUpdate", "root.Update", "child.Update",
                     "fighter.Update", "hand.Update", "root.LateUpdate", "child.LateUpdate",
                     "fighter.LateUpdate", "hand.LateUpdate"}));
    EXPECT_EQ(Names(main.GetRootGameObjects()), (Lines{"Root", "Sleeper", "Fighter(Clone)"}));
    root->on.clear();

    // Additive load and unload.
    Scene arena = SceneManager::LoadScene("SceneTestArena", LoadSceneMode::Additive);
    EXPECT_EQ(TakeCalls(),
              (Lines{"arena.Awake", "arena.OnEnable", "loaded SceneTestArena Additive"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load does not change which scene is active.
    EXPECT_TRUE(SceneManager::GetActiveScene() == main);
    EXPECT_TRUE(SceneManager::GetSceneByName("SceneTestArena") == arena);
    EXPECT_EQ(arena.buildIndex(), 1);
    // Held as a Ref so that it can be tested after the object is gone; a plain pointer would
    // dangle.
    Ref<GameObject> arenaRoot = arena.GetRootGameObjects()[0];
    auto op = SceneManager::UnloadSceneAsync("SceneTestArena");
    ASSERT_NE(op, nullptr);
    // The call only requests the unload; the work happens in the next frame.
    EXPECT_FALSE(op->isDone());
    RunFrames(1);
    Lines calls = TakeCalls();
    // The main scene's objects run in the same frame, so their calls are filtered out.
    Lines unload;
    for (const auto& line : calls)
        if (line.starts_with("arena.") || line.starts_with("unloaded")) unload.push_back(line);
    // There is no arena.LateUpdate: the unload takes effect after Update and before the LateUpdate
    // phase would reach the scene.
    EXPECT_EQ(unload, (Lines{"arena.Start", "arena.FixedUpdate", "arena.Update", "arena.OnDisable",
                             "arena.OnDestroy", "unloaded SceneTestArena"}));
    EXPECT_TRUE(op->isDone());
    // The handle outlives the scene: it reports not loaded but can still give the name.
    EXPECT_FALSE(arena.isLoaded());
    EXPECT_EQ(arena.name(), "SceneTestArena");
    EXPECT_FALSE(arenaRoot);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    // The last loaded scene stays.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(main), nullptr);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (Lines{"Scene \"SceneTestMain\" cannot be unloaded: it is the only loaded scene"}));
}

TEST_F(SceneLoad, AnAsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("SceneTestArena", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Has to be set before the frames run, or the load would activate the scene once it was ready.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->completed.Subscribe([&](const AsyncOperation&) { ++completed; });
    // The first entry is taken before any frame. Frames 1 to 3 then give 0.3, 0.6 and 0.9, and
    // frames 4 and 5 stay at 0.9.
    std::vector<float> progress{op->progress()};
    for (int i = 0; i < 5; ++i) {
        RunFrames(1);
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    // While it is held back, the scene cannot be found by name either.
    EXPECT_FALSE(SceneManager::GetSceneByName("SceneTestArena").IsValid());
    EXPECT_TRUE(TakeCalls().empty());  // built, but nothing woke

    op->SetAllowSceneActivation(true);
    // One frame after permission is enough to wake the objects, send the loaded event and complete
    // the operation.
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    // Completion is announced once, and not during the frames spent waiting at 0.9.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TakeCalls(),
              (Lines{"arena.Awake", "arena.OnEnable", "loaded SceneTestArena Additive"}));
    EXPECT_TRUE(SceneManager::GetSceneByName("SceneTestArena").isLoaded());
}

TEST_F(SceneLoad, BadSceneNamesAreRefused) {
    struct Case {
        const char* name;
        const char* error;
    };
    // The first four names are turned down for their form, before any file matters: separators of
    // either kind and the empty name. The last has a valid form and fails only because its file is
    // absent, which gives a different message.
    const Case cases[] = {
        {"../secrets",
         "Scene name \"../secrets\" is refused: a scene is named by its file name in the scenes "
         "folder"},
        {"sub/SceneTestMain",
         "Scene name \"sub/SceneTestMain\" is refused: a scene is named by its file name in the "
         "scenes folder"},
        {"..\\x",
         "Scene name \"..\\x\" is refused: a scene is named by its file name in the scenes folder"},
        {"", "Scene name \"\" is refused: a scene is named by its file name in the scenes folder"},
        {"NoSuchScene",
         "Scene \"NoSuchScene\" cannot be loaded: scenes/NoSuchScene.json does not exist"},
    };
    for (const auto& c : cases) {
        // Without clearing, errors of earlier cases would add to the list, which must hold exactly
        // two entries.
        log().Clear();
        EXPECT_FALSE(SceneManager::LoadScene(c.name).IsValid()) << c.name;
        EXPECT_EQ(SceneManager::LoadSceneAsync(c.name), nullptr) << c.name;
        // The synchronous and the asynchronous load report the same text, hence the same error
        // twice.
        EXPECT_EQ(log().Texts(LogLevel::Error), (Lines{c.error, c.error})) << c.name;
    }
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the start-up scene is untouched
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SceneLoad, WronglyTypedFieldsAreReportedAndKeepTheirDefaults) {
    SceneManager::LoadScene("SceneTestBadFields");
    auto* r = Object::FindObjectOfType<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "broken");
    // The file holds a text here, so the member keeps its initial 0.
    EXPECT_EQ(r->count, 0);
    // The initial value is 1.5, so 4 comes from the file: reading went on past the bad count
    // field.
    EXPECT_EQ(r->speed, 4.0f);
    EXPECT_FALSE(r->target);
    EXPECT_EQ(r->gameObject()->layer(), 0);
    const std::string where = "scenes/SceneTestBadFields.json, object \"Broken\"";
    // The order is part of the check: the object's layer, then the unknown component, then the
    // recorder's fields in the order Fields visits them.
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (Lines{where + ": field \"layer\": a layer must be from 0 to 31; layer 0 is used",
                     where + ", components[1]: component type \"Tests.Scene.Missing\" is not "
                             "registered; it is skipped",
                     where + ", component Tests.Scene.Recorder: field \"count\": expected an "
                             "integer, found a text; the default is kept",
                     where + ", component Tests.Scene.Recorder: field \"target\": no object or "
                             "component has id 99; the reference stays empty"}));
}

TEST_F(SceneLoad, PersistentObjectsSurviveSingleLoadsAndAreFound) {
    Recorder* keeper = MakeRecorder("keeper");
    Recorder* inner = MakeRecorder("inner", keeper->transform());
    // The whole hierarchy moves with its root, so inner becomes persistent too.
    Object::DontDestroyOnLoad(keeper->gameObject());
    // Inner is not on a root object, so this call only logs the warning; it is persistent already
    // through its parent.
    Object::DontDestroyOnLoad(inner);
    EXPECT_EQ(log().Texts(LogLevel::Warning),
              (Lines{"DontDestroyOnLoad only works for root game objects or components on root "
                     "game objects"}));
    EXPECT_EQ(keeper->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(inner->gameObject()->scene().name(), "DontDestroyOnLoad");

    SceneManager::LoadScene("SceneTestMain");
    auto labels = [](bool includeInactive) {
        Lines out;
        for (auto* r : Object::FindObjectsOfType<Recorder>(includeInactive))
            out.push_back(r->label);
        return out;
    };
    // Objects of the loaded scene come before the persistent ones, and the inactive sleeper
    // appears only on request.
    EXPECT_EQ(labels(false), (Lines{"root", "child", "keeper", "inner"}));
    EXPECT_EQ(labels(true), (Lines{"root", "child", "sleeper", "keeper", "inner"}));
    EXPECT_NE(GameObject::Find("Child"), nullptr);
    // A path with slashes and a bare name lead to the same object.
    EXPECT_EQ(GameObject::Find("Root/Child"), GameObject::Find("Child"));
    EXPECT_EQ(GameObject::Find("Sleeper"), nullptr);  // inactive
    // The scene that holds the persistent objects is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    TakeCalls();
    SceneManager::LoadScene("SceneTestArena");
    EXPECT_EQ(labels(false), (Lines{"arena", "keeper", "inner"}));
    // All OnDisable calls come before the first OnDestroy, and the unloaded event follows them.
    // Keeper and inner get no calls at all, and neither does the sleeper, which never woke.
    EXPECT_EQ(TakeCalls(), (Lines{"root.OnDisable", "child.OnDisable", "root.OnDestroy",
                                  "child.OnDestroy", "unloaded SceneTestMain", "arena.Awake",
                                  "arena.OnEnable", "loaded SceneTestArena Single"}));
}

TEST_F(SceneLoad, WrittenScenesReadBack) {
    Scene main = SceneManager::LoadScene("SceneTestMain");
    auto* root = main.GetRootGameObjects()[0]->GetComponent<Recorder>();
    // These fields are set on the live objects after loading, and Write has to pick them up from
    // there.
    root->count = 5;
    root->mode = RecorderMode::Patrol;
    root->points = {root->transform()->GetChild(0)};
    const Json doc = SceneFile::Write(main.GetRootGameObjects());
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());

    SceneFile copy("written");
    copy.SetDocument(doc);
    auto scene = SceneManager::CreateScene("Copy");
    // Objects are built before fields are read, because a field may refer to an object further on
    // in the document, as the root's peer refers to its child.
    copy.BuildObjects(*scene.data());
    copy.ReadFields();
    // An assertion, since the roots are indexed below.
    ASSERT_EQ(copy.roots().size(), 2u);
    auto* r = copy.roots()[0]->GetComponent<Recorder>();
    GameObject* child = copy.roots()[0]->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(r->count, 5);
    EXPECT_EQ(r->mode, RecorderMode::Patrol);
    // The original scene is still loaded, so this also shows that the reference leads into the
    // rebuilt hierarchy and not back to the original.
    EXPECT_EQ(r->peer.get(), child->GetComponent<Recorder>());
    EXPECT_EQ(r->points, (std::vector<Ref<Transform>>{child->transform()}));
    EXPECT_EQ(r->spawn->name(), "Fighter");  // the prefab by name
    EXPECT_EQ(r->notes.name(), "scenes/SceneTestNotes");
    EXPECT_TRUE(child->transform()->localEulerAngles() == Vector3(0, 90, 0));
    // The second root is the Sleeper, whose inactive state has to survive the round trip.
    EXPECT_FALSE(copy.roots()[1]->activeSelf());
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine::test
