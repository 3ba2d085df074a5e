// The section behaviours: found by type discovery, made once, their widgets
// placed once, and (with container injection on) injected from the scene's
// container when made and again after every scene load.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devtools/panel/RegisterDevMenuBehaviour.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "tests/devtools/DevPanelFixture.h"

namespace Orvello::DevPanel::test {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

Calls& Record() {
    static Calls calls;
    return calls;
}

/// Needs nothing.
class PlainBehaviour : public DevMenuBehaviour {
public:
    void SetWidgets() override { Record().push_back("Plain.SetWidgets"); }
};

/// Knows the calls from the scene's container.
class InjectedBehaviour : public DevMenuBehaviour {
public:
    void Construct(Calls& calls) { calls.push_back("Injected.Construct"); }
    void SetWidgets() override { Record().push_back("Injected.SetWidgets"); }
};

/// Needs what no container binds.
struct Unbound {};
class BrokenBehaviour : public DevMenuBehaviour {
public:
    void Construct(Unbound&) {}
    void SetWidgets() override { Record().push_back("Broken.SetWidgets"); }
};

class DevMenuBehaviours : public DevPanelFixture {
protected:
    DevMenuBehaviours() {
        RegisterDevMenuBehaviour<PlainBehaviour>("Tests.DevPanel.PlainBehaviour");
        RegisterDevMenuBehaviour<InjectedBehaviour>("Tests.DevPanel.InjectedBehaviour");
        RegisterDevMenuBehaviour<BrokenBehaviour>("Tests.DevPanel.BrokenBehaviour");
        Record().clear();
        calls_ = std::make_shared<Calls>();
        engine().Service<engine::ProjectContext>().Container().Bind<Calls>().FromInstance(calls_);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("brawler-devmenu-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(dir_ / "scenes");
        Write("WithContext", R"({"objects": [{"name": "SceneContext",
                                              "components": [{"type": "Engine.SceneContext"}]}]})");
        Write("Plain", R"({"objects": [{"name": "Plain"}]})");
    }
    ~DevMenuBehaviours() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Write(const std::string& scene, const std::string& text) {
        std::ofstream(dir_ / "scenes" / (scene + ".json")) << text;
    }
    /// Launches from the game's data, then loads scenes from the test's own.
    DevMenu* LaunchThenUseTestScenes() {
        DevMenu* menu = Launch();
        engine::DataPath::SetRoot(dir_);
        return menu;
    }
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        RunFrames(1);
    }
    size_t Count(const std::string& call) const {
        return static_cast<size_t>(std::count(calls_->begin(), calls_->end(), call));
    }
    static size_t Recorded(const std::string& call) {
        return static_cast<size_t>(std::count(Record().begin(), Record().end(), call));
    }

    std::shared_ptr<Calls> calls_;
    fs::path dir_;
};

constexpr const char* kNoContext = "Scene context for the developer panel behaviours was not found!";

TEST_F(DevMenuBehaviours, WithoutInjectionEveryBehaviourIsMadeAtLaunchOnce) {
    DevMenu* menu = LaunchThenUseTestScenes();
    ASSERT_TRUE(menu->Behaviours());
    EXPECT_EQ(Recorded("Plain.SetWidgets"), 1u);
    EXPECT_EQ(Recorded("Injected.SetWidgets"), 1u);
    EXPECT_EQ(Recorded("Broken.SetWidgets"), 1u);
    EXPECT_EQ(menu->Behaviours()->front()->DevMenu(), menu);
    Load("WithContext");
    Load("Plain");
    EXPECT_EQ(Recorded("Plain.SetWidgets"), 1u);
    EXPECT_EQ(Count("Injected.Construct"), 0u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DevMenuBehaviours, WithInjectionTheyWaitForAContextAndAreInjectedTwiceOnThatLoad) {
    Settings().useContainerInjection = true;
    DevMenu* menu = LaunchThenUseTestScenes();
    EXPECT_FALSE(menu->Behaviours());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kNoContext));

    Load("Plain");
    EXPECT_FALSE(menu->Behaviours());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);

    // Made on the first load with a context and injected again at once; a
    // failing injection is logged (an error when made, a warning after) and
    // the behaviour is kept.
    log().Clear();
    Load("WithContext");
    ASSERT_TRUE(menu->Behaviours());
    EXPECT_EQ(menu->Behaviours()->size(),
              engine::TypeRegistry::Instance().GetImplementations<DevMenuBehaviour>().size());
    EXPECT_EQ(Count("Injected.Construct"), 2u);
    EXPECT_EQ(Recorded("Injected.SetWidgets"), 1u);
    EXPECT_EQ(Recorded("Broken.SetWidgets"), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u);

    // Every later load injects again; a scene without a context is reported.
    log().Clear();
    Load("Plain");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kNoContext));
    EXPECT_EQ(Count("Injected.Construct"), 2u);
    Load("WithContext");
    EXPECT_EQ(Count("Injected.Construct"), 3u);
    EXPECT_EQ(Recorded("Plain.SetWidgets"), 1u);
    // The panel came through every load.
    EXPECT_EQ(engine::Object::FindObjectOfType<DevMenu>(true), menu);
}

}  // namespace
}  // namespace Orvello::DevPanel::test
