// The start-up loading screen on a two-scene build list of its own: the
// percentage follows min(elapsed, load progress) and is the whole part of
// the fraction, it jumps to 100 % on the first frame begun after one second
// whatever the load reports, the next scene activates 0.1 s later, and the
// screen, kept across the switch, is gone a second after that.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "ui/framework/LoadingScreenCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

namespace fs = std::filesystem;

class LoadingScreenTest : public FrameworkFixture {
protected:
    LoadingScreenTest()
        : root_(fs::temp_directory_path() / ("loading-screen-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "scenes");
        Write("scenes/build.json", R"(["Loading", "Next"])");
        Write("scenes/Loading.json", R"({"objects": [
  {"id": 1, "name": "LoadingScreen", "components": [
     {"type": "Brawnex.UI.LoadingScreenCanvasWindow", "fields": {"progressText": 20}}]},
  {"id": 2, "name": "Progress", "parent": 1, "components": [
     {"type": "Engine.UI.Text", "id": 20}]}]})");
        Write("scenes/Next.json", R"({"objects": [{"id": 1, "name": "NextScene"}]})");
        engine::DataPath::SetRoot(root_);
    }
    ~LoadingScreenTest() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name) << text;
    }
    static engine::Text* Progress() {
        engine::GameObject* go = engine::GameObject::Find("Progress");
        return go ? go->GetComponent<engine::Text>() : nullptr;
    }
    static int Shown() { return std::stoi(Progress()->text()); }

    fs::path root_;
};

TEST_F(LoadingScreenTest, ThePercentageRisesWithTimeThenJumpsToAHundredAndTheNextSceneTakesOver) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading").IsValid());
    RunFrames(1);  // started
    ASSERT_NE(Progress(), nullptr);
    float elapsed = kFrame;
    int last = 0;
    float hundredAt = -1.0f;
    while (elapsed < 1.2f) {
        const int shown = Shown();
        EXPECT_GE(shown, last);
        if (shown == 100 && hundredAt < 0.0f) hundredAt = elapsed;
        // Never ahead of the time spent (the load itself is done within frames).
        if (shown < 100) {
            EXPECT_LE(shown, std::lround(elapsed * 100.0f));
        }
        last = shown;
        if (hundredAt < 0.0f) {
            EXPECT_EQ(engine::GameObject::Find("NextScene"), nullptr)
                << "the next scene is held back until the screen closes";
        }
        RunFrames(1);
        elapsed += kFrame;
    }
    EXPECT_GE(last, 100);
    EXPECT_GT(hundredAt, 1.0f);
    EXPECT_LE(hundredAt, 1.1f);

    // Activated 0.1 s after the close; the screen goes one second later.
    RunFrames(10);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Next").isLoaded());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Loading").isLoaded());
    EXPECT_NE(engine::GameObject::Find("LoadingScreen"), nullptr) << "kept across the switch";
    RunFrames(55);
    EXPECT_EQ(engine::GameObject::Find("LoadingScreen"), nullptr);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(LoadingScreenTest, ThePercentageIsTheWholePartAndATextWithoutPlaceholderStaysAsItIs) {
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<LoadingScreenCanvasWindow>();
    screen->progressText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    struct Case {
        float progress;
        const char* shown;
    };
    for (const Case& c : {Case{0.0f, "0%"}, Case{0.5f, "50%"}, Case{0.999f, "99%"}, Case{1.0f, "100%"}}) {
        screen->RefreshLoadingProgress(c.progress);
        EXPECT_EQ(screen->progressText->text(), c.shown) << c.progress;
    }
    screen->percent = "Loading";
    screen->RefreshLoadingProgress(0.4f);
    EXPECT_EQ(screen->progressText->text(), "Loading");
}

}  // namespace
}  // namespace Brawnex::UI::test
