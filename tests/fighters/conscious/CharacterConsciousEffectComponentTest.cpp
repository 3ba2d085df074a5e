// The consciousness component on a fighter made from the template, fakes for
// its siblings: the wake-up timing lying free and carried, the wake-up lock,
// the return of control in unscaled time, and what a knock-out drops.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Time.h"
#include "fighters/FighterTypes.h"
#include "fighters/conscious/CharacterConsciousEffectComponent.h"
#include "tests/fighters/pickup/GrabFighter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

/// Holds something until told to drop it.
struct DroppingPickUp : FakePickUp {
    bool HasActiveItem() const override { return holding; }
    void DropCurrentItem(bool immediately) override {
        drops.push_back(immediately);
        holding = false;
    }
    bool holding = false;
    std::vector<bool> drops;
};

struct RecordingPickable : FakePickable {
    void SetTakenCharacterCommandDrop() override {
        ++commandDrops;
        takenBy = nullptr;
    }
    void Reset() override { ++resets; }
    int commandDrops = 0;
    int resets = 0;
};

class ConsciousnessTest : public engine::test::EngineFixture {
protected:
    ConsciousnessTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        parameters.wakeUpTime = 4.0f;
        parameters.wakeUpTimeMultiplier = 0.8f;
        parameters.wakeUpGrabMultiplier = 2.0f;
        fighter = std::make_unique<TemplateFighter>(
            engine::Vector3{}, [&](engine::DiContainer& c, CharacterControl& control) {
                conscious = std::make_shared<CharacterConsciousEffectComponent>(
                    control, *c.Resolve<ICharacterAnimationComponent<>>(), *attack, parameters,
                    control, control);
                c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterConsciousEffectComponent>(conscious));
                c.Rebind<ICharacterBaseLogicComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterBaseLogicComponent>(logic));
                c.Rebind<ICharacterPickUpComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickUpComponent>(pickUp));
                c.Rebind<ICharacterPickableComponent>().FromInstance(
                    std::static_pointer_cast<ICharacterPickableComponent>(pickable));
                c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
            });
        conscious->OnPlayerConscious().Subscribe([this](ICharacterEntity&) { ++wakeUps; });
        conscious->OnPlayerUnconscious().Subscribe([this](ICharacterEntity&) { ++knockOuts; });
        conscious->OnPlayerUnconsciousTimeUpdate().Subscribe(
            [this](ICharacterEntity&, float progress) { updates.push_back(progress); });
    }
    ~ConsciousnessTest() override {
        engine::Time::SetTimeScale(1.0f);
        if (fighter->control) fighter->control->DeInitialize();
    }

    /// Frames until the fighter is conscious (at most `limit` seconds); the
    /// seconds they took.
    float SecondsUntilConscious(float limit) {
        int frames = 0;
        while (!conscious->IsConscious() && frames * kFrame < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames * kFrame;
    }

    CharacterBaseParameters parameters;
    std::shared_ptr<FakeAttack> attack = std::make_shared<FakeAttack>();
    std::shared_ptr<RecordingBaseLogic> logic = std::make_shared<RecordingBaseLogic>();
    std::shared_ptr<DroppingPickUp> pickUp = std::make_shared<DroppingPickUp>();
    std::shared_ptr<RecordingPickable> pickable = std::make_shared<RecordingPickable>();
    std::shared_ptr<CharacterConsciousEffectComponent> conscious;
    std::unique_ptr<TemplateFighter> fighter;
    int wakeUps = 0;
    int knockOuts = 0;
    std::vector<float> updates;
};

TEST_F(ConsciousnessTest, WakesUpAfterTheWakeUpTimeAtTheFreeOrCarriedSpeed) {
    struct Case {
        const char* name;
        bool carried;
        float expectedSeconds;
    };
    for (const Case& c : {Case{"free", false, 4.0f / 0.8f}, Case{"carried", true, 4.0f / 2.0f}}) {
        SCOPED_TRACE(c.name);
        pickable->takenBy = c.carried ? fighter->control : nullptr;
        updates.clear();
        wakeUps = knockOuts = 0;

        conscious->SetUnconscious();
        EXPECT_FALSE(conscious->IsConscious());
        EXPECT_EQ(knockOuts, 1);
        EXPECT_EQ(conscious->ConsciousTimeProgress(), 0.0f);
        EXPECT_TRUE(logic->blocked);
        EXPECT_EQ(fighter->Body().LastMode(), BodyMode::Death);
        conscious->SetUnconscious();  // already out: nothing
        EXPECT_EQ(knockOuts, 1);

        const float took = SecondsUntilConscious(10.0f);
        EXPECT_NEAR(took, c.expectedSeconds, 1.5f * kFrame);
        EXPECT_EQ(wakeUps, 1);
        EXPECT_EQ(conscious->ConsciousTimeProgress(), 1.0f);
        // The progress was published on the way, rising to 1.
        ASSERT_FALSE(updates.empty());
        for (size_t i = 1; i < updates.size(); ++i) EXPECT_GE(updates[i], updates[i - 1]);
        EXPECT_FLOAT_EQ(updates.back(), 1.0f);
        // A carried fighter that wakes makes its carrier let go.
        EXPECT_EQ(pickable->takenBy, nullptr);
        EXPECT_EQ(fighter->Body().LastMode(), BodyMode::Idle);
        Seconds(1.0f);
    }
}

TEST_F(ConsciousnessTest, TheWakeUpLockFreezesTheProgressUntilReleased) {
    conscious->SetUnconscious();
    Seconds(1.0f);  // a quarter of the way at speed 0.8: 0.2
    conscious->LockWakeUp();
    const float frozen = conscious->ConsciousTimeProgress();
    EXPECT_NEAR(frozen, 0.2f, 0.01f);
    Seconds(6.0f);  // longer than the whole wake-up
    EXPECT_FALSE(conscious->IsConscious());
    EXPECT_FLOAT_EQ(conscious->ConsciousTimeProgress(), frozen);
    conscious->SetConscious(false);  // the tween's own call is refused while locked
    EXPECT_FALSE(conscious->IsConscious());

    conscious->UnlockWakeUp();
    EXPECT_NEAR(SecondsUntilConscious(10.0f), (1.0f - frozen) * 4.0f / 0.8f, 1.5f * kFrame);

    // Revived inside the gas and knocked out again, it stays out until it leaves.
    conscious->LockWakeUp();
    conscious->SetConscious(true);
    EXPECT_TRUE(conscious->IsConscious());
    conscious->SetUnconscious();
    Seconds(6.0f);
    EXPECT_FALSE(conscious->IsConscious());
    EXPECT_EQ(conscious->ConsciousTimeProgress(), 0.0f);
    conscious->UnlockWakeUp();
    EXPECT_NEAR(SecondsUntilConscious(10.0f), 4.0f / 0.8f, 1.5f * kFrame);
}

TEST_F(ConsciousnessTest, ControlComesBackHalfASecondOfRealTimeAfterWakingEvenInSlowMotion) {
    conscious->SetUnconscious();
    EXPECT_TRUE(logic->blocked);
    engine::Time::SetTimeScale(0.25f);
    conscious->SetConscious(true);
    EXPECT_TRUE(conscious->IsConscious());
    EXPECT_EQ(pickable->resets, 1);  // the carriers are forgotten
    RunFrames(24);                   // 0.48 s
    EXPECT_TRUE(logic->blocked);
    RunFrames(2);
    EXPECT_FALSE(logic->blocked);

    // Control taken again before it came back: it stays taken.
    conscious->SetControllable();
    RunFrames(10);
    conscious->SetUncontrollable();
    RunFrames(30);
    EXPECT_TRUE(logic->blocked);
    // An unconscious fighter is not given control.
    conscious->SetUnconscious();
    conscious->SetControllable();
    RunFrames(30);
    EXPECT_TRUE(logic->blocked);
}

TEST_F(ConsciousnessTest, AKnockOutDropsWhatIsHeldAndADeadFighterNeitherFallsNorWakes) {
    pickUp->holding = true;
    conscious->SetUnconscious();
    ASSERT_EQ(pickUp->drops.size(), 1u);
    EXPECT_FALSE(pickUp->drops[0]);
    conscious->SetConscious(true);

    auto* live = dynamic_cast<FakeLive*>(fighter->control->CharacterLiveComponent());
    ASSERT_NE(live, nullptr);
    live->alive = false;
    conscious->SetUnconscious();
    EXPECT_TRUE(conscious->IsConscious());
    live->alive = true;
    conscious->SetUnconscious();
    live->alive = false;  // dies while out: the wake-up comes to nothing
    Seconds(6.0f);
    EXPECT_FALSE(conscious->IsConscious());
    conscious->SetConscious(true);
    EXPECT_FALSE(conscious->IsConscious());
}

}  // namespace
}  // namespace Brawnex::Characters::test
