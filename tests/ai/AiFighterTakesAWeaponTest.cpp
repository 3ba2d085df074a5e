// A computer fighter built by the fighter factory from the fighter template,
// its components from the AI fighters' components installer (the real hand
// pick-up, motion, pickable body, sensing and consciousness of the tail-grab
// style), its brain and states bound in its own sub-container, on the
// navigation test arena: it chooses a shipped weapon lying nearer than an
// idle fighter, walks to it, takes it in its right hand, walks to the idle
// fighter, circles it with the weapon and lands weapon hits on it, which the
// idle fighter's health takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ai/installers/AiCharacterComponentsInstaller.h"
#include "ai/installers/AiCharacterComponentsInstallerSource.h"
#include "ai/installers/AiFighterComponentsBinding.h"
#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "ai/states/AiCharacterPickupWeaponState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/di/InitializableManager.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/factory/CharacterFactory.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/live/CharacterLiveComponent.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "services/nicknames/NicknameDatabaseService.h"
#include "services/wardrobe/WardrobeService.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"
#include "tests/support/ai/AiArenaFixture.h"
#include "tests/support/ai/AiStatesFixture.h"
#include "tests/support/ai/AiWalkers.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
#include "tests/support/fighters/FakeGameTimeService.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "tests/support/ui/StubCanvasService.h"
#include "world/effects/VisualEffectsInstaller.h"
#include "world/items/WeaponController.h"
#include "world/items/WeaponControllerFactory.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
namespace A = AiComponentsTable;

template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

/// The AI layer's installer source, with the test's difficulty numbers (the
/// shipped ones need the league, currency and statistics services) and, while
/// the components table still has stand-ins for them, the brain's five states
/// and the punching attack whose damage the held weapon copies.
class AiFighterSource final : public ICharacterComponentsInstallerSource {
public:
    explicit AiFighterSource(ICharacterCalculatableParamsComponent& calculatable)
        : calculatable_(calculatable) {}

    void InstallPreBindings(engine::DiContainer& container) override {
        source_.InstallPreBindings(container);
    }
    bool InstallComponentsInstaller(CharacterType type, engine::DiContainer& container) override {
        if (!source_.InstallComponentsInstaller(type, container)) return false;
        container.Rebind<ICharacterCalculatableParamsComponent>().FromInstance(
            Unowned(calculatable_));
        // The health's revive at Initialize would put the hips on the spawn
        // point at the feet, into this arena's floor: the fighter stays where built.
        container.Rebind<ICharacterSpawnComponent>().To<FakeSpawn>().AsSingle();
        if constexpr (std::is_same_v<A::AiCharacterBaseLogicStates, A::AiStates<>>)
            AiCharacterComponentsInstaller::InstallAiBaseLogicStates(
                container,
                A::AiStates<AiCharacterTargetSelectionState, AiCharacterFightState,
                            AiCharacterPickupWeaponState, AiCharacterPickupEnemyState,
                            AiCharacterDropEnemyState>{});
        if constexpr (std::is_same_v<A::AiCharacterAutomaticAttackComponent, StandIns::InertAttack>)
            container.Rebind<ICharacterAttackComponent>()
                .To<CharacterAutomaticAttackComponent>()
                .AsSingle();
        return true;
    }

private:
    AiCharacterComponentsInstallerSource source_;
    ICharacterCalculatableParamsComponent& calculatable_;
};

class AiFighterWithAWeapon : public AiArenaFixture {
protected:
    AiFighterWithAWeapon() {
        // Frame ticks of the fighters' sub-containers (the physics-step ones
        // are the brain fixture's).
        engine().AddHook(engine::EnginePhase::Update, [t = tickables] { t->Update(); }, 100);
        engine().AddHook(engine::EnginePhase::LateUpdate, [t = tickables] { t->LateUpdate(); },
                         100);
        settings_ = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
        if (!settings_) return;
        // The nearer weapon is chosen at once (under the shipped odds most
        // draws head for the enemy and take the bat in passing).
        if (settings_->aiInputParametersByType.ContainsKey(CharacterType::PlayerAI))
            settings_->aiInputParametersByType.Get(CharacterType::PlayerAI)
                .SetWeaponSelectionProbability(1);
        scene_.InstallInstance(*settings_);
        scene_.Rebind<IBattleService>().FromInstance(Unowned<IBattleService>(battle));
        scene_.Bind<Services::IGameTimeService>().FromInstance(
            Unowned<Services::IGameTimeService>(time_));
        scene_.Bind<ILocationCharacterWeaponHolder>().FromInstance(
            Unowned<ILocationCharacterWeaponHolder>(holder));
        // The computer fighter's nickname and skin.
        wardrobeSettings_ =
            engine::Assets::Load<Services::Wardrobe::WardrobeServiceScriptableInstaller>();
        if (!wardrobeSettings_) return;
        scene_.Bind<Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>>()
            .FromInstance(std::make_shared<Services::Wardrobe::WardrobeService>(
                prefs_, wardrobeSettings_->SkinGroupsData(), wardrobeSettings_->wardrobeSettings));
        scene_.Bind<Nicknames::INicknameDatabaseService>().FromInstance(
            std::make_shared<Nicknames::NicknameDatabaseService>(
                engine::Resources::LoadShared<engine::TextAsset>(
                    Nicknames::NicknameDatabaseService::DEFAULT_DATABASE),
                prefs_));
        // The fighters' effects: the shipped effects, and a canvas without windows.
        auto* effects =
            engine::GameObject::Create("Installers")->AddComponent<VisualEffectsInstaller>();
        effects->visualEffectsLibrary =
            engine::AssetRef<VisualEffectsLibrary>::Load("VisualEffectsLibrary");
        scene_.InstallInstance(*effects);
        scene_.Bind<UI::ICanvasService>().FromInstance(Unowned<UI::ICanvasService>(canvas_));
        scene_.Bind<ICharacterComponentsInstallerSource>().FromInstance(
            std::static_pointer_cast<ICharacterComponentsInstallerSource>(
                std::make_shared<AiFighterSource>(calculatable)));
        factory_ = std::make_unique<CharacterFactory>(scene_, battle, *tickables, initializables_);
    }

    /// A computer fighter built at `at` as the spawner builds one.
    CharacterControl* SpawnAiFighter(const Vector3& at) {
        engine::GameObject* point = engine::GameObject::Create("SpawnPoint");
        point->transform()->SetPosition(at);
        auto* spawnPoint = point->AddComponent<CharacterSpawnPoint>();
        spawnPoint->spawnPoint = point->transform();
        CharacterControl* fighterTemplate = settings_->PlayerSettings.FighterTemplate();
        if (!fighterTemplate) return nullptr;
        CharacterControl* fighter =
            factory_->Create(*fighterTemplate, *spawnPoint, CharacterType::PlayerAI);
        if (fighter) fighter->Initialize();
        return fighter;
    }

    /// A computer fighter at `at` with the shipped weapon `weaponName` in its
    /// right hand; null (with a failure) when either cannot be made.
    CharacterControl* SpawnArmedAiFighter(const Vector3& at, const std::string& weaponName) {
        CharacterControl* fighter = SpawnAiFighter(at);
        auto made = weaponFactory_.Create(engine::Resources::Load<engine::GameObject>(weaponName),
                                          nullptr);
        auto* weapon = dynamic_cast<Items::WeaponController*>(made.get());
        if (!fighter || !weapon) {
            ADD_FAILURE() << "no fighter or no " << weaponName;
            return nullptr;
        }
        weapons_.push_back(made);
        weapon->SetStartPosition(at + Vector3(0, 1, 0));
        if (!fighter->CharacterPickUpComponent()->TryPickupItem(weapon)) {
            ADD_FAILURE() << "the fighter did not take the " << weaponName;
            return nullptr;
        }
        return fighter;
    }

    /// Fails on every error logged, then removes the fighters.
    void ExpectNoErrorsThenRemove(const std::vector<CharacterControl*>& fighters) {
        for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
        for (CharacterControl* fighter : fighters) engine::Object::Destroy(fighter->gameObject());
        RunFrames(1);
    }

    /// Whether the fighter's brain circles in its fight state's weapon zone.
    static bool IsCircling(CharacterControl& fighter) {
        auto& brain =
            dynamic_cast<AiCharacterBaseLogicComponent&>(*fighter.CharacterBaseLogicComponent());
        auto* fight = brain.GetStateInstance<AiCharacterFightState>();
        return fight && brain.CurrentState() == fight && fight->IsStayInWeaponAttackZone();
    }

    LocationCharacterWeaponHolder holder;
    SettableCalculatableParams calculatable;

private:
    std::shared_ptr<GameSettingsInstaller> settings_;
    std::shared_ptr<Services::Wardrobe::WardrobeServiceScriptableInstaller> wardrobeSettings_;
    Tests::FakePreferenceManager prefs_;
    engine::DiContainer scene_;
    engine::InitializableManager initializables_;
    FakeGameTimeService time_;
    UI::test::StubCanvasService canvas_;
    std::unique_ptr<CharacterFactory> factory_;
    engine::DiContainer itemContainer_;
    Items::WeaponControllerFactory weaponFactory_{itemContainer_};
    std::vector<std::shared_ptr<IPickableItemController>> weapons_;
};

TEST_F(AiFighterWithAWeapon, WalksToAWeaponTakesItAndHitsAnIdleFighterWithIt) {
    ASSERT_NE(surface, nullptr);
    calculatable.damage = 10;
    calculatable.weaponPickup = 1;

    engine::DiContainer itemContainer;
    Items::WeaponControllerFactory weaponFactory{itemContainer};
    auto made =
        weaponFactory.Create(engine::Resources::Load<engine::GameObject>("Weapons/Bat"), nullptr);
    auto* bat = dynamic_cast<Items::WeaponController*>(made.get());
    ASSERT_NE(bat, nullptr);
    bat->SetStartPosition({-4, 1, -5});
    auto* weapons = engine::GameObject::Create("Weapons")->AddComponent<FakeWeaponContainer>();
    weapons->weapons.emplace_back(static_cast<ICharacterWeapon*>(bat));
    holder.SetContainer(weapons);

    // The idle fighter's health is the real one.
    SettableCalculatableParams idleNumbers;
    TemplateFighter idle({2, 0, -5}, [&](engine::DiContainer& c, CharacterControl& control) {
        c.Bind<ICharacterEntity>().FromInstance(Unowned<ICharacterEntity>(control));
        c.Bind<IDataHoldable<CharacterVisualData>>().FromInstance(
            Unowned<IDataHoldable<CharacterVisualData>>(control));
        c.Bind<IDataHoldable<CharacterPickupData>>().FromInstance(
            Unowned<IDataHoldable<CharacterPickupData>>(control));
        c.Bind<IDataHoldable<CharacterBodyData>>().FromInstance(
            Unowned<IDataHoldable<CharacterBodyData>>(control));
        c.Rebind<engine::TickableManager>().FromInstance(tickables);
        c.Bind<ICharacterCalculatableParamsComponent>().FromInstance(
            Unowned<ICharacterCalculatableParamsComponent>(idleNumbers));
        c.Rebind<ICharacterLiveComponent>().To<CharacterLiveComponent>().AsSingle();
    });
    ASSERT_NE(idle.control, nullptr);
    idle.control->Initialize();
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(idle.control));
    battle.context.SetPlayersCount(2);
    ICharacterLiveComponent& live = *idle.control->CharacterLiveComponent();
    std::vector<ICharacterEntity*> attackers;
    live.OnDamageReceived().Subscribe([&](ICharacterEntity& by) { attackers.push_back(&by); });

    CharacterControl* ai = SpawnAiFighter({-6, 0, -6});
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    ASSERT_NE(ai, nullptr);
    // The fight draws from its own seed, whatever the fighter's nickname and
    // skin drew when it was built.
    engine::Random::InitState(3);
    auto& brain = dynamic_cast<AiCharacterBaseLogicComponent&>(*ai->CharacterBaseLogicComponent());
    auto* selection = brain.GetStateInstance<AiCharacterTargetSelectionState>();
    auto* fight = brain.GetStateInstance<AiCharacterFightState>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(fight, nullptr);

    bool choseTheWeapon = false, inTheRightHand = false, enteredTheZone = false;
    for (int frame = 0; frame < 1000 && attackers.empty(); ++frame) {  // 20 s
        RunFrames(1);
        choseTheWeapon |=
            brain.CurrentState() == brain.GetStateInstance<AiCharacterPickupWeaponState>() &&
            selection->WeaponTarget() == bat;
        inTheRightHand |= bat->ItemOwner() == ai &&
                          ai->bodyData.RightHandControl().PickedItem() == bat;
        enteredTheZone |= bat->ItemOwner() == ai && fight->IsStayInWeaponAttackZone();
    }
    EXPECT_TRUE(choseTheWeapon);
    EXPECT_TRUE(inTheRightHand);
    EXPECT_TRUE(enteredTheZone);
    ASSERT_FALSE(attackers.empty()) << "no hit landed";
    // The bat landed it: its own dealer's cooldown runs from the hit.
    auto* batDealer = dynamic_cast<DamageDealerCollision*>(bat->damageDealerCollision.get());
    ASSERT_NE(batDealer, nullptr);
    EXPECT_TRUE(batDealer->IsCooldownActive());
    EXPECT_EQ(attackers.front(), ai);
    EXPECT_FLOAT_EQ(live.Health(), live.HealthMax() - 10);  // the holder's punch damage
    EXPECT_EQ(brain.CurrentState(), fight);
    EXPECT_EQ(selection->PlayerTarget(), idle.control);
    EXPECT_EQ(bat->ItemOwner(), ai);
    EXPECT_GT(ai->CharacterHead()->transform()->position().y, 1.3f);  // standing
    // It keeps circling and swinging at the idle fighter.
    RunFrames(250);
    EXPECT_GE(attackers.size(), 2u);
    for (ICharacterEntity* by : attackers) EXPECT_EQ(by, ai);
    EXPECT_LE(live.Health(), live.HealthMax() - 20);
    ExpectNoErrorsThenRemove({ai});
}

// An armed fighter in its weapon zone circles round itself: the orbit's lead
// is eased into the hip's target a fraction per step, so it must ask far more
// than the turn it gets. (Asking 4 degrees a step turned it 11 degrees a
// second: it walked on into its target instead of swinging.)
TEST_F(AiFighterWithAWeapon, CirclesRoundItselfInItsWeaponZone) {
    ASSERT_NE(surface, nullptr);
    calculatable.damage = 10;
    battle.context.SetPlayersCount(2);
    TemplateFighter idle({0, 0, -5});
    ASSERT_NE(idle.control, nullptr);
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(idle.control));
    CharacterControl* ai = SpawnArmedAiFighter({-4, 0, -5}, "Weapons/Hammer");
    ASSERT_NE(ai, nullptr);
    engine::Random::InitState(5);

    int frame = 0;
    for (; frame < 500 && !IsCircling(*ai); ++frame) RunFrames(1);
    ASSERT_TRUE(IsCircling(*ai));
    // Two seconds of the orbit: at least half a turn, to its left.
    float turned = 0;
    Vector3 last = ai->CharacterRigidbody()->transform()->forward();
    for (int step = 0; step < 100; ++step) {
        RunFrames(1);
        const Vector3 now = ai->CharacterRigidbody()->transform()->forward();
        turned += Vector3::SignedAngle({last.x, 0, last.z}, {now.x, 0, now.z}, Vector3::up());
        last = now;
    }
    EXPECT_LT(turned, -180.0f);
    ExpectNoErrorsThenRemove({ai});
}

// Two armed fighters chest to chest, their arms past each other's body and
// their weapons beyond it: circling, each sweeps the other off and hits it.
// (With the orbit barely turning both walked into each other and stayed
// pressed together unhurt, the stall of the last two fighters in a match.)
TEST_F(AiFighterWithAWeapon, TwoArmedFightersPressedTogetherHitEachOther) {
    ASSERT_NE(surface, nullptr);
    calculatable.damage = 10;
    battle.context.SetPlayersCount(2);
    std::vector<CharacterControl*> fighters;
    std::vector<ICharacterEntity*> attackers;
    for (const auto& [x, weapon] : {std::pair{-0.15f, "Weapons/Hammer"}, {0.15f, "Weapons/Axe"}}) {
        CharacterControl* fighter = SpawnArmedAiFighter({x, 0, -5}, weapon);
        ASSERT_NE(fighter, nullptr);
        battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(fighter));
        fighter->CharacterLiveComponent()->OnDamageReceived().Subscribe(
            [&](ICharacterEntity& by) { attackers.push_back(&by); });
        fighters.push_back(fighter);
    }
    engine::Random::InitState(5);
    // The weapons snapping into the hands may strike at once: hits count from
    // half a second on.
    RunFrames(25);
    attackers.clear();

    bool circled = false;
    for (int frame = 0; frame < 500 && attackers.empty(); ++frame) {  // 10 s
        RunFrames(1);
        for (CharacterControl* fighter : fighters) circled |= IsCircling(*fighter);
    }
    EXPECT_TRUE(circled);
    ASSERT_FALSE(attackers.empty()) << "no weapon hit landed";
    for (CharacterControl* fighter : fighters) {
        EXPECT_TRUE(fighter->CharacterLiveComponent()->IsAlive());
        EXPECT_TRUE(fighter->CharacterPickUpComponent()->HasActiveItem());
    }
    ExpectNoErrorsThenRemove(fighters);
}

}  // namespace
}  // namespace Brawnex::Characters::test
