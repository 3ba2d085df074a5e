// A knocked-out fighter made from the fighter template, thrown into the
// factory's fire pit in the shipped arena during a battle, once its switch
// has opened its doors: its body falls into the kill trap, it dies with the
// pit's death look and sound, the kill is credited to the fighter who
// carried it, and the battle counts the death. The victim has its real live
// component; its feedback is recorded.

#include <gtest/gtest.h>

#include "engine/di/TickableManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "fighters/body/BodyMode.h"
#include "fighters/live/CharacterLiveComponent.h"
#include "tests/support/fighters/RecordingFeedback.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/world/ArenaGameFixture.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/mechanisms/DoorPitControl.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Traps::test {
namespace {

using Characters::CharacterType;

class ThrownIntoKillTrapTest : public Locations::test::ArenaGameFixture {
protected:
    /// A template fighter of `type` at `at` with the recording fakes.
    std::unique_ptr<Characters::test::TemplateFighter> Spawn(FighterFakes& fakes, const Vector3& at,
                                                             CharacterType type) {
        auto fighter = std::make_unique<Characters::test::TemplateFighter>(
            at, [&](engine::DiContainer& c, Characters::CharacterControl&) {
                fakes.Rebind(c);
                c.Rebind<CharacterType>().FromInstance(type);
            });
        fakes.Attach(*fighter->control);
        return fighter;
    }

    /// The victim: its real live component over the fakes, with its
    /// effects and sounds recorded.
    std::unique_ptr<Characters::test::TemplateFighter> SpawnVictim(FighterFakes& fakes,
                                                                   const Vector3& at) {
        return std::make_unique<Characters::test::TemplateFighter>(
            at, [&](engine::DiContainer& c, Characters::CharacterControl& control) {
                fakes.Rebind(c);
                c.Rebind<CharacterType>().FromInstance(CharacterType::PlayerAI);
                c.Rebind<Characters::ICharacterEffectsComponent<>>().FromInstance(effects);
                c.Rebind<Characters::ICharacterSoundComponent<>>().FromInstance(sounds);
                live = std::make_shared<Characters::CharacterLiveComponent>(
                    control, Battle(), ticks, calculated, parameters, control, control, control,
                    engine::Optional<Characters::CharacterLiveComponent::TextMessages>());
                c.Rebind<Characters::ICharacterLiveComponent>().FromInstance(live);
            });
    }

    Brawnex::test::FakePreprocessor spawner;
    engine::TickableManager ticks;
    Characters::CharacterBaseParameters parameters;
    Characters::test::FakeCalculatableParams calculated;
    std::shared_ptr<Characters::test::RecordingEffects> effects =
        std::make_shared<Characters::test::RecordingEffects>();
    std::shared_ptr<Characters::test::RecordingSounds> sounds =
        std::make_shared<Characters::test::RecordingSounds>();
    std::shared_ptr<Characters::CharacterLiveComponent> live;
};

TEST_F(ThrownIntoKillTrapTest, AFighterThrownIntoTheOpenFirePitDiesByItWithTheThrowersCredit) {
    Compose(0);
    Begin(LocationTypes::Factory);
    RunFrames(5);
    KillTrap* pit = nullptr;
    for (KillTrap* trap : InScene<KillTrap>(engine::SceneManager::GetSceneByName("Factory")))
        if (trap->gameObject()->name() == "KillZone_FirePit") pit = trap;
    ASSERT_NE(pit, nullptr);
    auto doors = InScene<World::DoorPitControl>(engine::SceneManager::GetSceneByName("Factory"));
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_FALSE(pit->IsEnable());  // shut at start
    doors[0]->OnInteractWithDoor();
    RunFrames(60);  // the doors' one-second travel
    EXPECT_TRUE(pit->IsEnable());

    // The player has carried the victim to the pit's south rim; a third
    // fighter looks on from the far side.
    FighterFakes playerFakes, victimFakes, otherFakes;
    auto player = Spawn(playerFakes, {0, 0, -5.5f}, CharacterType::Player);
    auto victim = SpawnVictim(victimFakes, {0, 0, -3.5f});
    auto other = Spawn(otherFakes, {0, 0, 5.5f}, CharacterType::PlayerAI);
    ASSERT_TRUE(player->control && victim->control && other->control);
    Battle().RequestPreprocessorExecution(spawner);
    for (auto* fighter : {player.get(), victim.get(), other.get()})
        Battle().AuthorizePlayer(*fighter->control);
    Battle().CompletePreprocessor(spawner);
    ASSERT_TRUE(Battle().IsBattle());
    std::vector<Characters::ICharacterEntity*> deaths;
    Battle().OnAnyFighterDeath().Subscribe(
        [&](Characters::ICharacterEntity& f) { deaths.push_back(&f); });
    RunFrames(10);
    ASSERT_TRUE(live->IsAlive());

    // Knocked out and let go with a throw over the rim.
    victimFakes.conscious->conscious = false;
    victimFakes.pickable->lastTakenBy = player->control;
    victim->Body().SetBodyMode(Characters::BodyMode::Death);
    for (auto* body : victim->root->GetComponentsInChildren<engine::Rigidbody>())
        body->SetVelocity({0, 4, 3.5f});
    RunFrames(100);

    EXPECT_LT(victim->control->CharacterRigidbody()->position().y, -0.5f);  // in the pit
    EXPECT_FALSE(live->IsAlive());
    // The smoke look: a delayed smoke, no death effect of a kind.
    EXPECT_EQ(pit->DeathType(), DeathType::Type::None);
    EXPECT_TRUE(effects->deathEffects.empty());
    EXPECT_EQ(sounds->deathSounds, std::vector<DeathSounds>{DeathSounds::FighterCry});
    EXPECT_EQ(live->KillerCharacter(), player->control);
    EXPECT_EQ(victim->Body().LastMode(), Characters::BodyMode::Death);
    EXPECT_EQ(deaths, std::vector<Characters::ICharacterEntity*>{victim->control});
    EXPECT_EQ(Battle().GetAlivePlayersCount(), 2);
    EXPECT_TRUE(Battle().IsBattle());
    EXPECT_TRUE(playerFakes.live->deaths.empty() && otherFakes.live->deaths.empty());
    EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace Brawnex::Traps::test
