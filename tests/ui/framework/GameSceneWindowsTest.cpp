// The game's windows as shipped in data: a scene context composes the canvas
// service from the shipped settings asset as the game scene does, the main
// menu shows (the entry point's call), and the window templates show, stack
// and change through both transitions.

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/di/SceneContext.h"
#include "tests/ui/framework/FrameworkTestSupport.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/framework/windows/AdBannerCanvasWindow.h"
#include "ui/framework/CanvasServiceInstaller.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"
#include "ui/screens/windows/WardrobeCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

class GameSceneWindowsTest : public MainMenuFixture {
protected:
    void SetUp() override { Compose(); }
    static bool Shown(CanvasWindow* w) {
        return w && w->IsActive() && w->gameObject()->activeSelf();
    }
    static bool Hidden(CanvasWindow* w) {
        return w && !w->IsActive() && !w->gameObject()->activeSelf();
    }
};

TEST_F(GameSceneWindowsTest, TheMainMenuShowsAndTheTransitionsChangeTheScreen) {
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsCanvasInitialized());
    RunFrames(1);
    EXPECT_EQ(canvas->ActiveWindow(), nullptr);  // no window shows by itself
    auto* menu = canvas->ShowWindow<MainMenuCanvasWindow>(true);
    EXPECT_EQ(canvas->ActiveWindow(), menu);
    // The ad banner shows over it.
    EXPECT_TRUE(Shown(canvas->GetWindow<AdBannerCanvasWindow>()));
    EXPECT_TRUE(Shown(menu));
    EXPECT_EQ(menu->Canvas()->sortingOrder(), 100);
    // Nineteen windows, one of each type, and the transition window.
    EXPECT_EQ(engine::Object::FindObjectsOfType<CanvasWindow>(true).size(), 20u);

    // Menu to store through the overlay wipe.
    canvas->TransitionController()
        ->PlayTransition<TransitionOverlayCanvasWindowElementController, MainMenuCanvasWindow,
                         StoreCanvasWindow>(false, false);
    RunFrames(60);
    auto* store = canvas->GetWindow<StoreCanvasWindow>();
    EXPECT_TRUE(Shown(store));
    EXPECT_TRUE(Hidden(menu));
    EXPECT_EQ(canvas->ActiveWindow(), store);

    // A roulette popup over the store, and back.
    auto* roulette = canvas->GetWindow<RouletteCanvasWindow>();
    canvas->ShowPopup(*roulette, false);
    RunFrames(20);
    EXPECT_TRUE(Shown(roulette));
    EXPECT_EQ(roulette->Canvas()->sortingOrder(), 200);
    canvas->HidePopup();
    RunFrames(20);
    EXPECT_TRUE(Hidden(roulette));
    EXPECT_EQ(canvas->ActiveWindow(), store);

    // Back to the menu through a delayed cross-fade, then to the wardrobe at once.
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    ASSERT_TRUE(canvas->TransitionController()->TryGetTransition(fade));
    fade->PlayDelayTransition<StoreCanvasWindow, MainMenuCanvasWindow>(false, false, 0.3f);
    RunFrames(40);
    EXPECT_TRUE(Hidden(store));
    EXPECT_TRUE(Shown(menu));
    fade->PlayTransition<MainMenuCanvasWindow, WardrobeCanvasWindow>(false, false);
    RunFrames(20);
    EXPECT_TRUE(Hidden(menu));
    EXPECT_TRUE(Shown(canvas->GetWindow<WardrobeCanvasWindow>()));
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace Brawnex::UI::test
