// Fighters built and spawned as the game does it: the game scene's services
// from the shipped data with the fighters' and the AI's scene installers, an
// arena loaded for a battle, its spawner building the fighters from the
// fighter template through the factory, each in its own sub-container with
// its kind's and the battle's fight style's components.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <typeinfo>

#include "ai/installers/AiCharacterComponentsInstaller.h"
#include "ai/installers/AiFighterComponentsBinding.h"
#include "ai/installers/NpcInstaller.h"
#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Kernel.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "fighters/CharacterControl.h"
#include "fighters/factory/CharacterFactory.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/installers/PlayerCharacterComponentsInstaller.h"
#include "fighters/installers/PlayerInstaller.h"
#include "fighters/spawn/CharacterSpawner.h"
#include "services/battle/StatisticsService.h"
#include "services/installers/OptionsSystemServiceInstaller.h"
#include "services/installers/VibrationServiceInstaller.h"
#include "services/nicknames/NicknameDatabaseService.h"
#include "services/wardrobe/WardrobeServiceInstaller.h"
#include "services/battle/BattleDataInstaller.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"
#include "tests/support/fighters/FakeGameTimeService.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/world/ArenaGameFixture.h"
#include "ui/framework/CanvasServiceInstaller.h"
#include "ui/framework/CanvasServiceScriptableInstaller.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/effects/VisualEffectsInstaller.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using L = LocationTypes;
namespace T = ComponentsTable;
namespace A = AiComponentsTable;

class FighterSpawningTest : public Locations::test::ArenaGameFixture {
protected:
    /// Frames for the arena's additive load and the spawn.
    static constexpr int kArenaLoadFrames = 10;

    FighterSpawningTest() { RegisterGameTypes(); }

    /// The game scene with the fighters: the fighter settings, the statistics,
    /// what the fighters' components take from the game scene (the canvas
    /// with the shipped windows, the visual effects, the sound libraries, the
    /// wardrobe, the vibration and the nickname list) and the two installers
    /// of the fighter factory and its sources. `battle`, when given, answers
    /// for the battle service.
    void ComposeFighters(float cups, std::shared_ptr<IBattleService> battle = {}) {
        Compose(cups, [&](engine::DiContainer& c) {
            if (battle) c.Rebind<IBattleService>().FromInstance(battle);
            Settings<GameSettingsInstaller>("GameSettingsInstaller");
            Settings<BattleDataInstaller>("BattleDataInstaller");
            c.BindInterfacesTo<StatisticsService>().AsSingle();
            Settings<UI::CanvasServiceScriptableInstaller>("CanvasServiceScriptableInstaller");
            Scene<UI::CanvasServiceInstaller>();
            Scene<VisualEffectsInstaller>([](VisualEffectsInstaller& installer) {
                installer.visualEffectsLibrary =
                    engine::AssetRef<VisualEffectsLibrary>::Load("VisualEffectsLibrary");
            });
            Settings<Audio::AudioLibrary>("AudioLibrary");
            Scene<Services::OptionsSystemServiceInstaller>();
            Scene<Services::VibrationServiceInstaller>();
            // The hands ask it for the slow motion of a player's throw.
            c.Bind<Services::IGameTimeService>().FromInstance(
                std::static_pointer_cast<Services::IGameTimeService>(
                    std::make_shared<FakeGameTimeService>()));
            // The computer fighters' nicknames and skins.
            Settings<Services::Wardrobe::WardrobeServiceScriptableInstaller>(
                "WardrobeServiceScriptableInstaller");
            Scene<Services::Wardrobe::WardrobeServiceInstaller>();
            c.Bind<Nicknames::INicknameDatabaseService>().FromInstance(
                std::static_pointer_cast<Nicknames::INicknameDatabaseService>(
                    std::make_shared<Nicknames::NicknameDatabaseService>(
                        engine::Resources::LoadShared<engine::TextAsset>(
                            Nicknames::NicknameDatabaseService::DEFAULT_DATABASE),
                        *c.Resolve<Services::IPreferenceManager>())));
            Scene<PlayerInstaller>();
            Scene<NpcInstaller>();
        });
    }

    ICharacterEntityFactory<CharacterControl>& Factory() {
        return *container_->Resolve<ICharacterEntityFactory<CharacterControl>>();
    }
    const PlayerInstaller::Settings& PlayerSettings() {
        return *container_->Resolve<PlayerInstaller::Settings>();
    }
    CharacterSpawner* Spawner() { return engine::Object::FindObjectOfType<CharacterSpawner>(); }

    static CharacterControl* Control(ICharacterEntity* entity) {
        return dynamic_cast<CharacterControl*>(entity);
    }
    static float HeadHeight(CharacterControl& f) {
        return f.CharacterHead()->transform()->position().y;
    }
};

template <class Expected, class Actual>
bool Is(Actual* component) {
    return component && typeid(*component) == typeid(Expected);
}

// The done-when scene: a battle begins on the Factory arena, the spawner
// builds the player and five computer fighters from the template, the last
// preprocessor starts the battle, and every fighter stands at its own point.
TEST_F(FighterSpawningTest, TheSpawnerFillsTheArenaWithStandingFighters) {
    ComposeFighters(0);
    auto context = Begin(L::Factory);
    context->SetPlayersCount(6);
    RunFrames(kArenaLoadFrames);
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    CharacterSpawner* spawner = Spawner();
    ASSERT_NE(spawner, nullptr);

    EXPECT_TRUE(Battle().IsBattle());
    CharacterControl* player = Control(Battle().PlayerFighter());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CharacterType(), CharacterType::Player);
    ASSERT_EQ(Battle().OtherFighters().size(), 5u);
    ASSERT_EQ(spawner->SettedSpawnPoints().size(), 6u);
    EXPECT_TRUE(spawner->SpawnPointsPool().empty());

    std::set<CharacterSpawnPoint*> points;
    for (const auto& [entity, point] : spawner->SettedSpawnPoints()) {
        CharacterControl* fighter = Control(entity.get());
        ASSERT_NE(fighter, nullptr);
        EXPECT_TRUE(points.insert(point.get()).second);
        // Under its point, facing the point's yaw through the hip joint.
        EXPECT_EQ(fighter->transform()->parent(), point->SpawnPoint());
        auto* hip = fighter->CharacterRigidbody()->GetComponent<engine::ConfigurableJoint>();
        EXPECT_LT(
            engine::Quaternion::Angle(hip->targetRotation(),
                                      engine::Quaternion::Euler(0, point->GetSpawnRotation().y, 0)),
            0.01f);
        EXPECT_EQ(fighter->CharacterSpawnComponent()->SpawnPoint(), fighter->transform());
        if (fighter != player) {
            EXPECT_EQ(fighter->CharacterType(), CharacterType::PlayerAI);
            EXPECT_TRUE(Is<AiCharacterBaseLogicComponent>(fighter->CharacterBaseLogicComponent()));
        }
    }
    EXPECT_TRUE(Is<T::PlayerCharacterBaseLogicComponent>(player->CharacterBaseLogicComponent()));
    EXPECT_TRUE(Is<PlayerCharacterAutomaticAttackComponent>(player->CharacterAttackComponent()));

    Seconds(5);
    for (const auto& [entity, point] : spawner->SettedSpawnPoints()) {
        CharacterControl& fighter = *Control(entity.get());
        EXPECT_GT(HeadHeight(fighter), 1.4f) << engine::EnumName(fighter.CharacterType());
        const Vector3 hips = fighter.CharacterRigidbody()->transform()->position();
        const Vector3 at = point->SpawnPoint()->position();
        EXPECT_LT(Vector3::Distance({hips.x, 0, hips.z}, {at.x, 0, at.z}), 0.5f);
    }
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

// A revive after the player's death puts the player back at its spawn
// component's point at rest, also after the point was moved; a pause for
// any other reason revives nobody.
TEST_F(FighterSpawningTest, ARevivePutsThePlayerBackAtItsSpawnPoint) {
    ComposeFighters(0);
    Begin(L::Factory);
    RunFrames(kArenaLoadFrames);
    CharacterControl* player = Control(Battle().PlayerFighter());
    ASSERT_NE(player, nullptr);
    engine::Rigidbody* body = player->CharacterRigidbody();
    // The hips stand this high over the point the fighter was spawned on.
    const float standing = body->transform()->position().y - player->transform()->position().y;
    ASSERT_GT(standing, 0.8f);
    auto shove = [&] {
        body->transform()->SetPosition(body->transform()->position() + Vector3(4, 0, 3));
        body->SetVelocity({3, 0, 0});
    };
    auto expectStandingOn = [&](const Vector3& point) {
        const Vector3 at = body->transform()->position();
        EXPECT_FLOAT_EQ(at.x, point.x);
        EXPECT_FLOAT_EQ(at.z, point.z);
        EXPECT_NEAR(at.y, point.y + standing, 0.05f);
    };

    shove();
    const Vector3 moved = body->transform()->position();
    Battle().PauseBattle(BattlePauseReason::Tutorial);
    Battle().ContinueBattle();
    EXPECT_EQ(body->transform()->position(), moved);

    Battle().PauseBattle(BattlePauseReason::PlayerDeath);
    Battle().ContinueBattle();
    expectStandingOn(player->transform()->position());
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(Battle().PlayerFighter(), player);

    engine::GameObject* checkpoint = engine::GameObject::Create("Checkpoint");
    checkpoint->transform()->SetPosition({2, 0, -2});
    player->CharacterSpawnComponent()->SetSpawnPoint(checkpoint->transform());
    shove();
    Battle().PauseBattle(BattlePauseReason::PlayerDeath);
    Battle().ContinueBattle();
    expectStandingOn({2, 0, -2});
    // On its feet, not with its legs put into the floor.
    RunFrames(100);
    EXPECT_GT(body->transform()->position().y, standing - 0.15f);
}

// A spawned fighter's health as the factory wires it: the player's punch
// drops the opponent to a knock-out (not a death), the arena's fall zone
// kills it with the kill credited to the player, and the battle service ends
// the battle on the last opponent's death.
TEST_F(FighterSpawningTest, ALethalBlowAndTheFallZoneKillTheOpponentForThePlayer) {
    ComposeFighters(0);
    auto context = Begin(L::Factory);
    context->SetPlayersCount(2);
    RunFrames(kArenaLoadFrames);
    CharacterControl* player = Control(Battle().PlayerFighter());
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(Battle().OtherFighters().size(), 1u);
    CharacterControl* victim = Control(Battle().OtherFighters()[0].get());
    ASSERT_NE(victim, nullptr);
    std::vector<BattleResult> ends;
    Battle().OnBattleEnd().Subscribe(
        [&](IBattleContext&, BattleResult result, BattleEndReason) { ends.push_back(result); });
    Seconds(1);

    ICharacterLiveComponent& live = *victim->CharacterLiveComponent();
    ASSERT_TRUE(live.IsAlive());
    ASSERT_GT(live.Health(), 0);
    EXPECT_TRUE(live.TrySetDamage(static_cast<int>(live.HealthMax()) + 1,
                                  victim->CharacterHead()->transform(), player, false, false));
    EXPECT_EQ(live.Health(), 0);
    EXPECT_FALSE(victim->CharacterConsciousEffectComponent()->IsConscious());
    EXPECT_TRUE(live.IsAlive());
    // Within the hit interval a second blow does not land.
    EXPECT_FALSE(live.TrySetDamage(1, nullptr, player, false, false));

    // Dropped into the fall zone under the arena.
    const Vector3 drop = Vector3(0, -18, 0) - victim->CharacterRigidbody()->transform()->position();
    for (engine::Rigidbody* part : victim->GetComponentsInChildren<engine::Rigidbody>()) {
        part->transform()->SetPosition(part->transform()->position() + drop);
        part->SetVelocity(Vector3::zero());
    }
    RunFrames(2);
    EXPECT_FALSE(live.IsAlive());
    EXPECT_EQ(victim->CharacterStatisticComponent()->Deaths(), 1);
    EXPECT_EQ(player->CharacterStatisticComponent()->Kills(), 1);
    EXPECT_EQ(player->CharacterStatisticComponent()->Deaths(), 0);
    EXPECT_TRUE(player->CharacterLiveComponent()->IsAlive());

    Seconds(1.5f);
    EXPECT_FALSE(Battle().IsBattle());
    EXPECT_EQ(ends, std::vector<BattleResult>{BattleResult::Victory});
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

// Every fighter pushes its stage record at the battle end, in the order the
// fighters were built; the next stage's fighters take them in that order, so
// each gets the record of the fighter built at its position before.
TEST_F(FighterSpawningTest, TheNextStageHandsEachFighterTheRecordOfItsPosition) {
    ComposeFighters(0);
    auto context = Begin(L::Factory);
    RunFrames(kArenaLoadFrames);
    ASSERT_EQ(Battle().OtherFighters().size(), 5u);
    Battle().EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    std::vector<std::shared_ptr<BattleIntermediateData>> first;
    while (context->IsIntermediateDataExists()) first.push_back(context->PopIntermediateData());
    ASSERT_EQ(first.size(), 6u);
    first[0]->PlayerNickname = "player of stage one";
    for (const auto& record : first) context->PushIntermediateData(record);

    // The second stage: the same context, its arena loaded again.
    RunFrames(3);
    Battle().BeginBattle(context);
    RunFrames(kArenaLoadFrames);
    ASSERT_TRUE(Battle().IsBattle());
    EXPECT_FALSE(context->IsIntermediateDataExists());
    Battle().EndBattle(BattleResult::Victory, BattleEndReason::Victory);
    std::vector<std::shared_ptr<BattleIntermediateData>> second;
    while (context->IsIntermediateDataExists()) second.push_back(context->PopIntermediateData());
    EXPECT_EQ(second, first);
}

/// A battle service that is preparing a battle of the given context.
class PreparingBattle : public NullBattleService {
public:
    explicit PreparingBattle(std::shared_ptr<Brawnex::BattleContext> context)
        : context(std::move(context)) {}
    IBattleContext* BattleContext() const override { return context.get(); }
    bool IsBattlePreparation() const override { return true; }
    void AuthorizePlayer(ICharacterEntity& fighter) override { authorized.push_back(&fighter); }
    void RequestPreprocessorExecution(IBattlePreprocessor&) override { ++requested; }
    void CompletePreprocessor(IBattlePreprocessor&) override { ++completed; }

    std::shared_ptr<Brawnex::BattleContext> context;
    std::vector<ICharacterEntity*> authorized;
    int requested = 0, completed = 0;
};

// The component table: each fighter kind under each fight style gets its
// row's components and the style's four.
TEST_F(FighterSpawningTest, EachKindAndStyleGetsItsComponents) {
    struct StyleRow {
        FightStyleType style;
        const std::type_info& pickUp;
        const std::type_info& motion;
        const std::type_info& pickable;
        const std::type_info& raycast;
    };
    const StyleRow styles[] = {
        {FightStyleType::BodуGrabStyle, typeid(T::CharacterGrabPickUpComponent),
         typeid(T::CharacterAutoRotationMotionComponent), typeid(T::CharacterPickableComponent),
         typeid(CharacterConeRaycastComponent)},
        {FightStyleType::TailGrabStyle, typeid(T::CharacterPickUpComponent),
         typeid(T::CharacterAutoRotationMotionComponent), typeid(T::CharacterPickableComponent),
         typeid(CharacterRaycastComponent)},
        {FightStyleType::BodyAutoRotationStyle, typeid(T::CharacterPickUpAutoRotationComponent),
         typeid(T::CharacterAutoRotationGrabItemMotionComponent),
         typeid(T::CharacterPickableAutoRotationComponent), typeid(CharacterConeRaycastComponent)},
        {FightStyleType::BodiesGrabStyleWithWeaponAction,
         typeid(T::CharacterPickUpGrabWithWeaponAutoRotationComponent),
         typeid(T::CharacterAutoRotationGrabItemMotionComponent),
         typeid(T::CharacterPickableAutoRotationComponent), typeid(CharacterConeRaycastComponent)},
    };
    struct KindRow {
        CharacterType kind;
        const std::type_info& baseLogic;
        const std::type_info& attack;
        const std::type_info& live;
        const std::type_info& nickname;
    };
    const KindRow kinds[] = {
        {CharacterType::Player, typeid(T::PlayerCharacterBaseLogicComponent),
         typeid(PlayerCharacterAutomaticAttackComponent), typeid(T::CharacterLiveComponent),
         typeid(T::PlayerCharacterNicknameComponent)},
        {CharacterType::PlayerAI, typeid(AiCharacterBaseLogicComponent),
         typeid(A::AiCharacterAutomaticAttackComponent), typeid(T::CharacterLiveComponent),
         typeid(A::AiCharacterNicknameComponent)},
        {CharacterType::TutorialWeakWalkingAI, typeid(AiCharacterBaseLogicComponent),
         typeid(A::AiTutorialAutomaticAttackComponent), typeid(A::AiTutorialLiveComponent),
         typeid(A::AiTutorialCharacterNicknameComponent)},
        {CharacterType::TutorialStrongWalkingAI, typeid(AiCharacterBaseLogicComponent),
         typeid(A::AiTutorialAutomaticAttackComponent), typeid(A::AiTutorialLiveComponent),
         typeid(A::AiTutorialCharacterNicknameComponent)},
    };
    auto context = std::make_shared<Brawnex::BattleContext>();
    auto battle = std::make_shared<PreparingBattle>(context);
    ComposeFighters(0, battle);
    engine::GameObject* at = engine::GameObject::Create("Point");
    auto* point = at->AddComponent<CharacterSpawnPoint>();
    point->spawnPoint = at->transform();

    for (const StyleRow& style : styles) {
        context->SetFightStyleType(style.style);
        for (const KindRow& kind : kinds) {
            SCOPED_TRACE(std::string(engine::EnumName(style.style)) + " " +
                         std::string(engine::EnumName(kind.kind)));
            CharacterControl* f =
                Factory().Create(*PlayerSettings().FighterTemplate(), *point, kind.kind);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->CharacterType(), kind.kind);
            EXPECT_EQ(typeid(*f->CharacterPickUpComponent()), style.pickUp);
            EXPECT_EQ(typeid(*f->CharacterMotionComponent()), style.motion);
            EXPECT_EQ(typeid(*f->CharacterPickableComponent()), style.pickable);
            EXPECT_EQ(typeid(*f->CharacterRaycastComponent()), style.raycast);
            EXPECT_EQ(typeid(*f->CharacterBaseLogicComponent()), kind.baseLogic);
            EXPECT_EQ(typeid(*f->CharacterAttackComponent()), kind.attack);
            EXPECT_EQ(typeid(*f->CharacterLiveComponent()), kind.live);
            EXPECT_EQ(typeid(*f->CharacterNicknameComponent()), kind.nickname);
            if (auto* brain = dynamic_cast<AiCharacterBaseLogicComponent*>(
                    f->CharacterBaseLogicComponent())) {
                // The five states in order, the arena's last.
                const auto& states = brain->RegisteredStates();
                ASSERT_EQ(states.size(), 6u);
                EXPECT_EQ(states[0].first, typeid(AiCharacterTargetSelectionState));
                EXPECT_EQ(states[4].first, typeid(AiCharacterDropEnemyState));
                EXPECT_EQ(states[5].first, typeid(AiCharacterLocationActivityState));
                EXPECT_EQ(typeid(*f->CharacterSkinComponent()), typeid(AiCharacterSkinComponent));
                EXPECT_EQ(typeid(*f->CharacterVibrationComponent()),
                          typeid(AiCharacterVibrationComponent));
            }
            EXPECT_EQ(typeid(*f->CharacterAnimationComponent()),
                      typeid(CharacterAnimationComponent));
            EXPECT_EQ(typeid(*f->CharacterSpawnComponent()), typeid(CharacterSpawnComponent));
            EXPECT_NE(f->CharacterSpecialAbilitiesComponent()
                          ->GetSpecialAbility<CharacterHulkPowerSpecialAbility>(),
                      nullptr);
            EXPECT_EQ(battle->authorized.back(), f);
            engine::Object::DestroyImmediate(f->gameObject());
        }
    }
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;

    // Kinds without an installer, and a battle without a style, build nothing.
    const int roots = engine::SceneManager::GetActiveScene().rootCount();
    struct Refused {
        CharacterType kind;
        FightStyleType style;
        const char* error;
    };
    for (const Refused& r :
         {Refused{CharacterType::OnlinePlayer, FightStyleType::TailGrabStyle,
                  "ONLINE PLAYER NOT REALIZE IN THIS CASE!"},
          Refused{CharacterType::Npc, FightStyleType::TailGrabStyle,
                  "Not found character type Npc"},
          Refused{CharacterType::TutorialNotWalkingAI, FightStyleType::TailGrabStyle,
                  "Not found character type TutorialNotWalkingAI"},
          Refused{CharacterType::Player, FightStyleType::None,
                  "The fight style None has no pick-up, motion, pickable and "
                  "raycast components"}}) {
        log().Clear();
        context->SetFightStyleType(r.style);
        EXPECT_EQ(Factory().Create(*PlayerSettings().FighterTemplate(), *point, r.kind), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, r.error)) << r.error;
        EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), roots);
    }

    // The standing tutorial opponent's installer, which no kind installs: its
    // fixed components, and the plain special-abilities component with no
    // ability.
    struct TutorialSource : ICharacterComponentsInstallerSource {
        bool InstallComponentsInstaller(CharacterType type, engine::DiContainer& c) override {
            if (type != CharacterType::TutorialNotWalkingAI) return false;
            c.Install<AiTutorialCharacterComponentsInstaller>();
            return true;
        }
    };
    log().Clear();
    container_->Bind<ICharacterComponentsInstallerSource>().To<TutorialSource>().AsSingle();
    context->SetFightStyleType(FightStyleType::BodуGrabStyle);
    CharacterControl* bot = Factory().Create(*PlayerSettings().FighterTemplate(), *point,
                                             CharacterType::TutorialNotWalkingAI);
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(typeid(*bot->CharacterRaycastComponent()), typeid(CharacterRaycastComponent));
    EXPECT_EQ(typeid(*bot->CharacterAnimationComponent()),
              typeid(CharacterTutorialAnimationComponent));
    EXPECT_EQ(typeid(*bot->CharacterSpecialAbilitiesComponent()),
              typeid(CharacterSpecialAbilitiesComponent));
    EXPECT_EQ(bot->CharacterSpecialAbilitiesComponent()
                  ->GetSpecialAbility<CharacterHulkPowerSpecialAbility>(),
              nullptr);
}

/// Records what the spawner asks for; builds bare fighters.
class RecordingFactory : public ICharacterEntityFactory<CharacterControl> {
public:
    CharacterControl* Create(const CharacterControl&, CharacterSpawnPoint& parent,
                             CharacterType type) override {
        created.push_back({type, &parent});
        return engine::GameObject::Create("Fighter")->AddComponent<CharacterControl>();
    }
    std::vector<std::pair<CharacterType, CharacterSpawnPoint*>> created;
};

// How many fighters a battle gets, and where the tutorial puts its three.
TEST_F(FighterSpawningTest, TheSpawnerBuildsAsManyFightersAsTheBattleAndThePointsAllow) {
    struct Case {
        int playersCount;
        int points;
        BattleType battleType;
        int expectedOthers;
    };
    const Case cases[] = {
        {0, 8, BattleType::Offline, 5},  // the arena's players count: 6
        {6, 8, BattleType::Offline, 5}, {6, 4, BattleType::Offline, 3},
        {3, 8, BattleType::Offline, 2}, {6, 4, BattleType::Tutorial, 2},
    };
    ComposeFighters(0);
    auto locations = container_->Resolve<LocationsDataInstaller::LocationsData>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playersCount) + " players, " + std::to_string(c.points) +
                     " points, " + std::string(engine::EnumName(c.battleType)));
        auto context = std::make_shared<Brawnex::BattleContext>();
        context->SetPlayersCount(c.playersCount);
        context->SetLocationType(L::Factory);
        context->SetBattleType(c.battleType);
        auto battle = std::make_shared<PreparingBattle>(context);
        auto factory = std::make_shared<RecordingFactory>();
        auto settings = std::make_shared<PlayerInstaller::Settings>(PlayerSettings());

        engine::GameObject* arena = engine::GameObject::Create("Arena");
        auto* spawner = arena->AddComponent<CharacterSpawner>();
        for (int i = 0; i < c.points; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Point");
            go->transform()->SetParent(arena->transform());
            auto* point = go->AddComponent<CharacterSpawnPoint>();
            point->spawnPoint = go->transform();
            spawner->spawnPoints.push_back(point);
        }
        spawner->Construct(
            *battle,
            engine::Optional(
                std::static_pointer_cast<ICharacterEntityFactory<CharacterControl>>(factory)),
            engine::Optional(settings), engine::Optional(locations));
        EXPECT_EQ(battle->requested, 1);
        EXPECT_EQ(battle->completed, 1);
        ASSERT_EQ(factory->created.size(), static_cast<size_t>(c.expectedOthers + 1));
        EXPECT_EQ(factory->created[0].first, CharacterType::Player);
        std::set<CharacterSpawnPoint*> used;
        for (const auto& [type, point] : factory->created) used.insert(point);
        if (c.battleType == BattleType::Tutorial) {
            // The player at the first point, the bots at the next two, which
            // stay in the pool.
            EXPECT_EQ(factory->created[0].second, spawner->spawnPoints[0].get());
            EXPECT_EQ(factory->created[1], std::pair(CharacterType::TutorialWeakWalkingAI,
                                                     spawner->spawnPoints[1].get()));
            EXPECT_EQ(factory->created[2], std::pair(CharacterType::TutorialStrongWalkingAI,
                                                     spawner->spawnPoints[2].get()));
            EXPECT_EQ(spawner->SpawnPointsPool().size(), 3u);
        } else {
            for (size_t i = 1; i < factory->created.size(); ++i)
                EXPECT_EQ(factory->created[i].first, CharacterType::PlayerAI);
            EXPECT_EQ(used.size(), factory->created.size());  // no point twice
            EXPECT_EQ(spawner->SpawnPointsPool().size(),
                      static_cast<size_t>(c.points) - used.size());
        }
        engine::Object::DestroyImmediate(arena);
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

// The player's fighter as the factory wires it: its logic and input handler
// tick with the scene, so a held stick dragged up the screen walks it along
// the camera's ground forward, and letting go stops it.
TEST_F(FighterSpawningTest, ThePlayersFighterWalksByTheStick) {
    ComposeFighters(0);
    engine::Kernel kernel(container_);  // the scene's ticks, as its context drives them
    auto context = Begin(L::Factory);
    context->SetPlayersCount(1);
    engine::GameObject* view = engine::GameObject::Create("View");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    view->transform()->SetPositionAndRotation({0, 8, -6}, engine::Quaternion::Euler(50, 30, 0));
    RunFrames(kArenaLoadFrames);
    ASSERT_TRUE(Battle().IsBattle());
    CharacterControl* player = Control(Battle().PlayerFighter());
    ASSERT_NE(player, nullptr);
    Seconds(1);
    auto hips = [&] {
        const Vector3 p = player->CharacterRigidbody()->transform()->position();
        return Vector3(p.x, 0, p.z);
    };
    const Vector3 start = hips();

    // The W key holds the stick; the pointer's drag from where it was gives the way.
    engine::InputSystem::QueueMousePosition({540, 960});
    engine::InputSystem::QueueKey(engine::Key::W, true);
    RunFrames(1);
    engine::InputSystem::QueueMousePosition({540, 1060});
    Seconds(0.5f);
    const Vector3 walked = hips() - start;
    const Vector3 forward = engine::Quaternion::Euler(0, 30, 0) * Vector3::forward();
    EXPECT_GT(walked.magnitude(), 0.8f);
    EXPECT_LT(Vector3::Angle(walked, forward), 15);

    engine::InputSystem::QueueKey(engine::Key::W, false);
    Seconds(0.5f);
    const Vector3 stopped = hips();
    Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(hips(), stopped), 0.2f);
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace Brawnex::Characters::test
