// A headless battle of two template fighters with their real live,
// statistic, effects, sound and battle-end components: the player's fighter
// punches the other to a knock-out with its fists, a kill trap switched on
// under the knocked-out fighter kills it (with a death sound the library
// lacks), the kill goes to the puncher, and the battle service ends the
// battle in a victory that the player's fighter celebrates.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"
#include "fighters/battle/CharacterCompleteBattleActionComponent.h"
#include "fighters/battle/CharacterStatisticComponent.h"
#include "fighters/feedback/CharacterEffectsComponent.h"
#include "fighters/feedback/PlayerCharacterSoundComponent.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/live/CharacterLiveComponent.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "services/battle/BattleStatisticController.h"
#include "services/battle/IBattlePreprocessor.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/AttackEveryStep.h"
#include "tests/support/fighters/FrameTicker.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/world/NoWindowsCanvasService.h"
#include "world/effects/VisualEffectsService.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Characters::test {
namespace {

/// What the knock-out does to a fighter until its consciousness component
/// exists: limp body, fists off, stars on, and the news for the battle.
class KnockOutConsciousness final : public FakeConscious {
public:
    // Keeps only a reference to the fighter it is bound into, and does not own it.
    explicit KnockOutConsciousness(ICharacterEntity& fighter) : fighter(fighter) {}
    // Marks the fighter as knocked out first, then stops its fists, lets the body go limp and
    // shows the stars. The event comes last, so whoever hears it finds the fighter in its final
    // state.
    void SetUnconscious() override {
        // A second call does nothing. Dying knocks a fighter out again, and without this check the
        // battle would hear of the same knock-out twice.
        if (!conscious) return;
        FakeConscious::SetUnconscious();
        if (auto* attack = fighter.CharacterAttackComponent()) attack->DisableHandAttack();
        // The body is reached only through the concrete control class, not the entity interface.
        // For another kind of entity the cast gives null and the step is left out.
        if (auto* control = dynamic_cast<CharacterControl*>(&fighter))
            control->bodyData.BodyPartsControl()->SetBodyMode(BodyMode::Death);
        using Effects = ICharacterEffectsComponent<FighterCharacterEffectType>;
        if (auto* effects = dynamic_cast<Effects*>(fighter.CharacterEffectsComponent()))
            effects->SetEffectStatus(FighterCharacterEffectType::Conscious, nullptr, true);
        onUnconscious.Invoke(fighter);
    }

private:
    ICharacterEntity& fighter;
};

// Adds nothing to the interface. The test uses it as the one thing the battle waits for: requested
// before the fighters are made and completed once they and the trap stand.
class Spawner final : public IBattlePreprocessor {};

class FighterKnockOutAndDeathBattle : public engine::test::EngineFixture {
protected:
    FighterKnockOutAndDeathBattle() {
        RegisterGameTypes();
        engine::GameObject* floor = engine::test::CreateFloor(50);
        // The floor lives as long as the scene, so it also carries the component that advances
        // `ticks` with the frames.
        floor->AddComponent<FrameTicker>()->ticks = &ticks;
        // Loads the settings asset itself, so the fighters have the game's own damage and health
        // values and not numbers made up for the test.
        settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
        effectsLibrary = engine::Assets::Load<VisualEffectsLibrary>("VisualEffectsLibrary");
        effectPools = std::make_unique<VisualEffectsService>(*effectsLibrary);

        // The shipped fighter sounds, but for the crushing death.
        auto shipped =
            engine::Assets::Load<Audio::CharacterSoundsLibrary>("CharacterSoundsLibrary");
        sounds->punchSound = shipped->punchSound;
        sounds->unconsciousSound = shipped->unconsciousSound;
        sounds->resurrectionSound = shipped->resurrectionSound;
        // The only death sound copied over. Looking up any other, such as Crush, finds nothing and
        // is logged as an error, which the test relies on.
        sounds->killTrapSounds.Add(DeathSounds::FallInWater,
                                   shipped->GetDeathSound(DeathSounds::FallInWater));
        audio.characterSoundsLibrary =
            engine::AssetRef<Audio::CharacterSoundsLibrary>("CharacterSoundsLibrary", sounds);

        auto statistics = std::make_shared<BattleStatisticController>();
        // The battle service keeps the shared pointer, and this plain one is only for reaching the
        // controller. It is valid as long as the service lives.
        ranking = statistics.get();
        battle = std::make_unique<BattleService>(
            std::vector<std::shared_ptr<IBattleController>>{statistics}, nullptr);
        // The two need each other: the service takes its controllers when it is built, and the
        // controller gets the service afterwards.
        ranking->Construct(*battle);
        battle->OnBattleEnd().Subscribe([this](IBattleContext&, BattleResult r, BattleEndReason e) {
            ends.emplace_back(r, e);
        });
        battle->OnAnyFighterConclusion().Subscribe(
            [this](ICharacterEntity& f) { conclusions.push_back(&f); });
    }
    /// The fighters go first: their components leave the battle service.
    ~FighterKnockOutAndDeathBattle() override {
        // A destructor's body runs before the members go, so the battle service, the effect pools
        // and `ticks` are still there while the fighters leave them. The destruction is immediate
        // because no further frame will run to carry it out.
        for (const auto& fighter : fighters) engine::Object::DestroyImmediate(fighter->body->root);
    }

    // Keeps typed pointers to the components that are also bound into the fighter's container, so
    // the test can read them directly. `record` stands before `statistic`, which is built from it.
    struct Fighter {
        std::unique_ptr<TemplateFighter> body;
        BattleIntermediateData record;
        std::shared_ptr<CharacterStatisticComponent> statistic =
            std::make_shared<CharacterStatisticComponent>(record);
        std::shared_ptr<CharacterAutomaticAttackComponent> attack;
        std::shared_ptr<CharacterLiveComponent> live;
        std::shared_ptr<KnockOutConsciousness> conscious;
        std::shared_ptr<CharacterEffectsComponent> effects;
        std::shared_ptr<PlayerCharacterSoundComponent> voice;
        ICharacterEntity* Entity() const { return body->control; }
    };

    // Builds one fighter with its real components and enters it in the battle. The player's
    // fighter and the computer's take their parameters from different parts of the settings.
    Fighter* Make(const engine::Vector3& at, float yaw, CharacterType type) {
        auto f = std::make_unique<Fighter>();
        const CharacterBaseParameters& parameters =
            type == CharacterType::Player ? settings->PlayerSettings.PlayerCharacterBaseParameters()
                                          : settings->PlayerSettings.AiCharacterBaseParameters();
        calculated.damage = static_cast<float>(parameters.DefaultDamage());
        // The lambda runs during this construction and fills the other fields of `f`, so `f` has
        // to exist before its body does.
        f->body = std::make_unique<TemplateFighter>(
            at,
            [&](engine::DiContainer& c, CharacterControl& control) {
                f->attack = std::make_shared<CharacterAutomaticAttackComponent>(
                    control, parameters, calculated, control, control,
                    settings->characterColliderParameters);
                f->conscious = std::make_shared<KnockOutConsciousness>(control);
                f->effects = std::make_shared<CharacterEffectsComponent>(canvas, *effectPools,
                                                                         ticks, control);
                f->voice = std::make_shared<PlayerCharacterSoundComponent>(control, audio);
                // The optional damage messages are left empty: this battle runs without damage
                // numbers.
                f->live = std::make_shared<CharacterLiveComponent>(
                    control, *battle, ticks, calculated, parameters, control, control, control,
                    engine::Optional<CharacterLiveComponent::TextMessages>());
                // The fixture owns the battle service through a unique pointer, so the container
                // gets a shared pointer that deletes nothing. Otherwise the service would be
                // destroyed twice.
                c.Rebind<IBattleService>().FromInstance(
                    std::shared_ptr<IBattleService>(battle.get(), [](IBattleService*) {}));
                c.Rebind<CharacterType>().FromInstance(type);
                c.Rebind<CharacterBaseParameters>().FromInstance(parameters);
                c.Rebind<ICharacterAttackComponent>().FromInstance(f->attack);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(f->conscious);
                c.Rebind<ICharacterEffectsComponent<>>().FromInstance(f->effects);
                c.Rebind<ICharacterSoundComponent<>>().FromInstance(f->voice);
                c.Rebind<ICharacterLiveComponent>().FromInstance(f->live);
                c.Rebind<ICharacterStatisticComponent>().FromInstance(f->statistic);
                // Not kept in `Fighter`: its work is seen at the end, in the body mode of the
                // winner.
                c.Rebind<ICharacterCompleteBattleActionComponent>().FromInstance(
                    std::make_shared<CharacterCompleteBattleActionComponent>(control, *battle,
                                                                             control));
            },
            engine::Quaternion::Euler(0, yaw, 0));
        // Entered only once it is fully built. The count of living fighters, 2 at the start of the
        // battle, comes from these calls.
        battle->AuthorizePlayer(*f->body->control);
        // The vector holds pointers, so the returned address stays valid when a later Make lets
        // the vector grow.
        return fighters.emplace_back(std::move(f)).get();
    }

    std::shared_ptr<GameSettingsInstaller> settings;
    std::shared_ptr<VisualEffectsLibrary> effectsLibrary;
    std::unique_ptr<VisualEffectsService> effectPools;
    std::shared_ptr<Audio::CharacterSoundsLibrary> sounds =
        std::make_shared<Audio::CharacterSoundsLibrary>();
    Audio::AudioLibrary::Library audio;
    Audio::test::NoWindowsCanvasService canvas;
    engine::TickableManager ticks;
    FakeCalculatableParams calculated;
    std::unique_ptr<BattleService> battle;
    BattleStatisticController* ranking = nullptr;
    std::vector<std::pair<BattleResult, BattleEndReason>> ends;
    std::vector<ICharacterEntity*> conclusions;
    // Declared last because the components in here refer to nearly everything above.
    std::vector<std::unique_ptr<Fighter>> fighters;
};

TEST_F(FighterKnockOutAndDeathBattle, APunchedOutFighterKilledByATrapEndsTheBattle) {
    auto context = std::make_shared<BattleContext>();
    // One stage in all and one remaining, so the end of this stage is also the end of the whole
    // battle.
    context->SetStagesCount(1);
    context->SetStagesCountRemaining(1);
    battle->BeginBattle(context);
    Spawner spawner;
    battle->RequestPreprocessorExecution(spawner);
    auto player = Make({0, 0, 0}, 0, CharacterType::Player);
    // Stands 0.8 in front of the player's fighter, turned by 180 degrees so that the two face each
    // other.
    auto other = Make({0, 0, 0.8f}, 180, CharacterType::PlayerAI);
    // A switched-off acid pool on the other's side (as a mechanism holds it),
    // which the player's fighter stays out of.
    engine::GameObject* pool = engine::GameObject::Create("AcidPool");
    pool->SetLayer(engine::LayerMask::NameToLayer("Trap"));
    // With the size below, the volume covers z from 3 - 2.5 = 0.5 to 5.5. The other fighter at z =
    // 0.8 is inside, and the player's at z = 0 is outside.
    pool->transform()->SetPosition({0, 1, 3});
    auto* volume = pool->AddComponent<engine::BoxCollider>();
    volume->SetSize({4, 2, 5});
    // A trigger notices bodies without pushing them, so the fighters can stand in the volume.
    volume->SetIsTrigger(true);
    auto* trap = pool->AddComponent<Traps::KillTrap>();
    trap->InitializeAudio(nullptr);
    trap->deathType = DeathType::Type::GreenWater;
    // The very sound that the fixture left out of the library.
    trap->killSound = DeathSounds::Crush;
    // Must be off before the fight begins, or the trap would take the other fighter before any
    // knock-out.
    trap->SetTrapEnabled(false);
    // Only now does the battle start: it has waited since the request above, while the fighters
    // and the trap were set up.
    battle->CompletePreprocessor(spawner);
    ASSERT_TRUE(battle->IsBattle());
    EXPECT_EQ(battle->GetAlivePlayersCount(), 2);

    // The player's fighter punches; the other only stands there.
    player->attack->SetAttackTarget(other->Entity());
    player->body->root->AddComponent<AttackEveryStep>()->attack = player->attack.get();
    int frames = 0;
    // A limit of 1500 frames, 30 s at 50 frames a second, so that a fight without a knock-out
    // fails and does not run forever.
    while (other->conscious->IsConscious() && frames < 50 * 30) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_FALSE(other->conscious->IsConscious()) << "no knock-out in 30 s";
    EXPECT_FLOAT_EQ(other->live->Health(), 0);
    EXPECT_EQ(other->live->KillerCharacter(), player->Entity());
    EXPECT_TRUE(other->live->IsAlive());  // knocked out, not dead
    // The stars that the knock-out switched on are still showing; the death further down must
    // remove them.
    EXPECT_NE(other->effects->ConclusionEffect(), nullptr);
    EXPECT_EQ(conclusions, std::vector<ICharacterEntity*>{other->Entity()});
    // The player's fighter was never hit, so the only loser here is the one it punched.
    EXPECT_FLOAT_EQ(player->live->Health(), player->live->HealthMax());
    RunFrames(50);  // it lies there; nothing else happens
    EXPECT_TRUE(battle->IsBattle());
    // The trap keeps track of who is inside even while it is off. That is what lets it act the
    // moment it is switched on.
    ASSERT_EQ(trap->Characters().size(), 1u);
    EXPECT_EQ(trap->Characters()[0].get(), other->Entity());

    // The pool switches on and takes it: the library has no crushing sound,
    // the death goes on.
    trap->SetTrapEnabled(true);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Not found death sound Crush in CharacterSoundsLibrary!"));
    // No frame has run since the trap was switched on: it kills whoever is already inside within
    // that very call. The missing sound is only logged and does not stop the death.
    EXPECT_FALSE(other->live->IsAlive());
    EXPECT_EQ(other->effects->ConclusionEffect(), nullptr);  // the death took the stars
    EXPECT_EQ(other->statistic->Deaths(), 1);
    // The trap did the killing, but nobody carried the fighter, so the credit falls to the one who
    // knocked it out.
    EXPECT_EQ(player->statistic->Kills(), 1);
    EXPECT_EQ(other->body->Body().LastMode(), BodyMode::Death);

    // A second later the battle is over: a victory, which the player celebrates.
    RunFrames(60);
    // The 60 frames are 1.2 s, a little more than the second the service waits before it ends the
    // battle.
    EXPECT_FALSE(battle->IsBattle());
    // Comparing the whole list also shows that the end was announced once and not repeated.
    EXPECT_EQ(ends, (std::vector<std::pair<BattleResult, BattleEndReason>>{
                        {BattleResult::Victory, BattleEndReason::Victory}}));
    EXPECT_EQ(player->statistic->BattlePlace(), 1);
    EXPECT_EQ(other->statistic->BattlePlace(), 2);
    EXPECT_EQ(player->body->Body().LastMode(), BodyMode::CompleteBattle);
    // Takes in the errors of the whole test, setup included, so the missing sound must be the only
    // one, and logged just once.
    const auto errors = log().Texts(engine::LogLevel::Error);
    EXPECT_EQ(errors,
              std::vector<std::string>{"Not found death sound Crush in CharacterSoundsLibrary!"});
}

}  // namespace
}  // namespace Brawnex::Characters::test
