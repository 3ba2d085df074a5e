// The battle HUD's rules that a picture cannot show: the damage numbers'
// stacking per fighter, where an off-screen marker sits and turns, the
// giant-power bar's steps and the joystick picture's knob and glow.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/EngineTypes.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TickableManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/StubFighter.h"
#include "ui/UiTypes.h"
#include "ui/framework/TextMessageIndicatorsCanvasElementController.h"
#include "engine/core/Screen.h"
#include "ui/screens/hud/CharacterEnemyMarker.h"
#include "ui/screens/hud/HulkInfoPanelControl.h"
#include "ui/screens/hud/MarkerPlacement.h"
#include "ui/screens/hud/StickVisualController.h"
#include "ui/screens/hud/TextMessageIndicatorController.h"

namespace Brawnex::UI {
namespace {

using engine::Vector2;

class BattleHud : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterUiTypes();
    }
};

// A number template as the HUD's generator writes it: the controller on the
// root, the moving text a child.
engine::GameObject* NumberTemplate() {
    auto* root = engine::GameObject::Create("Number");
    root->AddComponent<engine::RectTransform>();
    auto* text = engine::GameObject::Create("Message");
    text->AddComponent<engine::RectTransform>();
    auto* label = text->AddComponent<engine::Text>();
    text->transform()->SetParent(root->transform(), false);
    auto* number = root->AddComponent<TextMessageIndicatorController>();
    number->messageTransform = text->GetComponent<engine::RectTransform>();
    number->messageText = label;
    root->SetActive(false);
    return root;
}

TEST_F(BattleHud, QuickHitsOnOneFighterStackAndAQuietSpellStartsAgainAtPlaceZero) {
    auto parameters = std::make_shared<TextMessageIndicatorParameters>();
    parameters->textMessageIndicatorTemplate = NumberTemplate();
    parameters->indicatorsCount = 3;
    engine::DiContainer container;
    auto tickables = std::make_shared<engine::TickableManager>();
    TextMessageIndicatorsCanvasElementController controller(container);
    controller.Construct({}, engine::Optional<TextMessageIndicatorParameters>(parameters),
                         engine::Optional<engine::TickableManager>(tickables));
    auto* canvasObject = engine::GameObject::Create("Numbers");
    canvasObject->AddComponent<engine::RectTransform>();
    controller.Initialize(canvasObject->AddComponent<engine::Canvas>());
    ASSERT_EQ(controller.TextMessageIndicators().size(), 3u);

    Characters::test::StubFighter enemy("Enemy");
    enemy.control->physicalData.characterHead = enemy.body;
    const float step = parameters->offsetPercentWight * engine::Screen::height();
    auto placeOf = [&](size_t i) {
        auto* number = dynamic_cast<TextMessageIndicatorController*>(
            controller.TextMessageIndicators()[i].get());
        return number->messageTransform->transform()->localPosition().x / step;
    };

    controller.PlayDamageMessage(10, false, *enemy.Entity());
    engine().RunFrame(0.05f);
    controller.Tick();
    controller.PlayDamageMessage(12, false, *enemy.Entity());
    EXPECT_FLOAT_EQ(placeOf(0), 0.0f);
    EXPECT_FLOAT_EQ(placeOf(1), 1.0f);
    ASSERT_EQ(controller.TargetQueues().size(), 1u);
    EXPECT_EQ(controller.TargetQueues()[0].second.queue, 2);

    // 0.2 s without a hit: the stack is gone, the next number takes place 0.
    engine().RunFrame(0.2f);
    controller.Tick();
    EXPECT_TRUE(controller.TargetQueues().empty());
    controller.PlayDamageMessage(8, false, *enemy.Entity());
    EXPECT_FLOAT_EQ(placeOf(2), 0.0f);

    // Every number busy: the hit shows nothing and leaves the stack alone.
    controller.PlayDamageMessage(9, false, *enemy.Entity());
    EXPECT_EQ(controller.TargetQueues()[0].second.queue, 1);
    controller.DeInititalize();
}

TEST_F(BattleHud, AMarkerShowsOnlyOffScreenOnTheInsetBorderTurnedTowardTheCentre) {
    const engine::Rect screen{0, 0, 1080, 1920};
    const Vector2 right{1, 0};
    // On screen: hidden, however near.
    EXPECT_FALSE(MarkerPlacement::Compute({500, 900}, screen, 0.9f, right).visible);
    // Far to the left: 5% of the width from the left edge, at its own height.
    const MarkerPlacement left = MarkerPlacement::Compute({-4000, 700}, screen, 0.9f, right);
    EXPECT_TRUE(left.visible);
    EXPECT_NEAR(left.point.x, 54.0f, 1e-3f);
    EXPECT_NEAR(left.point.y, 700.0f, 1e-3f);
    // The right axis turned toward the centre (540, 960).
    EXPECT_NEAR(left.angle, std::atan2(260.0f, 4540.0f) * 57.2957795f, 1e-3f);
    // Above the screen, the up axis (the weapon's bubble) turns half round.
    const MarkerPlacement above = MarkerPlacement::Compute({540, 5000}, screen, 0.9f, {0, 1});
    EXPECT_NEAR(above.point.y, 1920.0f - 96.0f, 1e-3f);
    EXPECT_NEAR(above.angle, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(CharacterEnemyMarker::MAX_DISTANCE, 15.0f);
}

TEST_F(BattleHud, TheGiantPowerBarStepsDownInEighths) {
    const struct {
        float progress, fill;
    } cases[] = {{0.0f, 1.0f}, {0.1f, 1.0f}, {0.125f, 0.875f}, {0.999f, 0.125f}, {1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HulkInfoPanelControl::BarFill(c.progress, 8), c.fill) << c.progress;
}

TEST_F(BattleHud, TheStickKnobIsClampedAndTheGlowShowsOnlyNearAFullPush) {
    // 100 px right with a travel of 80: a full push along x.
    const auto full = StickVisualController::ComputeVisual({100, 0}, 80, 0.9f, 180);
    EXPECT_NEAR(full.knob.x, 80.0f, 1e-4f);
    EXPECT_NEAR(full.knob.y, 0.0f, 1e-4f);
    EXPECT_NEAR(full.glowAlpha, 1.0f, 1e-4f);
    EXPECT_NEAR(full.glowAngle, 270.0f, 1e-3f);
    // 60 px each way: p = (0.75, 0.75) is longer than 1, so the knob is scaled
    // back to the ring; neither component reaches 0.9, so no glow.
    const auto diagonal = StickVisualController::ComputeVisual({60, 60}, 80, 0.9f, 180);
    EXPECT_NEAR(diagonal.knob.x, 0.70710678f * 80.0f, 1e-3f);
    EXPECT_NEAR(diagonal.knob.y, 0.70710678f * 80.0f, 1e-3f);
    EXPECT_FLOAT_EQ(diagonal.glowAlpha, 0.0f);
}

}  // namespace
}  // namespace Brawnex::UI
