#pragma once
// Shared pieces of the scene tests: a fixture that points the data folder at
// tests/data and registers the components, and a Recorder behaviour that
// writes "<label>.<Callback>" for every callback into one call list and can
// run an action inside any callback.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/CoreTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TextAsset.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {

std::vector<std::string>& Calls();

enum class RecorderMode { Idle = 0, Patrol = 1, Chase = 2 };

class Recorder : public MonoBehaviour {
public:
    std::string label = "?";
    int count = 0;
    float speed = 1.5f;
    RecorderMode mode = RecorderMode::Idle;
    Vector3 offset;
    Ref<GameObject> target;
    Ref<Recorder> peer;
    std::vector<Ref<Transform>> points;
    Ref<GameObject> spawn;  // usually a prefab asset
    AssetRef<TextAsset> notes;
    std::vector<bool> flags;
    std::map<std::string, Ref<GameObject>> named;

    /// Actions run right after the callback of that name is recorded.
    std::map<std::string, std::function<void(Recorder&)>> on;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("label", label);
        v("count", count);
        v("speed", speed);
        v("mode", mode);
        v("offset", offset);
        v("target", target);
        v("peer", peer);
        v("points", points);
        v("spawn", spawn);
        v("notes", notes);
        v("flags", flags);
        v("named", named);
    }

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Record(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationFocus(bool focused) override {
        Record(focused ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Record("Quit"); }

    void Record(const std::string& callback) {
        Calls().push_back(label + "." + callback);
        if (auto it = on.find(callback); it != on.end()) it->second(*this);
    }
};

/// The engine's core types and the Recorder (SceneTestSupport.cpp, so that the
/// tests including this header do not each instantiate its JSON form).
void RegisterSceneTestTypes();

class SceneFixture : public EngineFixture {
protected:
    SceneFixture() : savedRoot_(DataPath::Root()) {
        DataPath::SetRoot(TestDataDir());
        RegisterSceneTestTypes();
        Calls().clear();
    }
    ~SceneFixture() override { DataPath::SetRoot(savedRoot_); }

    /// A new active object named `label` with a Recorder labelled `label`
    /// (labelled before its Awake runs).
    static Recorder* MakeRecorder(const std::string& label, Transform* parent = nullptr,
                                  bool active = true) {
        GameObject* go = GameObject::Create(label);
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent, false);
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        go->SetActive(active);
        return r;
    }

    /// The calls recorded so far; clears the list.
    static std::vector<std::string> TakeCalls() {
        std::vector<std::string> out;
        out.swap(Calls());
        return out;
    }

private:
    std::filesystem::path savedRoot_;
};

}  // namespace engine::test
