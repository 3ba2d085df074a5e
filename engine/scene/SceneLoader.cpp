/*
 * Turns scene names into live scenes, either within one call or spread over frames through a queue
 * of jobs. Both routes resolve the name to a file first, then parse it, build the objects in a
 * holder, read their fields and hand the holder to the ObjectSystem. The queue is driven by an
 * engine hook that works on the front job alone, so a job that waits also holds back those behind
 * it. Unloads share that queue. The build list is read on first use and then kept.
 */
#include "engine/scene/SceneLoader.h"

#include <filesystem>

#include "engine/core/DataPath.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/json/JsonText.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"

namespace engine {

// One queued load or unload. An unload uses only `op`, `name` and `scene`; a load fills `file` and
// `scene` as `stage` rises. Jobs are held by pointer, so a reference to one stays valid when the
// queue grows during a callback.
struct SceneLoader::Job {
    bool unload = false;
    std::shared_ptr<AsyncOperation> op = std::make_shared<AsyncOperation>();
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int stage = 0;
    std::string relative, absolute;
    std::unique_ptr<SceneFile> file;
    std::shared_ptr<detail::SceneData> scene;
};

SceneLoader::SceneLoader(Engine& engine)
    : engine_(engine), objects_(engine.Service<ObjectSystem>()) {
    hook_ = engine.AddHook(
        EnginePhase::Coroutines, [this] { Advance(); }, -100);
}

// The hook captures `this`, so it goes first. Scenes that a job has built but not yet activated
// are then discarded.
SceneLoader::~SceneLoader() {
    engine_.RemoveHook(hook_);
    for (auto& job : jobs_)
        if (job->scene && !job->scene->loaded) objects_.DiscardScene(*job->scene);
}

SceneLoader* SceneLoader::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // An existing loader is returned even during shutdown; the check below stops only the creation
    // of a new one.
    if (auto* existing = engine->FindService<SceneLoader>()) return existing;
    if (engine->shuttingDown()) return nullptr;
    return &engine->Service<SceneLoader>();
}

// The ".." test looks at the whole name, so "a..b" is refused as well as "../a".
bool SceneLoader::IsSceneName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool SceneLoader::ResolveScene(std::string_view name, std::string& relative,
                               std::string& absolute) {
    if (!IsSceneName(name)) {
        Debug::LogError("Scene name \"" + std::string(name) +
                        "\" is refused: a scene is named by its file name in the scenes folder");
        return false;
    }
    // "Arena1" gives "scenes/Arena1.json". `relative` is set from here on even if a later check
    // fails; `absolute` is set only on success.
    relative = "scenes/" + std::string(name) + ".json";
    std::filesystem::path file;
    if (!DataPath::Resolve(relative, file, "Scene")) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Debug::LogError("Scene \"" + std::string(name) + "\" cannot be loaded: " + relative +
                        " does not exist");
        return false;
    }
    absolute = file.string();
    return true;
}

const std::vector<std::string>& SceneLoader::buildList() {
    if (buildListRead_) return buildList_;
    // Set before reading, so a missing or unreadable list stays empty and is not tried again by
    // this loader.
    buildListRead_ = true;
    std::filesystem::path file;
    std::error_code ec;
    if (!DataPath::Resolve("scenes/build.json", file, "Build list") ||
        !std::filesystem::is_regular_file(file, ec))
        return buildList_;
    JsonReadContext ctx("scenes/build.json");
    Json doc;
    if (!JsonText::ReadFile(file, doc, ctx)) return buildList_;
    FromJson(doc, buildList_, ctx);
    return buildList_;
}

int SceneLoader::BuildIndexOf(std::string_view name) {
    const auto& list = buildList();
    // The first match wins: in ["Menu", "Arena1", "Menu"], "Menu" gives 0 and "Arena1" gives 1.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

// Runs at once and does not wait for queued jobs.
Scene SceneLoader::Load(std::string_view name, LoadSceneMode mode) {
    std::string relative, absolute;
    if (!ResolveScene(name, relative, absolute)) return {};
    SceneFile file(relative);
    if (!file.Load(absolute)) return {};
    auto data = objects_.NewScene(std::string(name), relative, BuildIndexOf(name));
    // Objects must all exist before fields are read, or a reference to a later object could not
    // resolve. The scene is added last, once its fields are in place.
    file.BuildObjects(*data);
    file.ReadFields();
    objects_.AddLoadedScene(data, mode);
    return Scene(data);
}

// Name and file are checked now, so those errors return null here; a file that fails to parse
// shows up only when the job runs.
std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(std::string_view name, LoadSceneMode mode) {
    auto job = std::make_unique<Job>();
    if (!ResolveScene(name, job->relative, job->absolute)) return nullptr;
    job->name = std::string(name);
    job->mode = mode;
    auto op = job->op;
    jobs_.push_back(std::move(job));
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadAsync(const Scene& scene) {
    const auto& scenes = objects_.scenes();
    // Compares the data itself, not the name, so two loaded scenes of the same name are told
    // apart.
    auto it = std::find_if(scenes.begin(), scenes.end(),
                           [&](const auto& s) { return s.get() == scene.data(); });
    if (!scene.IsValid() || it == scenes.end()) {
        Debug::LogError("Scene \"" + scene.name() + "\" cannot be unloaded: it is not loaded");
        return nullptr;
    }
    if (scenes.size() <= 1) {
        Debug::LogError("Scene \"" + scene.name() +
                        "\" cannot be unloaded: it is the only loaded scene");
        return nullptr;
    }
    auto job = std::make_unique<Job>();
    job->unload = true;
    job->name = scene.name();
    job->scene = *it;
    auto op = job->op;
    jobs_.push_back(std::move(job));
    return op;
}

void SceneLoader::Advance() {
    if (jobs_.empty()) return;
    Job& job = *jobs_.front();
    // The job is destroyed when this returns, so `job` must not be used after it; each caller
    // returns at once.
    auto finish = [&] {
        // Taken out first: completion handlers may queue more operations.
        std::unique_ptr<Job> done = std::move(jobs_.front());
        jobs_.erase(jobs_.begin());
        done->op->Finish();
    };
    if (job.unload) {
        // Checked again because things may have changed since queueing. With only A and B loaded
        // and both unloads queued, both pass the first check; A goes, then B is the only one left
        // and stays, though its operation still finishes.
        if (job.scene->loaded && objects_.scenes().size() > 1) objects_.UnloadScene(job.scene);
        finish();
        return;
    }
    // A load takes at least four steps: parse (0.3), build (0.6), report 0.9, activate.
    switch (job.stage) {
        case 0:
            job.file = std::make_unique<SceneFile>(job.relative);
            // A failed parse also finishes the operation, so a finished one does not prove that a
            // scene was loaded.
            if (!job.file->Load(job.absolute)) {
                finish();
                return;
            }
            job.op->progress_ = 0.3f;
            break;
        case 1:
            job.scene = objects_.NewScene(job.name, job.relative, BuildIndexOf(job.name));
            job.file->BuildObjects(*job.scene);
            job.file->ReadFields();
            job.op->progress_ = 0.6f;
            break;
        case 2:
            job.op->progress_ = 0.9f;
            break;
        default:
            // While activation is held, the stage does not move and this test repeats each frame,
            // with later jobs waiting behind it.
            if (!job.op->allowSceneActivation()) return;
            objects_.AddLoadedScene(job.scene, job.mode);
            finish();
            return;
    }
    ++job.stage;
}

}  // namespace engine
