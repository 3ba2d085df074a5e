// The hockey goals and their lamp: the lamp's flash, the goal kill trap that
// counts fighters caught while disabled, and the fake goal that only sounds
// its horn and flashes.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/GoalSignalController.h"
#include "world/traps/HockeyCourtGoalTrapControl.h"
#include "world/traps/HockeyGoalFakeKillTrap.h"

namespace Brawnex::Traps::test {
namespace {

class GoalTrapsTest : public TrapsFixture {
protected:
    GoalTrapsTest() {
        engine::GameObject* object = engine::GameObject::Create("Lamp");
        lamp = object->AddComponent<GoalSignalController>();
        lamp->lightOnMaterial = engine::Material::Create("Standard");
        lamp->lightOffMaterial = engine::Material::Create("Standard");
        for (int i = 0; i < 2; ++i) {
            auto* mesh = engine::GameObject::Create("Bulb")->AddComponent<engine::MeshRenderer>();
            lamp->lampElements.emplace_back(mesh);
        }
    }
    /// 'L' lit, 'o' unlit, '?' mixed, for every lamp mesh.
    char Look() const {
        bool on = true, off = true;
        for (const auto& mesh : lamp->lampElements) {
            on = on && mesh->sharedMaterial() == lamp->lightOnMaterial;
            off = off && mesh->sharedMaterial() == lamp->lightOffMaterial;
        }
        return on ? 'L' : off ? 'o' : '?';
    }
    /// The lamp's look after each of `frames` frames of 0.1 s.
    std::string Watch(int frames) {
        std::string looks;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, 0.1f);
            looks += Look();
        }
        return looks;
    }

    GoalSignalController* lamp = nullptr;
};

TEST_F(GoalTrapsTest, AFlashIsThreeLitHalfSecondsAndEndsUnlit) {
    lamp->Initialize();
    EXPECT_EQ(Look(), 'o');
    lamp->EnableLamp();
    EXPECT_EQ(Look(), 'L');
    EXPECT_TRUE(lamp->IsFlashing());
    // The first frame's time counts from the next frame on.
    EXPECT_EQ(Watch(32), "LLLLoooooLLLLLoooooLLLLLoooooooo");
    EXPECT_FALSE(lamp->IsFlashing());
}

TEST_F(GoalTrapsTest, ASecondGoalRestartsTheFlashAndSlowMotionStretchesIt) {
    lamp->EnableLamp();
    Watch(7);  // into the first unlit phase
    EXPECT_EQ(Look(), 'o');
    lamp->EnableLamp();  // its first step counts the frame just run
    EXPECT_EQ(Look(), 'L');
    EXPECT_EQ(Watch(5), "LLLoo");

    engine::Time::SetTimeScale(0.5f);
    RunFrames(1, 0.1f);
    lamp->EnableLamp();
    EXPECT_EQ(Watch(10), "LLLLLLLLoo");  // twice the frames lit
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GoalTrapsTest, AResetDuringAFlashDimsTheLampButTheFlashRunsOnWithoutHarmingTheNextOne) {
    lamp->EnableLamp();
    Watch(2);
    lamp->Initialize();  // the goal resets its lamps
    EXPECT_EQ(Look(), 'o');
    EXPECT_FALSE(lamp->IsFlashing());
    EXPECT_EQ(Watch(3), "ooo");  // lit by the running flash at its next switch only
    EXPECT_EQ(Watch(1), "o");
    lamp->EnableLamp();  // a new goal: both flashes run until the first one ends
    Watch(20);
    // The first flash ended meanwhile; the second is still the lamp's own.
    EXPECT_TRUE(lamp->IsFlashing());
    Watch(20);
    EXPECT_FALSE(lamp->IsFlashing());
    EXPECT_EQ(Look(), 'o');
}

TEST_F(GoalTrapsTest, TheGoalKillsWhenEnabledAndCountsNewCatchesWhenDisabled) {
    auto* goal = MakeTrap<HockeyCourtGoalTrapControl>("Goal", {0, 1, 0}, {2, 2, 2});
    goal->goalSignalController = lamp;
    goal->deathType = DeathType::Type::BloodExplosion;
    lamp->SetLampColor(true);
    RunFrames(1);
    EXPECT_EQ(Look(), 'o');  // its start resets the lamp
    TrapFighter first("First"), second("Second"), third("Third");

    goal->SetTrapEnabled(false);
    goal->OnCharacterTrapIn(first.Control());
    EXPECT_EQ(goal->DeathCounter(), 1);
    EXPECT_TRUE(lamp->IsFlashing());
    goal->OnCharacterTrapIn(first.Control());
    goal->OnCharacterTrapIn(second.Control());
    EXPECT_EQ(goal->DeathCounter(), 2);
    EXPECT_FALSE(first.Dead());
    goal->DisableAllLamps();
    EXPECT_EQ(goal->DeathCounter(), 0);
    EXPECT_EQ(Look(), 'o');

    goal->SetTrapEnabled(true);  // the caught ones die, as in any kill trap
    EXPECT_TRUE(first.Dead() && second.Dead());
    goal->OnCharacterTrapIn(third.Control());
    EXPECT_TRUE(third.Dead());
    EXPECT_EQ(third.live->deaths[0].type, DeathType::Type::BloodExplosion);
    EXPECT_EQ(goal->DeathCounter(), 0);
}

TEST_F(GoalTrapsTest, TheFakeGoalSoundsItsHornWhereTheBodyIsFlashesAndHarmsNobody) {
    auto* goal = MakeTrap<HockeyGoalFakeKillTrap>("FakeGoal", {0, 1, 0}, {2, 2, 2});
    auto sounds = engine::Assets::CreateInstance<Audio::EnvironmentsSoundsLibrary>();
    sounds->hockeyGoalSound = engine::AudioClip::Create("Horn", 800, 1, 8000);
    Audio::AudioLibrary::Library library;
    library.environmentsSoundsLibrary = {"Environment", sounds};
    goal->InitializeAudio(&library);
    goal->goalSignal = lamp;
    goal->SetTrapEnabled(false);
    EXPECT_EQ(goal->TrapTypes(), TrapType::Kill);
    RunFrames(1);

    TrapFighter fighter("Fighter", {0.5f, 0, 0.5f});
    RunFrames(2);  // its main body lands in the goal
    EXPECT_FALSE(fighter.Dead());
    EXPECT_EQ(goal->audioSourceTransform->position(), Vector3(0.5f, 1, 0.5f));
    ASSERT_NE(goal->audioSource->clip(), nullptr);
    EXPECT_EQ(goal->audioSource->clip()->name(), "Horn");
    EXPECT_TRUE(goal->audioSource->isPlaying());
    EXPECT_TRUE(lamp->IsFlashing());
}

}  // namespace
}  // namespace Brawnex::Traps::test
