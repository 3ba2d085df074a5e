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
#include <type_traits>
#include <vector>

#include "ai/installers/AiCharacterComponentsInstallerSource.h"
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
#include "tests/services/support/FakePreferenceManager.h"
#include "tests/support/fighters/FakeGameTimeService.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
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
        // The nearer weapon is chosen at once. Under the shipped odds most draws
        // head for the enemy and take the bat in passing; held so, it lands no
        // later hit: the orbit turns the fighter far slower than it asks, so it
        // mostly pushes the idle fighter ahead of it.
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
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;

    engine::Object::Destroy(ai->gameObject());
    RunFrames(1);
}

}  // namespace
}  // namespace Brawnex::Characters::test
