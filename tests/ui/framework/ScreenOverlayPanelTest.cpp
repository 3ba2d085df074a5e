/*
 * Drives the overlay panel through its fades on a 2160 by 1920 screen, then checks how hints are
 * picked and translated; the two fixtures share nothing. The overlay tests start a fade, let
 * frames pass and read the outcome from the image's own material (radius, center, factors, blur)
 * and from the canvas group (alpha). Radius and blur reach the material multiplied by the scale
 * factor, while the center goes in as given. A new fade or a reset has to end the fade before it.
 */
#include "ui/framework/ScreenOverlayPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/math/Vector4.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/framework/HintCanvasElementController.h"

namespace Brawnex::UI::test {
namespace {

using P = ScreenOverlayPanel;

class ScreenOverlay : public engine::test::EngineFixture {
protected:
    ScreenOverlay() {
        engine::Screen::SetSize(2160, 1920);  // scale factor (2 + 1) / 2
        engine::GameObject* go = engine::GameObject::Create("Overlay");
        image = go->AddComponent<engine::Image>();
        group = go->AddComponent<engine::CanvasGroup>();
        // Starting from 0 makes the alpha of 1 read straight after PlayRadiusFadeIn meaningful:
        // that fade makes the group opaque within the call and animates only the radius.
        group->SetAlpha(0);
        panel = go->AddComponent<ScreenOverlayPanel>();
        panel->sourceScreenSize = {1080, 1920};
        panel->blurFactor = 10;
        CanvasWindowsSettings settings;
        settings.planeDistance = 0.4f;
        panel->Construct(settings);
    }

    float Get(int id) const { return panel->Material()->GetFloat(id); }

    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    ScreenOverlayPanel* panel = nullptr;
};

TEST_F(ScreenOverlay, RadiusFadeInShrinksTheHoleOntoThePoint) {
    ASSERT_NE(panel->Material(), nullptr);
    // The image draws with its own copy; the shared default stays untouched.
    EXPECT_NE(panel->Material(), engine::Graphic::defaultGraphicMaterial().get());
    EXPECT_FLOAT_EQ(Get(P::PlaneDistanceID), 0.4f);
    EXPECT_FLOAT_EQ(panel->ScaleFactor(), 1.5f);

    panel->PlayRadiusFadeIn(300, 500, 100, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Get(P::RadiusPropertyID), 21600.0f);  // open past the screen
    const engine::Vector4 center = panel->Material()->GetVector(P::CenterPropertyID);
    EXPECT_FLOAT_EQ(center.x, 300);
    EXPECT_FLOAT_EQ(center.y, 500);
    EXPECT_FLOAT_EQ(Get(P::FactorAPropertyID), 1.0f);
    EXPECT_FLOAT_EQ(Get(P::FactorBPropertyID), 1.0f);
    RunFrames(10);
    const float midway = Get(P::RadiusPropertyID);
    EXPECT_LT(midway, 21600.0f);
    EXPECT_GT(midway, 150.0f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(Get(P::RadiusPropertyID), 150.0f);  // 100 at the source size
}

TEST_F(ScreenOverlay, EllipticFadeInAndRepeatedFadesKeepTheBlur) {
    std::vector<float> blurs;
    // No frame runs between the five calls, so each new fade starts over an unfinished one. The
    // blur must be worked out from blurFactor every time, 10 * 1.5 = 15; scaling the material's
    // current value instead would give 15, 22.5, 33.75 and so on.
    for (int i = 0; i < 5; ++i) {
        panel->PlayRadiusFadeIn(10, 20, 200, 50, 0.2f);
        blurs.push_back(Get(P::BlurPropertyID));
    }
    EXPECT_EQ(blurs, std::vector<float>(5, 15.0f));
    // The two radii 200 and 50 give 200 / 50 = 4, and the first of them sets the final radius
    // below, 200 * 1.5 = 300.
    EXPECT_FLOAT_EQ(Get(P::FactorAPropertyID), 4.0f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(Get(P::RadiusPropertyID), 300.0f);

    // A reset mid-fade stops it where the hole covers the screen.
    panel->PlayRadiusFadeIn(10, 20, 100, 1.0f);
    RunFrames(5);
    panel->ResetRadius();
    // Long enough for the one-second fade to have run out, so a fade that survived the reset would
    // show here as a radius of 150.
    RunFrames(60);
    EXPECT_FLOAT_EQ(Get(P::RadiusPropertyID), 21600.0f);
}

TEST_F(ScreenOverlay, AlphaFadesDimTheWholeScreenOrClearIt) {
    panel->PlayAlphaFadeIn(0.2f);
    EXPECT_FLOAT_EQ(Get(P::RadiusPropertyID), 0.0f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    panel->PlayAlphaFadeOut(0.2f);
    RunFrames(5);
    // A new fade stops the running one.
    panel->PlayAlphaFadeIn(0.2f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    panel->PlayAlphaFadeOut(0.2f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

class HintController : public engine::test::EngineFixture {
protected:
    HintController() {
        engine().Service<engine::LocalizationManager>().LoadTables(engine::test::TestDataDir() /
                                                                   "localization");
        engine().Service<engine::LocalizationManager>().SetCurrentLanguage("English");
    }
    // Built before the constructor body loads the tables and sets the language, so translation has
    // to happen when a hint is asked for.
    HintCanvasElementController controller;
};

TEST_F(HintController, PicksOneOfTheTermsTranslated) {
    EXPECT_EQ(controller.GetRandomizeHint({}), "");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(controller.GetRandomizeHint({"menu/shop"}), "Shop");
    std::set<std::string> seen;
    // The pick is random, so the check rests on repetition: with even odds, a given one of the
    // three terms is missed by all 60 draws with a chance of (2/3)^60, about 3 in 10^11.
    for (int i = 0; i < 60; ++i)
        seen.insert(controller.GetRandomizeHint({"menu/play", "menu/shop", "battle/stage"}));
    EXPECT_EQ(seen, (std::set<std::string>{"Play", "Shop", "Stage {0}"}));
}

}  // namespace
}  // namespace Brawnex::UI::test
