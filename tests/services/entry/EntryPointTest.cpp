// The game scene's start-up steps, run by the entry point when the scene's
// container initialises: the frame rate at once, the main menu after the
// delay unless a window is showing by then.

#include "services/entry/EntryPointService.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "services/entry/EntryPointGameLoadingController.h"
#include "services/entry/EntryPointGameSettingsController.h"
#include "services/entry/EntryPointServiceInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/ui/MenuServiceFakes.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::Services {
namespace {

/// A canvas service with a pooled main menu that records what is shown.
class RecordingCanvasService final : public UI::ICanvasService {
public:
    // The menu object is switched off before the window component is added, so the component joins
    // an inactive object. The window is a real one, because the main menu is looked up by its
    // concrete type.
    RecordingCanvasService() {
        engine::GameObject* go = engine::GameObject::Create("MainMenu");
        go->SetActive(false);
        mainMenu = go->AddComponent<UI::MainMenuCanvasWindow>();
    }
    // The three accessors return one shared event, and this class never raises it, so subscribers
    // get a valid event that stays silent.
    engine::Event<UI::CanvasWindow&>& OnShowWindow() override { return events; }
    engine::Event<UI::CanvasWindow&>& OnShowPopup() override { return events; }
    engine::Event<UI::CanvasWindow&>& OnHidePopup() override { return events; }
    engine::Canvas* RootCanvas() const override { return nullptr; }
    UI::ITransitionController* TransitionController() const override { return nullptr; }
    UI::CanvasWindow* ActiveWindow() const override { return active; }
    bool IsCanvasInitialized() const override { return true; }
    using ICanvasService::HideWindow;
    using ICanvasService::ShowWindow;
    // Stores the window with its immediate flag and makes it the active one. From then on
    // ActiveWindow() is no longer null, which is the state the loading step looks at when its
    // delay runs out.
    void ShowWindow(UI::CanvasWindow& window, bool immediately) override {
        shown.push_back({&window, immediately});
        active = &window;
    }
    void HideWindow(UI::CanvasWindow&, bool) override {}
    void ShowPopup(UI::CanvasWindow&, bool) override {}
    void HidePopup() override {}
    // The match is on the exact type: asking for the main menu's base class or another window
    // gives null. GetWindow and FindWindowEvents both come through here, so they follow the same
    // rule.
    UI::CanvasWindow* FindWindow(std::type_index type) const override {
        return type == std::type_index(typeid(UI::MainMenuCanvasWindow)) ? mainMenu : nullptr;
    }
    UI::CanvasWindow* GetWindow(std::type_index type) const override { return FindWindow(type); }
    UI::ICanvasWindowEvents* FindWindowEvents(std::type_index type) const override {
        return FindWindow(type);
    }

    struct Shown {
        UI::CanvasWindow* window;
        bool immediately;
    };
    // Shows in call order. Nothing clears the list, so a size that stays at 1 proves that no
    // second show came.
    std::vector<Shown> shown;
    UI::CanvasWindow* active = nullptr;
    UI::MainMenuCanvasWindow* mainMenu = nullptr;
    engine::Event<UI::CanvasWindow&> events;
};

class ServicesEntryPoint : public engine::test::EngineFixture {
protected:
    // The current data root is read in the initialiser list, before the body replaces it, so the
    // destructor can put back what was there. The two steps are created here, but they do nothing
    // for a test until BuildScene lists them.
    ServicesEntryPoint() : savedRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        RegisterGameTypes();
        canvas = std::make_shared<RecordingCanvasService>();
        engine::GameObject* steps = engine::GameObject::Create("EntryPoint");
        settings = steps->AddComponent<EntryPointGameSettingsController>();
        // The frame rate test compares against this number, so changing it means changing the
        // expectations below as well.
        settings->targetFrameRate = 30;
        loading = steps->AddComponent<EntryPointGameLoadingController>();
        // The frame counts in the tests are built around this half second. At 0.02 s a frame, 25
        // frames make 0.5 s, so 24 frames fall short of the delay and 26 are past it.
        loading->tutorialInitializationDelay = 0.5f;
    }

    ~ServicesEntryPoint() override { engine::DataPath::SetRoot(savedRoot); }

    /// Builds the game scene's container with the entry point listing `controllers`.
    void BuildScene(std::vector<engine::Ref<EntryPointSceneController>> controllers) {
        engine::GameObject* contextObject = engine::GameObject::Create("SceneContext");
        // The context stays inactive while it is being filled. It must find its installer and
        // parent container in place when it initialises, so activation is the last step of this
        // method.
        contextObject->SetActive(false);
        auto* installer = contextObject->AddComponent<EntryPointServiceInstaller>();
        installer->controllers = std::move(controllers);
        auto* context = contextObject->AddComponent<engine::SceneContext>();
        context->monoInstallers.emplace_back(installer);
        // The parent container holds what the scene's own installer does not bind. It has to be
        // complete before it is handed to the context.
        auto parent = std::make_shared<engine::DiContainer>();
        parent->Bind<UI::ICanvasService>().FromInstance(canvas);
        // What the recorded main menu takes when the scene injects it.
        parent->Bind<Currency::ICurrencyService>().FromInstance(
            std::make_shared<UI::test::MemoryCurrencyService>());
        parent->Bind<IBattleService>().FromInstance(
            std::make_shared<Characters::test::NullBattleService>());
        parent->Bind<MobileNotifications::IMobileNotificationService>().FromInstance(
            std::make_shared<UI::test::DeepLinkNotifications>());
        League::LeagueProgressInstaller::LeagueProgress league;
        // One Wooden row with default data is enough for the menu to be injected; the tests here
        // do not look at its values.
        league.leagueDatas.emplace_back(League::LeagueType::Type::Wooden,
                                        League::LeagueProgressInstaller::LeagueData{});
        parent->Bind<League::LeagueProgressInstaller::LeagueProgress>().FromInstance(league);
        context->SetParentContainer(parent);
        // Activation initialises the container and with it runs the entry point, so the steps have
        // already started when BuildScene returns.
        contextObject->SetActive(true);
    }

    std::filesystem::path savedRoot;
    std::shared_ptr<RecordingCanvasService> canvas;
    EntryPointGameSettingsController* settings = nullptr;
    EntryPointGameLoadingController* loading = nullptr;
};

TEST_F(ServicesEntryPoint, TheStepsRunInOrderAndTheMainMenuOpensAfterTheDelay) {
    BuildScene({settings, loading});
    // No frame has been run yet: the settings step takes effect during BuildScene itself.
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    RunFrames(24);  // 0.48 s
    EXPECT_TRUE(canvas->shown.empty());
    // 26 frames are 0.52 s, just past the delay.
    RunFrames(2);
    ASSERT_EQ(canvas->shown.size(), 1u);
    EXPECT_EQ(canvas->shown[0].window, canvas->mainMenu);
    EXPECT_TRUE(canvas->shown[0].immediately);
    // Another second passes. The count must stay at 1, so the step opens the menu once and does
    // not repeat.
    RunFrames(50);
    EXPECT_EQ(canvas->shown.size(), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ServicesEntryPoint, AWindowShownBeforeTheDelayKeepsTheMainMenuClosed) {
    BuildScene({loading});
    RunFrames(10);
    // The field is set directly instead of through ShowWindow, so the recorded list stays empty
    // and a later entry could come only from the loading step. This happens at 0.2 s, and the 30
    // frames after it run to 0.8 s, well past the delay.
    canvas->active = canvas->mainMenu;  // the tutorial battle's window, say
    RunFrames(30);
    EXPECT_TRUE(canvas->shown.empty());
}

TEST_F(ServicesEntryPoint, NoStepsOpenNoWindowAndAMissingStepIsSkipped) {
    // The rate is application-wide, so it is read first instead of being assumed. An empty list of
    // steps must leave it as it was.
    const int rateBefore = engine::Application::targetFrameRate();
    BuildScene({});
    RunFrames(40);
    EXPECT_TRUE(canvas->shown.empty());
    EXPECT_EQ(engine::Application::targetFrameRate(), rateBefore);

    // A second scene is built within the same test. The null entry comes first on purpose: the
    // settings step behind it must still run, which the rate of 30 shows. The step number in the
    // message is the zero-based place in the list.
    BuildScene({nullptr, settings});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "EntryPointServiceInstaller: start-up step 0 is missing; it is "
                               "skipped"));
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

}  // namespace
}  // namespace Brawnex::Services
