// The battle HUD's rules that a picture cannot show: the damage numbers'
// stacking per fighter, where an off-screen marker sits and turns and when it
// shows at all, a head panel handed to another fighter, the drop button's
// press, the giant-power bar's steps and the joystick picture's knob and glow.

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
#include "engine/render/Camera.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/ui/StubCanvasService.h"
#include "ui/screens/hud/CharacterInfoPanelControl.h"
#include "ui/screens/hud/GameControlButtonsCanvasElement.h"
#include "ui/screens/hud/WeaponMarker.h"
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

/// The battle as a marker sees it: the player's fighter.
class PlayerBattle final : public Characters::test::NullBattleService {
public:
    Characters::ICharacterEntity* PlayerFighter() const override { return player; }
    Characters::ICharacterEntity* player = nullptr;
};

/// An arena weapon lying where its object is; someone may hold it.
class LyingWeapon final : public engine::MonoBehaviour, public ICharacterWeapon {
public:
    bool IsTaken() const override { return taken; }
    engine::Transform* WeaponTransform() const override { return transform(); }
    engine::Vector3 Position() const override { return transform()->position(); }
    engine::Vector3 Rotation() const override { return {}; }
    int AttackCounterMax() const override { return 5; }
    int AttackCounter() const override { return 5; }
    void SetWeaponParameters(const ItemGameplayParametersData&) override {}

    bool taken = false;
};

// The player's fighter at the origin, the camera a metre behind it looking
// down +z: a target off to the side (x) is off screen, one ahead on it.
class Markers : public BattleHud {
protected:
    void SetUp() override {
        BattleHud::SetUp();
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -1});
        eye->AddComponent<engine::Camera>();
        auto* root = engine::GameObject::Create("Root");
        root->AddComponent<engine::RectTransform>();
        canvas.rootCanvas = root->AddComponent<engine::Canvas>();
        battle.player = player.Entity();
    }
    template <class M>
    M* Marker() {
        auto* go = engine::GameObject::Create("Marker");
        auto* marker = go->AddComponent<M>();
        auto* markerCanvas = engine::GameObject::Create("MarkerCanvas");
        markerCanvas->transform()->SetParent(go->transform(), false);
        markerCanvas->AddComponent<engine::RectTransform>();
        marker->uiCharacterCanvas = markerCanvas->AddComponent<engine::Canvas>();
        marker->offsetPercents = 0.9f;
        marker->Construct(canvas, battle);
        return marker;
    }

    test::StubCanvasService canvas;
    PlayerBattle battle;
    Characters::test::StubFighter player{"Player", {0, 0, 0}, Characters::CharacterType::Player};
};

TEST_F(Markers, AnEnemyMarkerShowsOffScreenWithinFifteenUnitsOnTheInsetBorder) {
    ASSERT_NE(engine::Camera::main(), nullptr);
    const float width = static_cast<float>(engine::Screen::width());
    const struct {
        engine::Vector3 at;
        bool shows;
        const char* what;
    } cases[] = {{{14.9f, 0, 0}, true, "off screen at 14.9"},
                 {{15.1f, 0, 0}, false, "off screen at 15.1"},
                 {{0, 0, 5}, false, "on screen, near"}};
    for (const auto& c : cases) {
        Characters::test::StubFighter enemy("Enemy", c.at);
        auto* marker = Marker<CharacterEnemyMarker>();
        marker->SetupTarget(*enemy.Entity());
        marker->ComputePosition();
        EXPECT_EQ(marker->uiCharacterCanvas->enabled(), c.shows) << c.what;
        if (c.shows) {
            // On the right edge of the inset: 5% of the width in from the edge.
            const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(
                marker->uiCharacterCanvas->transform()->position());
            EXPECT_NEAR(s.x, 0.95f * width, 0.5f) << c.what;
        }
    }
    // An enemy that dies loses its marker at once.
    Characters::test::StubFighter enemy("Enemy", {10, 0, 0});
    auto* marker = Marker<CharacterEnemyMarker>();
    marker->SetupTarget(*enemy.Entity());
    enemy.live->alive = false;
    marker->ComputePosition();
    const engine::Ref<engine::GameObject> markerObject = marker->gameObject();
    engine().RunFrame(0.02f);
    EXPECT_EQ(markerObject, nullptr);
}

TEST_F(Markers, AHeldWeaponHasNoMarkerAndGetsItBackWhenDroppedNearOffScreen) {
    auto& weapon = *engine::GameObject::Create("Weapon")->AddComponent<LyingWeapon>();
    weapon.transform()->SetPosition({10, 0, 0});
    auto* marker = Marker<WeaponMarker>();
    auto* look = engine::GameObject::Create("Look");
    look->transform()->SetParent(marker->transform(), false);
    marker->visualRoot = look;
    marker->SetupTarget(weapon);

    weapon.taken = true;
    marker->ComputePosition();
    EXPECT_FALSE(look->activeSelf());
    weapon.taken = false;
    marker->ComputePosition();
    EXPECT_TRUE(look->activeSelf());
    EXPECT_TRUE(marker->uiCharacterCanvas->enabled());
}

TEST_F(BattleHud, AHeadPanelHandedToAnotherFighterKeepsNoHandlerOfTheFirst) {
    using Characters::test::StubFighter;
    StubFighter first("First");
    StubFighter second("Second");
    for (StubFighter* f : {&first, &second}) f->control->physicalData.characterHead = f->body;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<CharacterInfoPanelControl>();
    auto* panelCanvas = engine::GameObject::Create("PanelCanvas");
    panelCanvas->transform()->SetParent(panel->transform(), false);
    panel->uiCharacterCanvas = panelCanvas->AddComponent<engine::Canvas>();
    panel->SetupTarget(*first.Entity());
    EXPECT_EQ(panel->Character(), first.Entity());
    EXPECT_EQ(first.live->onHealth.Count(), 1u);
    panel->RemoveTarget();
    EXPECT_TRUE(panel->IsFreePanel());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->SetupTarget(*second.Entity());

    for (const size_t count : {first.live->onHealth.Count(), first.live->onDeath.Count(),
                               first.live->onAlive.Count(), first.conscious->onConscious.Count(),
                               first.conscious->onUnconscious.Count(),
                               first.conscious->onTimeUpdate.Count()})
        EXPECT_EQ(count, 0u);
    EXPECT_EQ(second.live->onDeath.Count(), 1u);
    // The first fighter's death leaves the second one's panel shown; the
    // second's hides it.
    first.live->onDeath.Invoke(*first.Entity());
    EXPECT_TRUE(panelCanvas->activeSelf());
    second.live->onDeath.Invoke(*second.Entity());
    EXPECT_FALSE(panelCanvas->activeSelf());
}

using Audio::SoundType;

/// Counts the interface sounds it is asked to play.
class CountingSounds final : public Audio::IUiSoundManager<SoundType> {
public:
    void Initialize(engine::AudioSource*, engine::AudioSource*,
                    const Audio::AudioLibrary::Library&) override {}
    void PlaySound(SoundType type, bool) override { played.push_back(type); }
    void StopSound(SoundType, bool) override {}
    void StopAllSounds() override {}
    std::vector<SoundType> played;
};

/// Hands that drop what they hold when asked.
struct DroppingPickUp final : Characters::test::FakePickUp {
    using FakePickUp::FakePickUp;
    void DropCurrentItem(bool immediately) override {
        drops.push_back(immediately);
        held = nullptr;
    }
    std::vector<bool> drops;
};

TEST_F(BattleHud, TheDropButtonClicksAndDropsWhatThePlayerHoldsAndOnlyClicksWithEmptyHands) {
    std::shared_ptr<DroppingPickUp> hands;
    Characters::test::StubFighter player(
        "Player", {}, Characters::CharacterType::Player,
        [&](engine::DiContainer& c, Characters::test::StubFighter& f) {
            hands = std::make_shared<DroppingPickUp>(f.journal, "PickUp");
            c.Rebind<Characters::ICharacterPickUpComponent>().FromInstance(hands);
        });
    auto battle = std::make_shared<PlayerBattle>();
    battle->player = player.Entity();
    auto sounds = std::make_shared<CountingSounds>();
    GameControlButtonsCanvasElementController controller{
        engine::Optional<IBattleService>(battle),
        engine::Optional<Audio::IUiSoundManager<SoundType>>(sounds)};
    auto* button = engine::GameObject::Create("DropButton");
    button->AddComponent<engine::RectTransform>();
    auto* element = button->AddComponent<GameControlButtonsCanvasElement>();
    element->dropItemButtonTransform = button->transform();
    element->ConstructGameControlButtonsController(controller);

    Characters::test::PlainItem bat;
    hands->held = &bat;
    EXPECT_TRUE(controller.IsDropButtonActive());
    element->OnDropItemButtonPointerDown();
    EXPECT_EQ(hands->drops, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.9f);
    element->OnDropItemButtonPointerUp();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    EXPECT_FALSE(controller.PlayerHasActiveItem());
    element->OnDropItemButtonPointerDown();
    EXPECT_EQ(hands->drops.size(), 1u);
    EXPECT_EQ(sounds->played, (std::vector<SoundType>{SoundType::BaseButtonSound,
                                                      SoundType::BaseButtonSound}));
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
