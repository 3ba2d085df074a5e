// A fighter's health and life: the hit interval on game time, which effect a
// hit shows, the damage numbers, the knock-out at zero, regeneration and its
// lock, deaths by type with their credit, and the tutorial's immortal player.

#include "fighters/live/CharacterLiveComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "fighters/battle/CharacterStatisticComponent.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/FrameTicker.h"
#include "tests/support/fighters/RecordingFeedback.h"
#include "tests/support/fighters/StubFighter.h"

namespace Brawnex::Characters::test {
namespace {

using Effect = FighterCharacterEffectType;
using Sound = FighterCharacterSoundType;

/// A fighter entity with the real live and statistic components and
/// recording feedback, injected (and so initialised) at once.
struct LiveFighter {
    // The lambda runs inside the constructor of `stub`, while the fighter's container is being
    // filled. It swaps in the recording components and the two real ones, then subscribes the
    // counters. It captures the constructor's parameters by reference, so it must not be kept and
    // called later.
    LiveFighter(const std::string& name, IBattleService& battle, engine::TickableManager& ticks,
                const CharacterBaseParameters& parameters, RecordingDamageMessages& numbers,
                CharacterType type = CharacterType::PlayerAI)
        : stub(name, {}, type, [&](engine::DiContainer& c, StubFighter& s) {
              renderer = s.root->AddComponent<engine::SkinnedMeshRenderer>();
              // The tests read this renderer to see whether the body is shown or hidden. The root
              // object owns it, and `renderer` is only a plain pointer for looking at it.
              s.control->visualData.skinnedMeshRenderer = renderer;
              c.Rebind<ICharacterEffectsComponent<>>().FromInstance(effects);
              c.Rebind<ICharacterSoundComponent<>>().FromInstance(sounds);
              c.Rebind<ICharacterVibrationComponent>().FromInstance(vibration);
              c.Rebind<ICharacterStatisticComponent>().FromInstance(statistic);
              c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
              // The control is passed several times because it fills several roles for the
              // component. `numbers` belongs to the test fixture, so the shared pointer around it
              // gets a deleter that does nothing; the default one would delete an object it does
              // not own.
              live = std::make_shared<CharacterLiveComponent>(
                  *s.control, battle, ticks, calculated, parameters, *s.control, *s.control,
                  *s.control,
                  engine::Optional<CharacterLiveComponent::TextMessages>(
                      std::shared_ptr<CharacterLiveComponent::TextMessages>(
                          &numbers, [](CharacterLiveComponent::TextMessages*) {})));
              c.Rebind<ICharacterLiveComponent>().FromInstance(live);
              // Subscribed before the fighter is initialised, so the revival that happens at birth
              // is already counted. The handlers capture `this`, so a LiveFighter must stay at one
              // address for its whole life.
              live->OnPlayerDeath().Subscribe([this](ICharacterEntity&) { ++deaths; });
              live->OnPlayerAlive().Subscribe([this](ICharacterEntity&) { ++revivals; });
              live->OnHealthChanged().Subscribe([this] { ++healthChanges; });
              live->OnDamageReceived().Subscribe([this](ICharacterEntity&) { ++damages; });
              live->OnWeaponDamageReceived().Subscribe(
                  [this](ICharacterEntity&) { ++weaponDamages; });
          }) {}

    ICharacterEntity* Entity() const { return stub.Entity(); }
    /// A hit from `attacker` on this fighter's body.
    bool Hit(LiveFighter& attacker, int damage, bool isMassive = false, bool isWeapon = false) {
        // The fighter's own body is passed as the place of the hit, and the result tells whether
        // the hit counted or was refused.
        return live->TrySetDamage(damage, stub.body->transform(), attacker.Entity(), isMassive,
                                  isWeapon);
    }
    /// The knock-out blow from `attacker`.
    void KnockOut(LiveFighter& attacker) {
        // Deals all the health that is left in one blow. The cast cuts off fractions, so it needs
        // a whole number: 100 works, while 55.5 would leave 0.5 and no knock-out. The hit interval
        // must have passed too. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(Hit(attacker, static_cast<int>(live->Health())));
        ASSERT_FALSE(stub.conscious->IsConscious());
    }
    /// The fighter wakes, as its consciousness does it: full health again.
    void WakeUp() {
        stub.conscious->SetConscious(false);
        live->SetHealth(live->HealthMax());
    }

    // Must stand before `statistic`, whose initialiser takes it: members are built in the order of
    // their declaration.
    BattleIntermediateData record;
    std::shared_ptr<CharacterStatisticComponent> statistic =
        std::make_shared<CharacterStatisticComponent>(record);
    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<CountingVibration> vibration = std::make_shared<CountingVibration>();
    std::shared_ptr<FakePickUp> pickUp = std::make_shared<FakePickUp>();
    FakeCalculatableParams calculated;
    std::shared_ptr<CharacterLiveComponent> live;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    int deaths = 0, revivals = 0, healthChanges = 0, damages = 0, weaponDamages = 0;
    // Has to be the last member. Its constructor runs the lambda above, which uses the recorders,
    // `live` and the counters, so all of them must be built by then.
    StubFighter stub;
};

class CharacterLiveComponentTest : public engine::test::EngineFixture {
protected:
    CharacterLiveComponentTest() {
        RegisterGameTypes();
        // A component in the scene drives `ticks`, so running frames also advances the timed work
        // registered there, such as regeneration.
        engine::GameObject::Create("Ticker")->AddComponent<FrameTicker>()->ticks = &ticks;
        // The hit interval of every test here. The waits are chosen around it: 0.4 s is past it,
        // 0.1 s is inside it.
        parameters.damageReceiveIntervalTime = 0.3f;
    }
    std::unique_ptr<LiveFighter> Make(const std::string& name,
                                      CharacterType type = CharacterType::PlayerAI) {
        // Made on the heap because the event handlers hold the fighter's address.
        return std::make_unique<LiveFighter>(name, battle, ticks, parameters, numbers, type);
    }

    // These four are shared by all fighters of a test. The fighters are locals of the test body,
    // so they are gone before the fixture's members are.
    BattleService battle{{}, nullptr};
    engine::TickableManager ticks;
    CharacterBaseParameters parameters;
    RecordingDamageMessages numbers;
};

TEST_F(CharacterLiveComponentTest, AFighterIsBornAliveAtFullHealthAtItsInitialisation) {
    auto a = Make("A");
    EXPECT_TRUE(a->live->IsAlive());
    EXPECT_FLOAT_EQ(a->live->Health(), 100);
    EXPECT_FLOAT_EQ(a->live->HealthMax(), 100);
    EXPECT_FALSE(a->live->IsImmortal());
    // Birth takes the same steps as a revival: one event, one sound, one effect and one wake-up,
    // though the test calls nothing after Make.
    EXPECT_EQ(a->revivals, 1);
    EXPECT_EQ(a->sounds->sounds, std::vector<Sound>{Sound::Resurrection});
    EXPECT_EQ(a->effects->Started(), std::vector<Effect>{Effect::Revive});
    EXPECT_EQ(a->stub.conscious->wakeUps, 1);
    EXPECT_TRUE(a->renderer->enabled());
}

TEST_F(CharacterLiveComponentTest, HitsCountOncePerIntervalAndPickTheirEffect) {
    auto victim = Make("Victim");
    auto attacker = Make("Attacker");
    HeldWeapon axe;
    struct Row {
        const char* name;
        float after;  // seconds since the previous row
        int damage;
        bool massive, weaponHeld, weaponFlag;
        bool accepted;
        Effect effect;  // shown when accepted
    };
    // The rows build on each other in time and health: 100, 90, refused, 80, 70, 60, 0, refused.
    // The third row comes 0.4 s after the first accepted hit, so the refused one between them does
    // not restart the interval. A held weapon decides the effect even over a massive blow, while
    // the blow that empties the health shows LastPunch without being massive.
    const Row rows[] = {
        {"a plain punch", 0.0f, 10, false, false, false, true, Effect::Punch},
        {"within the interval", 0.1f, 10, false, false, false, false, Effect::None},
        {"a massive blow", 0.3f, 10, true, false, false, true, Effect::LastPunch},
        {"a weapon held, flag unset", 0.4f, 10, false, true, false, true, Effect::WeaponPunch},
        {"a weapon blow", 0.4f, 10, true, true, true, true, Effect::WeaponPunch},
        {"the knock-out blow", 0.4f, 60, false, false, false, true, Effect::LastPunch},
        {"on the knocked-out fighter", 0.4f, 10, false, false, false, false, Effect::None},
    };
    float health = 100;
    int accepted = 0, weaponFlags = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Seconds(row.after);
        // What the attacker holds chooses the effect, whereas the flag passed to Hit decides
        // whether the weapon event is raised. The fourth row has a weapon in hand but no flag, and
        // so keeps the two apart.
        attacker->pickUp->held = row.weaponHeld ? &axe : nullptr;
        const size_t effectsBefore = victim->effects->calls.size();
        EXPECT_EQ(victim->Hit(*attacker, row.damage, row.massive, row.weaponFlag), row.accepted);
        if (row.accepted) {
            health -= static_cast<float>(row.damage);
            ++accepted;
            weaponFlags += row.weaponFlag;
            // Exactly one effect per accepted hit. This must hold before back() is read, or an
            // older effect would be checked.
            ASSERT_EQ(victim->effects->calls.size(), effectsBefore + 1);
            EXPECT_EQ(victim->effects->calls.back().type, row.effect);
            EXPECT_EQ(victim->effects->calls.back().parent, victim->stub.body->transform());
        } else {
            EXPECT_EQ(victim->effects->calls.size(), effectsBefore);
        }
        EXPECT_FLOAT_EQ(victim->live->Health(), health);
        EXPECT_EQ(victim->healthChanges, accepted);
        EXPECT_EQ(victim->damages, accepted);
        EXPECT_EQ(victim->weaponDamages, weaponFlags);
        EXPECT_EQ(victim->vibration->punches, accepted);
        EXPECT_EQ(victim->sounds->sounds.size(), 1u + accepted);  // the revival's, then punches
    }
    // The last row came after the interval had passed, so it was the missing consciousness that
    // refused it, and it added no second knock-out.
    EXPECT_EQ(victim->stub.conscious->knockOuts, 1);
    EXPECT_EQ(victim->live->KillerCharacter(), attacker->Entity());
    EXPECT_TRUE(victim->live->IsAlive());  // knocked out, never killed by a hit
    EXPECT_EQ(victim->deaths, 0);
}

TEST_F(CharacterLiveComponentTest, ANegativeDamageIsRefusedWithAnErrorAndHealsNothing) {
    auto victim = Make("Victim");
    auto attacker = Make("Attacker");
    ASSERT_TRUE(victim->Hit(*attacker, 30));
    // Lets the interval pass, so that the refusals below can only come from the sign of the
    // damage.
    Seconds(0.4f);
    log().Clear();
    // The smallest int is tried as well because it has no positive counterpart, so negating it
    // would overflow.
    for (int bad : {-1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(bad);
        // The weapon flag is set so that the count of weapon hits, still 0 at the end, shows that
        // a refused hit raises no weapon event either.
        EXPECT_FALSE(victim->Hit(*attacker, bad, false, true));
        EXPECT_FLOAT_EQ(victim->live->Health(), 70);
        EXPECT_EQ(log().Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Victim: damage " + std::to_string(bad) +
                                           " is refused (damage is at least 0)"});
        log().Clear();
    }
    EXPECT_EQ(victim->damages, 1);
    EXPECT_EQ(victim->weaponDamages, 0);
    // The refusal starts no hit interval: a good blow right after it counts.
    EXPECT_TRUE(victim->Hit(*attacker, 0));
    // Zero is the lowest damage allowed: the hit counts, but 70 stays 70.
    EXPECT_FLOAT_EQ(victim->live->Health(), 70);
}

TEST_F(CharacterLiveComponentTest, SlowMotionStretchesTheHitInterval) {
    auto victim = Make("Victim");
    auto attacker = Make("Attacker");
    ASSERT_TRUE(victim->Hit(*attacker, 1));
    engine::Time::SetTimeScale(0.5f);
    Seconds(0.4f);  // 0.2 s of game time
    EXPECT_FALSE(victim->Hit(*attacker, 1));
    // Adds 0.15 s of game time, 0.35 s in all since the accepted hit and so past 0.3. Had the
    // refused hit restarted the interval, only 0.15 s would have passed.
    Seconds(0.3f);
    EXPECT_TRUE(victim->Hit(*attacker, 1));
}

TEST_F(CharacterLiveComponentTest, DamageNumbersShowOnlyBetweenThePlayerAndAnother) {
    auto player = Make("Player", CharacterType::Player);
    auto bot = Make("Bot");
    auto other = Make("Other");
    // The first three hits land on three different fighters, so none has to wait for another's
    // interval.
    ASSERT_TRUE(bot->Hit(*player, 12));
    ASSERT_TRUE(player->Hit(*bot, 7));
    ASSERT_TRUE(other->Hit(*bot, 5));  // two computer fighters: no number
    // The bot was already hit once, so its own interval must pass before the second blow.
    Seconds(0.4f);
    ASSERT_TRUE(bot->Hit(*player, 88));  // to exactly zero: a knock-out, and its number
    EXPECT_FALSE(bot->stub.conscious->IsConscious());
    // Four hits counted but only three made a number. The first bot hit and the last one add up to
    // 12 + 88 = 100, exactly the full health.
    ASSERT_EQ(numbers.messages.size(), 3u);
    EXPECT_EQ(numbers.messages[0].damage, 12);
    EXPECT_FALSE(numbers.messages[0].isPlayerTarget);
    EXPECT_EQ(numbers.messages[0].target, bot->Entity());
    EXPECT_EQ(numbers.messages[1].damage, 7);
    EXPECT_TRUE(numbers.messages[1].isPlayerTarget);
    EXPECT_EQ(numbers.messages[1].target, player->Entity());
    EXPECT_EQ(numbers.messages[2].damage, 88);
    EXPECT_EQ(numbers.messages[2].target, bot->Entity());
}

TEST_F(CharacterLiveComponentTest, ADeathIsCreditedToTheLastCarrierElseTheKnockOutBlow) {
    struct Case {
        const char* name;
        // A plain function pointer, which works because the lambdas below capture nothing; they
        // get the fighters as arguments instead.
        void (*before)(LiveFighter& victim, LiveFighter& puncher, LiveFighter& carrier);
        int killer;  // 0 nobody, 1 the puncher, 2 the carrier
    };
    const Case cases[] = {
        {"knocked out by a punch",
         [](LiveFighter& v, LiveFighter& p, LiveFighter&) { v.KnockOut(p); }, 1},
        {"carried into the hazard after the knock-out",
         [](LiveFighter& v, LiveFighter& p, LiveFighter& c) {
             v.KnockOut(p);
             // The carrier lets go again before the death, so the credit goes to whoever carried
             // the fighter last, not only to someone still holding it.
             v.stub.pickable->SetTakenBy(c.Entity());
             v.stub.pickable->SetDropped();
         },
         2},
        {"never hit nor carried", [](LiveFighter&, LiveFighter&, LiveFighter&) {}, 0},
        {"awake again and killed uncarried",
         [](LiveFighter& v, LiveFighter& p, LiveFighter&) {
             v.KnockOut(p);
             // Waking up restores the health but keeps the credit of the knock-out blow. The case
             // below shows that a revival clears it.
             v.WakeUp();
         },
         1},
        {"revived after the knock-out",
         [](LiveFighter& v, LiveFighter& p, LiveFighter&) {
             v.KnockOut(p);
             v.live->TriggerAlive();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fighters for each case, so that deaths, kills and knock-outs start from zero.
        auto victim = Make("Victim");
        auto puncher = Make("Puncher");
        auto carrier = Make("Carrier");
        c.before(*victim, *puncher, *carrier);
        // Taken before the death, because dying knocks the fighter out once more: 0 becomes 1 for
        // an untouched fighter, and 1 becomes 2 after a punch.
        const int knockOuts = victim->stub.conscious->knockOuts;
        victim->live->TriggerDeath(DeathType::Type::Water, DeathSounds::FallInWater);

        EXPECT_FALSE(victim->live->IsAlive());
        EXPECT_EQ(victim->stub.conscious->knockOuts, knockOuts + 1);  // knocked out as it dies
        EXPECT_EQ(victim->deaths, 1);
        EXPECT_EQ(victim->statistic->Deaths(), 1);
        EXPECT_EQ(puncher->statistic->Kills(), c.killer == 1 ? 1 : 0);
        EXPECT_EQ(carrier->statistic->Kills(), c.killer == 2 ? 1 : 0);
        LiveFighter* killer = c.killer == 1   ? puncher.get()
                              : c.killer == 2 ? carrier.get()
                                              : nullptr;
        // With no one to credit, the killer is null and neither of the others gets a kill.
        EXPECT_EQ(victim->live->KillerCharacter(), killer ? killer->Entity() : nullptr);
        EXPECT_EQ(victim->sounds->deathSounds, std::vector<DeathSounds>{DeathSounds::FallInWater});

        // Dead is dead: no second death, and no more hits.
        victim->live->TriggerDeath(DeathType::Type::BloodExplosion, DeathSounds::Crush);
        EXPECT_EQ(victim->deaths, 1);
        EXPECT_EQ(victim->statistic->Deaths(), 1);
        victim->stub.conscious->conscious = true;  // even if something woke it
        // Past the hit interval and marked conscious again, the fighter can now refuse the hit
        // only because it is dead.
        Seconds(0.4f);
        EXPECT_FALSE(victim->Hit(*puncher, 10));
    }
}

TEST_F(CharacterLiveComponentTest, EachDeathTypeHasItsEffectAndAnUntypedOneSmokesLater) {
    {
        SCOPED_TRACE("a shark bite leaves the body to the shark");
        auto a = Make("A");
        a->live->TriggerDeath(DeathType::Type::SharkBite, DeathSounds::None);
        EXPECT_EQ(a->effects->deathEffects,
                  std::vector<DeathType::Type>{DeathType::Type::SharkBite});
        EXPECT_TRUE(a->renderer->enabled());
        // DeathSounds::None plays nothing at all, rather than being passed on as a sound.
        EXPECT_TRUE(a->sounds->deathSounds.empty());
    }
    {
        SCOPED_TRACE("a typed death hides the body at once");
        auto a = Make("A");
        a->live->TriggerDeath(DeathType::Type::BloodExplosion, DeathSounds::Crush);
        EXPECT_EQ(a->effects->deathEffects,
                  std::vector<DeathType::Type>{DeathType::Type::BloodExplosion});
        EXPECT_FALSE(a->renderer->enabled());
    }
    {
        SCOPED_TRACE("an untyped death smokes 2.5 s later, slow motion or not");
        auto a = Make("A");
        // At this scale 2.5 s of game time would take 12.5 s of real time. The smoke comes between
        // 2.4 s and 2.6 s, so its delay runs on real time.
        engine::Time::SetTimeScale(0.2f);
        a->live->TriggerDeath(DeathType::Type::None, DeathSounds::None);
        // An untyped death asks for no typed effect; the smoke comes later through the ordinary
        // effects.
        EXPECT_TRUE(a->effects->deathEffects.empty());
        Seconds(2.4f);
        EXPECT_EQ(a->effects->Count(Effect::DeathSmoke), 0);
        EXPECT_TRUE(a->renderer->enabled());
        Seconds(0.2f);
        EXPECT_EQ(a->effects->Count(Effect::DeathSmoke), 1);
        EXPECT_FALSE(a->renderer->enabled());

        // Revived, the fighter shows again; a smoke still pending is dropped.
        a->live->TriggerAlive();
        EXPECT_TRUE(a->renderer->enabled());
        a->live->TriggerDeath(DeathType::Type::None, DeathSounds::None);
        a->live->TriggerAlive();
        // Three seconds is more than the delay. A smoke left pending would have raised the count
        // to 2 and hidden the body again.
        Seconds(3);
        EXPECT_EQ(a->effects->Count(Effect::DeathSmoke), 1);
        EXPECT_TRUE(a->renderer->enabled());
    }
}

TEST_F(CharacterLiveComponentTest, ADeadFighterFallingPastTheKillDepthSleepsALivingOneFallsOn) {
    auto dead = Make("Dead");
    auto alive = Make("Alive");
    // Half a unit above the depth, so that the first check finds the dead fighter still falling
    // and the crossing comes soon after.
    const float start = CharacterLiveComponent::kKillDepth + 0.5f;
    // Both start from the same height with gravity on, so being dead is the only difference
    // between them.
    for (LiveFighter* f : {dead.get(), alive.get()}) {
        f->stub.body->SetUseGravity(true);
        f->stub.root->transform()->SetPosition({0, start, 0});
    }
    dead->live->TriggerDeath(DeathType::Type::None, DeathSounds::None);
    RunFrames(1);
    EXPECT_FALSE(dead->stub.body->IsSleeping());  // above it, it falls
    Seconds(1.0f);
    // Must hold before the resting height is taken, since a body still falling would have none.
    ASSERT_TRUE(dead->stub.body->IsSleeping());
    const float rest = dead->stub.root->transform()->position().y;
    EXPECT_LT(rest, CharacterLiveComponent::kKillDepth);
    // The fall is stopped within one unit of the limit, so the depth is checked during the fall
    // and not just once at the end.
    EXPECT_GT(rest, CharacterLiveComponent::kKillDepth - 1.0f);
    Seconds(1.0f);
    // Compared exactly on purpose: a sleeping body must not move at all during the second that
    // follows.
    EXPECT_EQ(dead->stub.root->transform()->position().y, rest);
    EXPECT_FALSE(alive->stub.body->IsSleeping());
    EXPECT_LT(alive->stub.root->transform()->position().y, rest - 5.0f);
}

TEST_F(CharacterLiveComponentTest, InTheTutorialThePlayersFighterCannotDie) {
    auto context = std::make_shared<BattleContext>();
    context->SetBattleType(BattleType::Tutorial);
    // The battle begins before the fighters are made, so its type is already known when they are
    // initialised.
    battle.BeginBattle(context);
    auto player = Make("Player", CharacterType::Player);
    auto bot = Make("Bot");
    EXPECT_TRUE(player->live->IsImmortal());
    EXPECT_FALSE(bot->live->IsImmortal());

    // The hit is accepted and reported as such, but even 500 takes no health from an immortal
    // fighter.
    ASSERT_TRUE(player->Hit(*bot, 500));
    EXPECT_FLOAT_EQ(player->live->Health(), 100);
    EXPECT_TRUE(player->stub.conscious->IsConscious());
    // Setting the health directly is no way around it either.
    player->live->SetHealth(0);
    EXPECT_FLOAT_EQ(player->live->Health(), 100);

    // For the immortal player a deadly trap becomes a revival: the alive event is raised instead
    // of the death event, and no death is recorded.
    player->live->TriggerDeath(DeathType::Type::Water, DeathSounds::FallInWater);
    EXPECT_TRUE(player->live->IsAlive());
    EXPECT_EQ(player->deaths, 0);
    EXPECT_EQ(player->revivals, 2);  // born, then revived at its spawn point
    EXPECT_EQ(player->statistic->Deaths(), 0);

    // The bot dies in the same tutorial, so the protection belongs to the player's fighter and not
    // to the battle as a whole.
    bot->live->TriggerDeath(DeathType::Type::Water, DeathSounds::FallInWater);
    EXPECT_FALSE(bot->live->IsAlive());
}

TEST_F(CharacterLiveComponentTest, HealthComesBackInStepsOnlyAfterTheFighterStopsAttacking) {
    // These three must be set before the fighters are made. They mean 5 % of the full health per
    // step, one step each second, starting two seconds after the last attack.
    parameters.defaultHealthGeneration = 0.05f;
    parameters.defaultHealthGenerationTimeStep = 1.0f;
    parameters.defaultBlockHealthGenerationTime = 2.0f;
    auto a = Make("A");
    auto b = Make("B");
    ASSERT_TRUE(a->Hit(*b, 40));
    a->stub.attack->attackActive = true;
    // Longer than the two-second lock, so it is the ongoing attack that keeps the lock in place.
    Seconds(3);
    EXPECT_FLOAT_EQ(a->live->Health(), 60);  // attacking: locked
    EXPECT_EQ(a->effects->Count(Effect::HealthGeneration), 0);

    a->stub.attack->attackActive = false;
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(a->live->Health(), 60);  // the lock runs out
    // 2.2 s after the attack ended the lock is over, but the first step is due only at about 3 s.
    Seconds(0.3f);
    EXPECT_GT(a->effects->Count(Effect::HealthGeneration), 0);  // glowing, first step on its way
    ASSERT_TRUE(a->Hit(*b, 10));                                // a hit does not lock it again
    // Brings the time since the attack to 3.2 s, enough for exactly one step. Had the hit started
    // the lock again, the health would still be 50.
    Seconds(1);
    EXPECT_FLOAT_EQ(a->live->Health(), 55);  // 50 + 5 % of 100
    // From 55 it takes nine steps of 5 to reach 100. Ten seconds leave room for a tenth, which
    // would give 105 without the limit.
    Seconds(10);
    EXPECT_FLOAT_EQ(a->live->Health(), 100);          // and never past the maximum
    EXPECT_FALSE(a->effects->calls.back().isActive);  // full: the glow goes
    EXPECT_EQ(a->effects->calls.back().type, Effect::HealthGeneration);

    // A knocked-out fighter does not regenerate.
    Seconds(0.4f);
    a->KnockOut(*b);
    // Longer than the lock and a step together, so a conscious fighter would have gained health by
    // now.
    Seconds(5);
    EXPECT_FLOAT_EQ(a->live->Health(), 0);
}

}  // namespace
}  // namespace Brawnex::Characters::test
