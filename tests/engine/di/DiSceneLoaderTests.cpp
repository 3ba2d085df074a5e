// ContextSceneLoader: a scene loaded by a container gets its context's
// parent from that container (as a child or a sibling), over the scene's own
// `parentScene`, and a promise no context took does not outlive its load.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/CoreTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/ContextSceneLoader.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Knows the name of the container that injected it.
class Arena : public MonoBehaviour {
public:
    // The string is resolved from the injecting container, so its value shows which binding the
    // scene's container reached: its own parent's or one further up.
    void Construct(std::string& owner) { this->owner = owner; }
    std::string owner;
};

// Each test gets its own scene folder and a two-level container chain, game_ above lobby_. Both
// bind a string, and the nearer binding wins, so "lobby" or "game" reveals where a loaded scene
// was attached.
class DiSceneLoader : public test::EngineFixture {
protected:
    DiSceneLoader() {
        RegisterEngineComponents();
        RegisterDiComponents();
        RegisterInjectableComponent<Arena, MonoBehaviour>("Tests.Di.Arena");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test processes running at the same time out of each
        // other's folder.
        dir_ = fs::temp_directory_path() /
               ("brawler-di-loader-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(dir_ / "scenes");
        // Must be read before SetRoot replaces it, since the destructor puts this value back for
        // later tests.
        savedRoot_ = DataPath::Root();
        DataPath::SetRoot(dir_);
        Write("Arena", R"({"objects": [
          {"id": 1, "components": [{"type": "Engine.SceneContext",
                                    "fields": {"parentScene": "Elsewhere"}}]},
          {"id": 2, "name": "Arena", "components": [{"type": "Tests.Di.Arena"}]}]})");
        Write("Plain", R"({"objects": [{"name": "Plain"}]})");

        game_ = std::make_shared<DiContainer>();
        game_->Bind<std::string>().FromInstance(std::string("game"));
        lobby_ = game_->CreateSubContainer();
        lobby_->Bind<std::string>().FromInstance(std::string("lobby"));
    }
    ~DiSceneLoader() override {
        DataPath::SetRoot(savedRoot_);
        // With an error_code, remove_all reports a failure through ec instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Write(const std::string& scene, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load reads it. An existing scene of that name is overwritten.
        std::ofstream(dir_ / "scenes" / (scene + ".json")) << text;
    }

    /// The arena component of the loaded scene, after the load has finished.
    Arena* LoadArena(ContextSceneLoader& loader, LoadSceneRelationship relationship) {
        auto op = loader.LoadSceneAsync("Arena", LoadSceneMode::Additive, relationship);
        // A load that could not start gives null, which callers catch with ASSERT_NE.
        if (!op) return nullptr;
        RunFrames(6);
        EXPECT_TRUE(op->isDone());
        // The lookup is by object name, so an earlier Arena must be unloaded first or it could be
        // found instead.
        GameObject* arena = GameObject::Find("Arena");
        return arena ? arena->GetComponent<Arena>() : nullptr;
    }

    fs::path dir_, savedRoot_;
    std::shared_ptr<DiContainer> game_, lobby_;
};

TEST_F(DiSceneLoader, TheLoadedSceneBuildsUnderTheLoadersContainer) {
    ContextSceneLoader loader(*lobby_);
    Arena* child = LoadArena(loader, LoadSceneRelationship::Child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->owner, "lobby");  // not the missing "Elsewhere"
    SceneContext* context = SceneContext::FindByName("Arena");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Container()->Parent(), lobby_.get());
    EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{});

    // The frames let the unload finish before the same scene name is loaded again.
    SceneManager::UnloadSceneAsync("Arena");
    RunFrames(2);
    // A sibling shares lobby_'s parent, so the string resolves from game_ and skips lobby_.
    Arena* sibling = LoadArena(loader, LoadSceneRelationship::Sibling);
    ASSERT_NE(sibling, nullptr);
    EXPECT_EQ(sibling->owner, "game");
}

TEST_F(DiSceneLoader, APromiseNoContextTookEndsWithItsLoad) {
    ContextSceneLoader loader(*lobby_);
    EXPECT_EQ(
        loader.LoadSceneAsync("Missing", LoadSceneMode::Additive, LoadSceneRelationship::Child),
        nullptr);
    // Plain has no SceneContext yet, so the load completes with nobody to take the parent promised
    // for it.
    auto plain =
        loader.LoadSceneAsync("Plain", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    ASSERT_NE(plain, nullptr);
    RunFrames(6);
    ASSERT_TRUE(plain->isDone());

    // A scene later loaded under that name by anyone else keeps its own parent.
    Write("Plain", R"({"objects": [{"components": [{"type": "Engine.SceneContext"}]}]})");
    SceneManager::LoadSceneAsync("Plain", LoadSceneMode::Additive);
    RunFrames(6);
    SceneContext* context = SceneContext::FindByName("Plain");
    ASSERT_NE(context, nullptr);
    // A promise left from the first load would make lobby_ the parent here.
    EXPECT_EQ(context->Container()->Parent(), nullptr);
}

}  // namespace
}  // namespace engine
