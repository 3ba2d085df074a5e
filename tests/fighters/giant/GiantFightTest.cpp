// A fighter made from the template with the shipped tuning turns giant in
// the middle of a fight: it grows, punches with the giant's damage through
// the giant punch, cannot be knocked out, and at the end gets its own
// components back, is knocked out and shrinks.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "fighters/FighterTypes.h"
#include "fighters/animation/CharacterAnimationComponent.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"
#include "fighters/damage/DamageConversion.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/giant/AiCharacterHulkAutomaticAttackComponent.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/SwappableFighter.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// What the AI's fight state and base logic do each physics step, through
/// the entity, so a swapped-in attack is the one that punches.
class PunchEveryStep : public engine::MonoBehaviour {
public:
    // Both pointers must be set before the first physics step, as `FixedUpdate` uses `fighter`
    // without a check. They are not owned.
    ICharacterEntity* fighter = nullptr;
    ICharacterEntity* target = nullptr;
    void FixedUpdate() override {
        ICharacterAttackComponent* attack = fighter->CharacterAttackComponent();
        // The target is set again at each step because an attack that has just been swapped in has
        // not been given one by this driver.
        attack->SetAttackTarget(target);
        attack->Attack();
    }
};

// Loads the shipped settings, so the tests compute expected damage, scale and times from them
// instead of repeating tuning numbers that may change.
class GiantFightTest : public engine::test::EngineFixture {
protected:
    GiantFightTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::test::CreateFloor(50);
        settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
        parameters = settings->PlayerSettings.AiCharacterBaseParameters();
    }

    std::shared_ptr<GameSettingsInstaller> settings;
    CharacterBaseParameters parameters;
    RosterBattleService battle;
};

TEST_F(GiantFightTest, AGiantPunchesHarderAndEndsKnockedOutWithItsOwnComponents) {
    const auto& giantSettings = settings->specialAbilitiesSettings.HulkSpecialAbility();
    // Kept outside the fighter so that the end of the test can compare addresses: the slots must
    // hold these very objects again, not equal copies.
    std::shared_ptr<CharacterAutomaticAttackComponent> ownAttack;
    std::shared_ptr<CharacterAnimationComponent> ownAnimation;
    SwappableFighter giant(
        "Giant", {0, 0, 0}, CharacterType::PlayerAI, settings->specialAbilitiesSettings, battle,
        true, [&](engine::DiContainer& c, SwappableFighter& f) {
            // The attack below reads its damage from `calculated`, so this makes the expected
            // punch follow from `DefaultDamage`.
            f.calculated.damage = static_cast<float>(parameters.DefaultDamage());
            c.Rebind<CharacterBaseParameters>().FromInstance(parameters);
            c.Rebind<ColliderParameters>().FromInstance(settings->characterColliderParameters);
            ownAttack = std::make_shared<CharacterAutomaticAttackComponent>(
                *f.control, parameters, f.calculated, *f.control, *f.control,
                settings->characterColliderParameters);
            ownAnimation = std::make_shared<CharacterAnimationComponent>(battle, *f.control);
            c.Rebind<ICharacterAttackComponent>().FromInstance(ownAttack);
            c.Rebind<ICharacterAnimationComponent<>>().FromInstance(ownAnimation);
        });
    ASSERT_NE(giant.control, nullptr);
    auto live = std::make_shared<FakeLive>();
    live->acceptsDamage = true;
    // The victim stands 1 m ahead and is turned by 180 degrees to face the giant. Its live
    // component is the fake, which records the hits.
    TemplateFighter victim(
        {0, 0, 1.0f},
        [&](engine::DiContainer& c, CharacterControl&) {
            c.Rebind<ICharacterLiveComponent>().FromInstance(live);
            c.Rebind<CharacterBaseParameters>().FromInstance(parameters);
            c.Rebind<ColliderParameters>().FromInstance(settings->characterColliderParameters);
        },
        engine::Quaternion::Euler(0, 180, 0));
    auto* driver = giant.root->AddComponent<PunchEveryStep>();
    driver->fighter = giant.Entity();
    driver->target = victim.control;
    // Measured before the activation, as the baseline for the growth check.
    const float headHeight = giant.control->CharacterHead()->transform()->position().y;

    // Hits are told apart by their exact damage, so this counts the normal and the giant punches
    // separately.
    auto hitsOf = [&](int damage) {
        int n = 0;
        for (const auto& hit : live->hits) n += hit.damage == damage;
        return n;
    };
    const float hands = parameters.HandsDamageCollidersData().damageMultiplier;
    const int punch = TruncateDamage(hands * static_cast<float>(parameters.DefaultDamage()));
    // The damage is cut to a whole number twice, once after the giant's multiplier and once after
    // the hands'. With a damage of 5 and both multipliers at 1.5, 7.5 becomes 7 and 10.5 becomes
    // 10, while a single cut of 11.25 would give 11.
    const int giantPunch =
        TruncateDamage(hands * TruncateDamage(static_cast<float>(parameters.DefaultDamage()) *
                                              giantSettings.DamageMultiplier()));
    // If the tuning made the two values equal, `hitsOf` could not tell the punches apart and the
    // later checks would mean nothing.
    ASSERT_GT(giantPunch, punch);

    RunFrames(100);  // a normal fight first
    EXPECT_GE(hitsOf(punch), 2);
    // Cleared before the activation, so the later count of zero normal punches covers the growth
    // as well.
    live->hits.clear();

    giant.Giant().Activate();
    // The cast shows that the slot now holds the AI's giant attack. The pointer is used only while
    // the fighter is still giant, as the slot is handed back at the end.
    auto* giantAttack = dynamic_cast<AiCharacterHulkAutomaticAttackComponent*>(
        giant.control->CharacterAttackComponent());
    ASSERT_NE(giantAttack, nullptr);
    const float grown = giantSettings.ActivationDelay() + giantSettings.ActivationDuration();
    // Growth is complete after the delay plus the duration; the extra 0.1 s covers the fraction of
    // a frame lost in the cast.
    RunFrames(static_cast<int>((grown + 0.1f) / kFrame));
    EXPECT_FLOAT_EQ(giant.Scale(), giantSettings.HulkScale());
    EXPECT_GT(giant.control->CharacterHead()->transform()->position().y, 1.25f * headHeight);

    // A blow that would knock it out changes nothing while giant.
    giant.control->CharacterConsciousEffectComponent()->SetUnconscious();
    EXPECT_TRUE(giant.control->CharacterConsciousEffectComponent()->IsConscious());
    RunFrames(150);
    EXPECT_TRUE(giantAttack->IsAttackActive());
    EXPECT_TRUE(giant.control->animationData.Animator()->GetBool("HulkPunch"));
    EXPECT_GE(hitsOf(giantPunch), 2);
    EXPECT_EQ(hitsOf(punch), 0);
    // `conscious` is the fighter's own component. The blow went to whatever held the slot during
    // the giant phase, so this count has not moved yet.
    EXPECT_EQ(giant.conscious->knockOuts, 0);

    const float end = grown + giantSettings.EffectDuration();
    // Takes off the time already run since the growth ended: the 0.1 s margin and the 150 frames,
    // which are 3 s. An effect of 10 s leaves 6.9 s, about 345 frames, and 2 more make up for
    // rounding down. The effect must last longer than 3.1 s for the count to make sense.
    RunFrames(static_cast<int>((end - grown - 0.1f - 3.0f) / kFrame) + 2);
    EXPECT_FALSE(giant.Giant().IsActive());
    EXPECT_EQ(giant.control->CharacterAttackComponent(), ownAttack.get());
    EXPECT_EQ(giant.control->CharacterAnimationComponent(), ownAnimation.get());
    EXPECT_EQ(giant.control->CharacterConsciousEffectComponent(), giant.conscious.get());
    // The count goes from 0 to 1 now that the own component is back in its slot.
    EXPECT_EQ(giant.conscious->knockOuts, 1);
    EXPECT_FALSE(giant.control->animationData.Animator()->GetBool("HulkPunch"));
    // The fists hit with the fighter's own damage again.
    const auto* fist = giant.control->bodyData.RightHandControl().HandDamageDealer();
    ASSERT_NE(fist, nullptr);
    // The swap has to reach the hand's damage dealer too; with the giant's damage left there,
    // later normal punches would hit too hard.
    EXPECT_EQ(fist->FighterDamage(), TruncateDamage(ownAttack->Damage()));

    // Shrinking has its own delay and duration, counted from the end of the effect, so the scale
    // is checked after both have passed.
    RunFrames(static_cast<int>(
        (giantSettings.DeactivationDelay() + giantSettings.DeactivationDuration() + 0.1f) /
        kFrame));
    EXPECT_FLOAT_EQ(giant.Scale(), 1);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
