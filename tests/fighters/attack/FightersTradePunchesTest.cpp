// Two fighters made from the template face each other on a floor with the
// shipped tuning. Each physics step each one's attack decides (what the base
// logic does); their punches land through the fists' damage dealers on the
// other's getters, and health drops by the hands' punch damage, no faster
// than the damage interval allows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "fighters/FighterTypes.h"
#include "fighters/attack/CharacterAutomaticAttackComponent.h"
#include "fighters/damage/DamageCollisionsControl.h"
#include "fighters/damage/DamageConversion.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/AttackEveryStep.h"
#include "tests/support/fighters/StubFighter.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// Health with the live component's damage interval on scaled game time.
struct IntervalLive : FakeLive {
    // A hit is refused, changing nothing, while less than interval seconds have passed since the
    // last accepted one. Because lastHit moves only on acceptance, a fist resting on a getter
    // cannot keep postponing the next hit.
    bool TrySetDamage(int damage, engine::Transform* point, ICharacterEntity* attacker, bool,
                      bool) override {
        const float now = engine::Time::time();
        // The check on hits lets the first hit through at any game time; lastHit starts at 0 and
        // would otherwise swallow a punch landing early in the run.
        if (hits.size() > 0 && now - lastHit < interval) return false;
        lastHit = now;
        health -= static_cast<float>(damage);
        // The last field is stored as false whatever flags the caller passed, so tests cannot read
        // those flags back from hits.
        hits.push_back({damage, point, attacker, false});
        return true;
    }
    float Health() const override { return health; }
    // Make fills this from the tuning; left at 0 it would put no gap between hits.
    float interval = 0;
    float lastHit = 0;
    float health = 0;
};

class FightersTradePunchesTest : public engine::test::EngineFixture {
protected:
    // Registration comes before the asset is loaded and before fighters are built, since both
    // steps rely on the registered types. The tests then read their expectations from the loaded
    // parameters rather than from numbers of their own.
    FightersTradePunchesTest() {
        RegisterGameTypes();
        RegisterFighterTypes();
        engine::test::CreateFloor(50);
        settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
        parameters = settings->PlayerSettings.AiCharacterBaseParameters();
        // The attack components receive this fake by constructor argument, so the damage they work
        // from is the same default damage the expected punch is computed from.
        calculated.damage = static_cast<float>(parameters.DefaultDamage());
    }

    // Keeps handles on the parts that Make binds into a fighter, so a test can steer the attack
    // and read the hits afterwards. The live component exists from the start, while attack is null
    // until the installer callback has run.
    struct Duelist {
        std::unique_ptr<TemplateFighter> fighter;
        std::shared_ptr<IntervalLive> live = std::make_shared<IntervalLive>();
        std::shared_ptr<CharacterAutomaticAttackComponent> attack;
        ICharacterEntity* Entity() const { return fighter->control; }
    };

    // Builds a fighter whose attack, health and tuning replace the template's bindings. The live
    // component is filled first because the callback binds it while the fighter is being
    // constructed.
    Duelist Make(const Vector3& at, float yaw) {
        Duelist d;
        d.live->interval = parameters.DamageReceiveIntervalTime();
        d.live->health = static_cast<float>(parameters.DefaultHealth());
        d.fighter = std::make_unique<TemplateFighter>(
            at,
            [&](engine::DiContainer& c, CharacterControl& control) {
                // The component needs the CharacterControl, which is available only inside the
                // callback; the same control serves three of the constructor's parameters.
                // Assigning through the captured reference hands the instance back to the caller.
                d.attack = std::make_shared<CharacterAutomaticAttackComponent>(
                    control, parameters, calculated, control, control,
                    settings->characterColliderParameters);
                c.Rebind<ICharacterAttackComponent>().FromInstance(d.attack);
                c.Rebind<ICharacterLiveComponent>().FromInstance(d.live);
                c.Rebind<CharacterBaseParameters>().FromInstance(parameters);
                c.Rebind<ColliderParameters>().FromInstance(settings->characterColliderParameters);
            },
            engine::Quaternion::Euler(0, yaw, 0));
        // The driver gets a raw pointer, so this line must follow the fighter's construction, and
        // the shared pointer in the Duelist has to outlive the frames that are run.
        d.fighter->root->AddComponent<AttackEveryStep>()->attack = d.attack.get();
        return d;
    }

    std::shared_ptr<GameSettingsInstaller> settings;
    CharacterBaseParameters parameters;
    FakeCalculatableParams calculated;
};

TEST_F(FightersTradePunchesTest, FacingFightersPunchEachOtherAndHealthDrops) {
    const float apart = 0.8f;
    // Guards the premise: if the shipped reach ever drops below 0.8, the test stops here instead
    // of failing later on missing hits.
    ASSERT_LE(apart, parameters.AttackDistance());
    Duelist a = Make({0, 0, 0}, 0);
    Duelist b = Make({0, 0, apart}, 180);
    ASSERT_NE(a.fighter->control, nullptr);
    // Targets are set after both fighters exist, because each needs the other's entity.
    a.attack->SetAttackTarget(b.Entity());
    b.attack->SetAttackTarget(a.Entity());

    // The template's hit box is switched on for the fighter's kind.
    DamageGetterCollision* hitBox =
        a.fighter->control->physicalData.DamageCollisionsControl()->global.get();
    ASSERT_NE(hitBox, nullptr);
    EXPECT_FALSE(hitBox->gameObject()->activeSelf());
    // The hit box is still inactive after construction; one frame is what turns it on.
    RunFrames(1);
    EXPECT_TRUE(hitBox->gameObject()->activeSelf());
    EXPECT_TRUE(hitBox->GetComponent<engine::Collider>()->isTrigger());

    const int seconds = 6;
    // At 50 frames to the second this is 300 frames, the span both hit count bounds are based on.
    RunFrames(seconds * 50);
    EXPECT_TRUE(a.attack->IsAttackActive());
    EXPECT_EQ(a.fighter->Body().LastMode(), BodyMode::Fight);

    // The expected value goes through the same float-to-int conversion type as a recorded hit, so
    // the comparison below can be exact.
    const int punch = TruncateDamage(parameters.HandsDamageCollidersData().damageMultiplier *
                                     static_cast<float>(parameters.DefaultDamage()));
    for (const Duelist* victim : {&a, &b}) {
        const Duelist* attacker = victim == &a ? &b : &a;
        const auto& hits = victim->live->hits;
        // Every punch (one per 0.45 s animation cooldown) lands about once.
        EXPECT_GE(hits.size(), 6u) << (victim == &a ? "a" : "b");
        // The extra one is the first hit, which waits for no interval. With an interval of 0.5 s,
        // for example, 6 / 0.5 gives 12, so 13 hits would be the ceiling.
        EXPECT_LE(hits.size(),
                  static_cast<size_t>(seconds / parameters.DamageReceiveIntervalTime()) + 1);
        for (const auto& hit : hits) {
            EXPECT_EQ(hit.damage, punch);
            EXPECT_EQ(hit.attacker, attacker->Entity());
        }
        // IntervalLive does not clamp health at zero, so this equality holds even when the summed
        // punches exceed the starting health.
        EXPECT_FLOAT_EQ(victim->live->Health(),
                        parameters.DefaultHealth() - static_cast<float>(hits.size() * punch));
        // Still standing: punches push, they do not knock over.
        EXPECT_GT(victim->fighter->HeadHeight(), 1.2f);
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(FightersTradePunchesTest, AThrownKnockedOutFighterHitsThroughTheHitBoxWithThrowDamage) {
    // Turned by 180 degrees, the victim looks towards negative z, where the thrown fighter comes
    // from.
    Duelist victim = Make({0, 0, 0}, 180);
    StubFighter thrower("Thrower", {0, 0, -4});
    thrower.attack->damage = 10;

    // Both fakes are set before the fighter is built, so it is unconscious and off the ground from
    // its first frame.
    auto conscious = std::make_shared<FakeConscious>();
    conscious->conscious = false;
    auto raycast = std::make_shared<FakeRaycast>();
    raycast->onGround = false;
    TemplateFighter thrown({0, 0, -2}, [&](engine::DiContainer& c, CharacterControl&) {
        c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
        c.Rebind<ICharacterRaycastComponent>().FromInstance(raycast);
    });
    thrown.Body().SetBodyMode(BodyMode::Death);
    DamageCollisionsControl& body = *thrown.control->physicalData.DamageCollisionsControl();
    // The dealers get their multipliers before they are activated; the expected damage below uses
    // the same data.
    body.SetBodyDamageDealersParameters(parameters.BodyDamageCollidersData());
    RunFrames(1);
    // Let go as a throw: its body hits for the thrower, with throw damage.
    for (const auto& dealer : body.bodyDamageDealerCollisions)
        dealer->ActivateDamageCollision(thrower.Entity(), true);
    // Each limb gets the same velocity, so the joints are not pulled apart at the start. Covering
    // the 2 units to the victim at 8 units a second takes about 0.25 s, well inside the 50 frames.
    for (auto* limb : thrown.root->GetComponentsInChildren<engine::Rigidbody>())
        limb->SetVelocity({0, 1.5f, 8});
    RunFrames(50);

    const auto& hits = victim.live->hits;
    ASSERT_FALSE(hits.empty());
    // Credit goes to the thrower passed on activation, not to the fighter whose body made contact.
    EXPECT_EQ(hits[0].attacker, thrower.Entity());
    EXPECT_EQ(hits[0].damage,
              TruncateDamage(parameters.BodyDamageCollidersData().defaultThrowDamageMultiplier *
                             thrower.attack->damage));
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(FightersTradePunchesTest, NoPunchIsThrownOutOfReach) {
    Duelist a = Make({0, 0, 0}, 0);
    // Half a unit beyond reach, so the fighters still face each other with targets set and
    // distance is what differs from the trading test.
    Duelist b = Make({0, 0, parameters.AttackDistance() + 0.5f}, 180);
    a.attack->SetAttackTarget(b.Entity());
    b.attack->SetAttackTarget(a.Entity());
    // Three seconds, half the span in which the fighters within reach must land at least six hits
    // each.
    RunFrames(150);
    EXPECT_FALSE(a.attack->IsAttackActive());
    EXPECT_TRUE(a.live->hits.empty());
    EXPECT_TRUE(b.live->hits.empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
