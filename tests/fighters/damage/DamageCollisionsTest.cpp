// The damage rules on a small rig: an attacker's fist (a dealer on its own
// rigid body) and a victim's chest (a getter). Each case runs on both paths:
// a contact (the dealer's collision callback with a relative velocity) and a
// trigger hit (the getter's volume calling the dealer, the fist's own speed).
// Then the thrown-body dealer, the throw bands, the damage maths, the push,
// the cooldown and the set-up of the fighter's list of getters and dealers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "fighters/FighterTypes.h"
#include "fighters/damage/DamageCollisionsControl.h"
#include "fighters/damage/DamageConversion.h"
#include "fighters/damage/DamageDealerCollision.h"
#include "fighters/damage/DamageDealerFighterBodyCollision.h"
#include "fighters/damage/DamageGetterCollision.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/FakeHeldItems.h"
#include "tests/support/fighters/StubFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

// The two ways into the dealer. Tests that run on both expect the same result from each, so a rule
// kept on one path alone shows up as a failure on the other.
enum class Path { Contact, Trigger };

// The text becomes part of generated test names, where GoogleTest accepts only letters, digits and
// underscores.
std::string PathName(Path path) {
    return path == Path::Contact ? "Contact" : "Trigger";
}

/// A body part with a rigid body and a sphere collider, gravity off.
engine::Rigidbody* MakePart(const std::string& name, const Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without gravity a part's velocity changes only through what a test does to it, and at a mass
    // of 1 kg an impulse in N s reads directly as a speed in m/s.
    body->SetUseGravity(false);
    body->SetMass(1);
    return body;
}

// Two stub fighters with one dealer and one getter, set up so that an unchanged rig lands a hit. A
// test breaks or alters a condition and looks at the difference. Hits come from direct calls to
// the components and not from the simulation, which keeps both paths under the test's control.
class DamageRig : public engine::test::EngineFixture {
protected:
    DamageRig() {
        RegisterGameTypes();
        RegisterFighterTypes();
        attacker.attack->damage = 10.7f;  // the worked example: 1.5 x 10 = 15
        attacker.animation->punchReleased = true;
        victim.live->acceptsDamage = true;

        // The fist and the chest are 3 m apart along x with radii of 0.1 m. The fist is only ever
        // given speed along y or z, so it cannot drift into the chest while frames run and cause a
        // hit of its own.
        fistBody = MakePart("Fist", {3, 1, 0});  // well clear of the chest
        dealer = fistBody->gameObject()->AddComponent<DamageDealerCollision>();
        dealer->damageMultiplier = 1.5f;
        // The activation names the fighter that hits are credited to. Tests that change the attack
        // damage or the attacker activate the dealer again before hitting.
        dealer->ActivateDamageCollision(attacker.Entity(), false);
        attacked = 0;
        dealer->onCharacterAttacked().Subscribe([this] { ++attacked; });

        chestBody = MakePart("Chest", {0, 1, 1});
        getter = chestBody->gameObject()->AddComponent<DamageGetterCollision>();
        // Both links are set by hand. Without the fighter the getter refuses the hit; without the
        // rigid body the hit still lands but nothing is pushed.
        getter->fighterCharacterControl = victim.control;
        getter->bodyElementRigidbody = chestBody;
    }

    /// One hit of the fist at `speed` along +z on `target` by `path`; true
    /// when it landed (the dealer raised its event).
    bool Hit(Path path, float speed, DamageGetterCollision* target = nullptr) {
        // Without a target the hit goes to the victim's chest.
        target = target ? target : getter;
        const int before = attacked;
        if (path == Path::Contact) {
            // On this path the speed travels in the collision's relative velocity, and the fist's
            // own body is left as it was.
            engine::Collision collision(target->GetComponent<engine::Collider>(),
                                        target->GetComponent<engine::Rigidbody>(), {0, 0, speed},
                                        {}, {});
            dealer->OnCollisionEnter(collision);
        } else {
            // Here the speed is read from the fist's body, so it has to be set before the call. It
            // stays set afterwards, and the fist keeps moving along z in later frames.
            fistBody->SetVelocity({0, 0, speed});
            dealer->TriggerOnCollisionEnter(target, target->transform());
        }
        // The count comes from the event of the rig's own `dealer`. Hits by other dealers do not
        // show here, so tests that add one count its events themselves.
        return attacked > before;
    }

    StubFighter attacker{"Attacker", {0, 0, 0}};
    // One metre ahead of the attacker along +z, which gives the push towards the attacker its
    // direction.
    StubFighter victim{"Victim", {0, 0, 1}};
    engine::Rigidbody* fistBody = nullptr;
    DamageDealerCollision* dealer = nullptr;
    engine::Rigidbody* chestBody = nullptr;
    DamageGetterCollision* getter = nullptr;
    int attacked = 0;
};

// ---- the hit rules, both paths ---------------------------------------------------

struct HitCase {
    // Goes into the test name together with the path, so it must be unique and made of letters and
    // digits.
    const char* name;
    /// Changes the rig from a hit that lands.
    void (*setup)(DamageRig& rig, DamageDealerCollision& dealer, DamageGetterCollision& getter,
                  StubFighter& attacker, StubFighter& victim);
    float speed;
    // Tells a refusal by the dealer or getter, where the live component hears nothing, from a
    // refusal by the victim itself, as in "VictimRefuses".
    bool offered;  // the victim's live component was asked
    bool landed;   // it took the damage: push and event
};

// Each row starts from a fresh rig, because GoogleTest builds a new fixture for every test. The
// thresholds are tried from both sides: with the speed check on, 7.99 is refused and 8 lands, so
// the bound itself counts as a hit, while with the check off even 0.5 lands.
const HitCase kHitCases[] = {
    {"Lands", [](auto&, auto&, auto&, auto&, auto&) {}, 5, true, true},
    {"InactiveDealer",
     [](auto&, auto& d, auto&, auto&, auto&) { d.DeactivateDamageCollision(false); }, 5, false,
     false},
    {"OwnGetter",
     [](auto&, auto&, auto& g, auto& a, auto&) { g.fighterCharacterControl = a.control; }, 5, false,
     false},
    {"PunchNotReleased",
     [](auto&, auto&, auto&, auto& a, auto&) { a.animation->punchReleased = false; }, 5, false,
     false},
    {"PunchNotReleasedNoCheck",
     [](auto&, auto& d, auto&, auto& a, auto&) {
         // The same unreleased punch as in the row above, but with the dealer's check off it
         // lands.
         a.animation->punchReleased = false;
         d.needCheckAnimatedPunchReleased = false;
     },
     5, true, true},
    {"AttackerKnockedOut",
     [](auto&, auto&, auto&, auto& a, auto&) { a.conscious->conscious = false; }, 5, false, false},
    {"ImmortalGetter", [](auto&, auto&, auto& g, auto&, auto&) { g.SetImmortalStatus(true); }, 5,
     false, false},
    {"VictimRefuses", [](auto&, auto&, auto&, auto&, auto& v) { v.live->acceptsDamage = false; }, 5,
     true, false},
    {"BelowTheSpeedBand",
     [](auto&, auto& d, auto&, auto&, auto&) { d.checkReleativeVelocityForDamage = true; }, 7.99f,
     false, false},
    {"AtTheSpeedBand",
     [](auto&, auto& d, auto&, auto&, auto&) { d.checkReleativeVelocityForDamage = true; }, 8, true,
     true},
    {"SpeedBandOff", [](auto&, auto&, auto&, auto&, auto&) {}, 0.5f, true, true},
    {"BelowTheMagnitude",
     [](auto&, auto&, auto& g, auto&, auto&) {
         // The getter's own threshold, separate from the dealer's speed check, which stays off
         // here. The row sets both the flag and the minimum.
         g.isMagnitudeCheck = true;
         g.SetMinimalMagnitude(8);
     },
     7.9f, false, false},
    {"AtTheMagnitude",
     [](auto&, auto&, auto& g, auto&, auto&) {
         // A speed equal to the minimum is enough.
         g.isMagnitudeCheck = true;
         g.SetMinimalMagnitude(8);
     },
     8, true, true},
};

// Runs one row on one path. The rig comes from DamageRig and the pair of row and path from
// GoogleTest's parameter interface.
class HitRuleTest : public DamageRig,
                    public ::testing::WithParamInterface<std::tuple<HitCase, Path>> {};

TEST_P(HitRuleTest, FollowsTheTable) {
    const auto& [c, path] = GetParam();
    // The change comes after the rig is armed and before any frame. For "ImmortalGetter" that
    // order matters: the getter's start, run by the first frame, makes it mortal again, so the hit
    // has to come before RunFrames.
    c.setup(*this, *dealer, *getter, attacker, victim);
    const bool landed = Hit(path, c.speed);
    EXPECT_EQ(landed, c.landed);
    // An assertion and not an expectation, since the lines below index the first hit.
    ASSERT_EQ(victim.live->hits.size(), c.offered ? 1u : 0u);
    if (c.offered) {
        // The attack damage is truncated before it is multiplied: 10.7 becomes 10, and 10 x 1.5 =
        // 15. Multiplying first would give 16.05, and so 16.
        EXPECT_EQ(victim.live->hits[0].damage, 15);
        EXPECT_EQ(victim.live->hits[0].attacker, attacker.Entity());
        // The trigger path is handed this transform by Hit(); the contact path has to arrive at
        // the same one from the collision.
        EXPECT_EQ(victim.live->hits[0].point, getter->transform());
    }
    // The push shows in the body's velocity only once a physics step has run.
    RunFrames(1);
    // A landed hit pushes the struck part; a refused one does not.
    EXPECT_EQ(chestBody->velocity().sqrMagnitude() > 0, c.landed);
    // Refusals by the rules in the table are normal play and log no error.
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

// Crosses the 13 rows with the 2 paths into 26 tests, with names such as "LandsContact" and
// "LandsTrigger".
INSTANTIATE_TEST_SUITE_P(BothPaths, HitRuleTest,
                         ::testing::Combine(::testing::ValuesIn(kHitCases),
                                            ::testing::Values(Path::Contact, Path::Trigger)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    PathName(std::get<1>(info.param));
                         });

// Unlike the refusals in the table, a getter without a fighter is a set-up mistake, so it is
// reported, with the name of the part's object.
TEST_F(DamageRig, AGetterWithoutItsFighterLogsAndRefuses) {
    getter->fighterCharacterControl = nullptr;
    EXPECT_FALSE(Hit(Path::Contact, 5));
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Not found fighter character controller - Chest!"));
    EXPECT_TRUE(victim.live->hits.empty());
}

TEST_F(DamageRig, ABlowOfAFighterHoldingAWeaponIsWeaponDamageOnBothPaths) {
    auto pickUp = std::make_shared<HoldingPickUp>();
    StubFighter armed("Armed", {0, 0, 0}, CharacterType::PlayerAI,
                      [&](engine::DiContainer& c, StubFighter&) {
                          // The test keeps its own pointer to the bound component, so it can
                          // change what the fighter holds between hits without building a new
                          // fighter.
                          c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                      });
    armed.animation->punchReleased = true;
    armed.attack->damage = 10;
    // From here the rig's fist belongs to the armed fighter.
    dealer->ActivateDamageCollision(armed.Entity(), false);
    HeldWeapon axe;
    PlainItem bat;
    // What the attacker holds when it hits, and whether the blow is weapon damage.
    const std::pair<IPickableItemController*, bool> cases[] = {
        {&axe, true}, {&bat, false}, {nullptr, false}};
    for (Path path : {Path::Contact, Path::Trigger}) {
        for (const auto& [held, weapon] : cases) {
            SCOPED_TRACE(PathName(path) + (held ? " " + held->ItemName() : " empty hands"));
            pickUp->held = held;
            victim.live->hits.clear();
            // A frame is 0.02 s, so this is 0.4 s. Without the wait the hit of the previous round
            // would still block this one.
            RunFrames(20);  // past the cooldown
            ASSERT_TRUE(Hit(path, 5));
            ASSERT_EQ(victim.live->hits.size(), 1u);
            EXPECT_EQ(victim.live->hits[0].isWeaponDamage, weapon);
        }
    }
}

// The push comes second to the damage: when it cannot be given, the dealer still raises its event
// and the failure is only logged.
TEST_F(DamageRig, APartWithoutRigidBodyTakesTheHitButNoPush) {
    getter->bodyElementRigidbody = nullptr;
    EXPECT_TRUE(Hit(Path::Trigger, 5));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Can't get rigidbody element on Chest for impulse!"));
}

TEST_F(DamageRig, TheGettersVolumeAsksOnlyAnotherFightersDealer) {
    engine::Collider& fist = *fistBody->GetComponent<engine::Collider>();
    // Called as the physics engine would call it, with the fist's collider. The getter looks up
    // the dealer there and asks it for the hit.
    getter->OnTriggerEnter(fist);
    EXPECT_EQ(attacked, 1);
    ASSERT_EQ(victim.live->hits.size(), 1u);
    EXPECT_EQ(victim.live->hits[0].point, fistBody->transform());  // the trigger point

    // The victim's own fist in its own volume is never asked.
    dealer->ActivateDamageCollision(victim.Entity(), false);
    // With the punch released and the cooldown over, neither of those rules can explain the
    // refusal; what remains is that the fist and the volume belong to the same fighter.
    victim.animation->punchReleased = true;
    RunFrames(20);  // past the cooldown
    getter->OnTriggerStay(fist);
    EXPECT_EQ(victim.live->hits.size(), 1u);
}

TEST_F(DamageRig, TheGettersVolumeSeesDealersAddedToOrRemovedFromATouchedCollider) {
    // A part that touches the volume step after step, first without a dealer.
    engine::Rigidbody* elbow = MakePart("Elbow", {0, 1, 2});
    engine::Collider& part = *elbow->GetComponent<engine::Collider>();
    // The first touch finds no dealer. If the getter remembers that result for the collider, it
    // must not outlive the component added next.
    getter->OnTriggerStay(part);
    EXPECT_EQ(attacked, 0);

    auto* added = elbow->gameObject()->AddComponent<DamageDealerCollision>();
    added->ActivateDamageCollision(attacker.Entity(), false);
    int addedHits = 0;
    added->onCharacterAttacked().Subscribe([&] { ++addedHits; });
    getter->OnTriggerStay(part);
    EXPECT_EQ(addedHits, 1);

    // The component is gone at once, while its collider goes on touching. The next touch must not
    // reach the destroyed dealer, so the victim's count stays at 1.
    engine::Object::DestroyImmediate(added);
    RunFrames(20);  // past any cooldown
    getter->OnTriggerStay(part);
    EXPECT_EQ(victim.live->hits.size(), 1u);

    // The fist's own dealer, gone and replaced by a fresh one.
    engine::Collider& fist = *fistBody->GetComponent<engine::Collider>();
    getter->OnTriggerStay(fist);
    EXPECT_EQ(attacked, 1);
    engine::Object::DestroyImmediate(dealer);
    // `dealer` now points to a destroyed component, so Hit() can no longer be used; the rest goes
    // through the getter and a counter of its own.
    auto* fresh = fistBody->gameObject()->AddComponent<DamageDealerCollision>();
    fresh->ActivateDamageCollision(attacker.Entity(), false);
    int freshHits = 0;
    fresh->onCharacterAttacked().Subscribe([&] { ++freshHits; });
    RunFrames(20);
    getter->OnTriggerStay(fist);
    EXPECT_EQ(freshHits, 1);
    // One hit each from the elbow's dealer, the fist's first dealer and its replacement.
    EXPECT_EQ(victim.live->hits.size(), 3u);
}

// ---- the dealer's cooldown ---------------------------------------------------------

TEST_F(DamageRig, ALandedHitStartsTheCooldown) {
    EXPECT_FALSE(dealer->IsCooldownActive());  // no hit yet, also at the start of the game
    EXPECT_TRUE(Hit(Path::Contact, 5));
    EXPECT_TRUE(dealer->IsCooldownActive());
    RunFrames(10);  // 0.2 s
    // The hit came by contact, yet the trigger path is blocked as well: both share one cooldown.
    EXPECT_FALSE(Hit(Path::Trigger, 5));
    EXPECT_FALSE(Hit(Path::Contact, 5));
    // 16 frames in all since the hit. The cooldown therefore ends somewhere after 0.2 s and no
    // later than 0.32 s.
    RunFrames(6);  // 0.32 s
    EXPECT_TRUE(Hit(Path::Contact, 5));
    EXPECT_EQ(victim.live->hits.size(), 2u);

    // A refused hit does not start it.
    RunFrames(20);
    victim.live->acceptsDamage = false;
    EXPECT_FALSE(Hit(Path::Contact, 5));
    victim.live->acceptsDamage = true;
    // No frame runs between the refusal and this hit, so even a very short cooldown started by the
    // refusal would make it fail.
    EXPECT_TRUE(Hit(Path::Contact, 5));
}

// ---- the damage maths ----------------------------------------------------------------

TEST(DamageConversionTest, TruncatesTowardsZeroAndSaturates) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // In C++ converting a float outside the range of int, or NaN, is undefined behaviour, so those
    // inputs need results of their own: the nearest limit, or 0 for NaN. -3.9 gives -3, where
    // rounding down would give -4.
    const std::pair<float, int> cases[] = {{10.7f, 10},   {-3.9f, -3},        {0.0f, 0},
                                           {inf, max},    {-inf, min},        {1e10f, max},
                                           {-1e10f, min}, {std::nanf(""), 0}, {2147483520.0f, max}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(TruncateDamage(value), expected) << value;
}

TEST_F(DamageRig, AHugeAttackDamageHitsForTheLargestDamageNeverAHeal) {
    attacker.attack->damage = std::numeric_limits<float>::infinity();
    dealer->ActivateDamageCollision(attacker.Entity(), false);
    EXPECT_EQ(dealer->FighterDamage(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Hit(Path::Contact, 5));
    // The multiplier of 1.5 is applied to a damage already at the limit, so the product has to
    // saturate too. Wrapping round to a negative number would turn the blow into a heal.
    EXPECT_EQ(victim.live->hits.at(0).damage, std::numeric_limits<int>::max());
}

TEST_F(DamageRig, NegativeOrNaNDamageIsRefusedWithAnErrorNeverAHeal) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // A bad attack damage: the dealer deals 0 from it.
    for (float bad : {-inf, -4.0f, std::nanf("")}) {
        SCOPED_TRACE(bad);
        // Cleared in each round, so the count below stands for this activation alone.
        log().Clear();
        attacker.attack->damage = bad;
        dealer->ActivateDamageCollision(attacker.Entity(), false);
        // A negative or NaN attack damage counts as 0 and costs one error, logged when the dealer
        // is activated.
        EXPECT_EQ(dealer->FighterDamage(), 0);
        ASSERT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log().Texts(engine::LogLevel::Error)[0].starts_with(
            "Fist: the attack damage "));
    }
    // A bad multiplier: the hit is refused on both paths, no push, no event.
    attacker.attack->damage = 10;
    dealer->ActivateDamageCollision(attacker.Entity(), false);
    for (float bad : {-inf, -1.5f, std::nanf("")}) {
        // Written straight to the dealer after a good activation, so this error can only come from
        // the hit itself.
        dealer->damageMultiplier = bad;
        for (Path path : {Path::Contact, Path::Trigger}) {
            SCOPED_TRACE(PathName(path) + " " + std::to_string(bad));
            log().Clear();
            RunFrames(20);
            EXPECT_FALSE(Hit(path, 5));
            EXPECT_TRUE(victim.live->hits.empty());
            ASSERT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
            EXPECT_TRUE(log().Texts(engine::LogLevel::Error)[0].starts_with("Fist: a hit of damage "));
        }
    }
    // Exactly zero can be expected because the chest has no gravity and was never pushed.
    EXPECT_EQ(chestBody->velocity().sqrMagnitude(), 0);
}

TEST_F(DamageRig, ThrowBandsPickTheFirstContainingBandElseTheDefault) {
    ItemGameplayParametersData data;
    data.damageMultiplier = 1;
    data.defaultThrowDamageMultiplier = 1.5f;
    // Each band is a multiplier with the lowest and highest power it covers, ends included. The
    // bands overlap on purpose: 0.5 lies in the first two and takes 2.5, 0.65 lies in the last two
    // and takes 4, and 0.9 lies only in the last and takes 9.
    data.throwDamageMultipliers = {{2.5f, 0.2f, 0.5f}, {4, 0.5f, 0.8f}, {9, 0.3f, 1}};
    dealer->SetDamageDealerParameters(data);
    const std::pair<float, float> cases[] = {{0.1f, 1.5f}, {0.2f, 2.5f}, {0.5f, 2.5f}, {0.65f, 4},
                                             {0.9f, 9},    {1, 9},       {7, 9},       {-1, 1.5f}};
    for (const auto& [power, multiplier] : cases) {
        // A power of 7 still selects the band that ends at 1, so values above 1 act like a full
        // charge. -1 falls in no band and takes the default.
        dealer->SetThrowPowerPercent(power);
        EXPECT_FLOAT_EQ(dealer->GetThrowDamageMultiplier(), multiplier) << power;
    }
    dealer->itemThrowDamageMultiplierDatas.clear();
    EXPECT_FLOAT_EQ(dealer->GetThrowDamageMultiplier(), 1.5f);
    // The rig's attack damage counts as 10, so a throw with the default multiplier deals 10 x 1.5
    // = 15. The punch below uses the plain multiplier, which the parameters changed from the rig's
    // 1.5 to 1.
    EXPECT_EQ(dealer->ThrowDamage(), 15);
    EXPECT_EQ(dealer->PunchDamage(), 10);
}

// ---- the thrown body ------------------------------------------------------------------

class ThrownBodyTest : public DamageRig {
protected:
    // Adds a third fighter, knocked out and in the air, whose chest is the dealer, and a fourth
    // who threw it. As in the base rig, the starting state is one in which a hit lands.
    ThrownBodyTest() {
        thrown.conscious->conscious = false;
        thrown.raycast->onGround = false;
        carrier.attack->damage = 10;
        carrier.animation->punchReleased = false;  // a thrown body needs no punch
        partBody = MakePart("ThrownChest", {-3, 1, 0});
        body = partBody->gameObject()->AddComponent<DamageDealerFighterBodyCollision>();
        // The owner is the fighter being thrown. The attacker who gets the credit is named later,
        // by the activation.
        body->fighterCharacterOwnerControl = thrown.control;
        body->needCheckAnimatedPunchReleased = false;
        ItemGameplayParametersData data;
        // The multipliers give each outcome its own damage from an attack of 10: 15 for the plain
        // one, 20 for the default throw, 30 and 50 for the two bands. The damage alone tells which
        // was chosen.
        data.damageMultiplier = 1.5f;
        data.defaultThrowDamageMultiplier = 2;
        data.throwDamageMultipliers = {{3, 0.5f, 0.8f}, {5, 0.8f, 1}};
        body->SetDamageDealerParameters(data);
        body->onCharacterAttacked().Subscribe([this] { ++bodyHits; });

        // The carrier's right fist, where a grab writes the charge of its throw.
        carrierFist = MakePart("CarrierFist", {0, 1, -1});
        carrierFist->gameObject()->AddComponent<DamageDealerCollision>();
        carrier.control->bodyData.RightHandControl().Initialize(*carrier.control, carrierFist,
                                                                nullptr, nullptr);
        RunFrames(1);  // Start: the body dealer follows its owner's consciousness
    }

    // The thrown body's counterpart of Hit(), on the trigger path only. It counts this dealer's
    // own event, so the two helpers do not disturb each other.
    bool Throw(DamageGetterCollision* target, float speed = 6) {
        const int before = bodyHits;
        partBody->SetVelocity({0, 0, speed});
        body->TriggerOnCollisionEnter(target, target->transform());
        return bodyHits > before;
    }

    // A getter for another fighter than the victim. It has no rigid body linked, which is enough
    // for hits that are meant to be refused.
    DamageGetterCollision* GetterOf(StubFighter& fighter, const std::string& name) {
        auto* g = MakePart(name, {0, 1, 2})->gameObject()->AddComponent<DamageGetterCollision>();
        g->fighterCharacterControl = fighter.control;
        return g;
    }

    StubFighter thrown{"Thrown", {0, 0, 0.5f}};
    StubFighter carrier{"Carrier", {0, 0, -1}};
    engine::Rigidbody* partBody = nullptr;
    engine::Rigidbody* carrierFist = nullptr;
    DamageDealerFighterBodyCollision* body = nullptr;
    int bodyHits = 0;
};

TEST_F(ThrownBodyTest, HitsOnlyInTheAirWhileKnockedOutAndNeverItsCarrierOrItself) {
    body->ActivateDamageCollision(carrier.Entity(), true);
    EXPECT_FALSE(Throw(GetterOf(carrier, "CarrierChest")));
    EXPECT_FALSE(Throw(GetterOf(thrown, "OwnChest")));

    // One condition is broken at a time and then restored. The same throw lands at the end without
    // a frame in between, which shows that the refusals came from these conditions and left no
    // cooldown behind.
    thrown.raycast->onGround = true;  // lying on the ground, pushed into someone
    EXPECT_FALSE(Throw(getter));
    thrown.raycast->onGround = false;
    thrown.conscious->conscious = true;
    EXPECT_FALSE(Throw(getter));
    thrown.conscious->conscious = false;
    EXPECT_TRUE(Throw(getter));
    ASSERT_EQ(victim.live->hits.size(), 1u);
    EXPECT_EQ(victim.live->hits[0].attacker, carrier.Entity());  // credited to the thrower
    EXPECT_EQ(victim.live->hits[0].damage, 20);                  // no charge: the default, 2 x 10
}

TEST_F(ThrownBodyTest, TheChargeOfTheThrowSelectsTheBand) {
    // The charge is written before the activation, which copies it to the body dealer. 0.9 falls
    // in the band from 0.8 to 1, so the damage is 5 x 10 = 50.
    carrier.control->bodyData.RightHandControl().SetThrowPowerPercent(0.9f);
    body->ActivateDamageCollision(carrier.Entity(), true);
    EXPECT_FLOAT_EQ(body->ThrowPowerPercent(), 0.9f);
    EXPECT_TRUE(Throw(getter));
    EXPECT_EQ(victim.live->hits.at(0).damage, 50);

    // A thrower that is itself being carried, or a dealer activated without
    // throw damage: the plain multiplier.
    RunFrames(20);
    // The dealer is not activated again here, so whether the thrower is being carried is looked up
    // at the moment of the hit.
    carrier.pickable->takenBy = victim.Entity();
    EXPECT_TRUE(Throw(getter));
    EXPECT_EQ(victim.live->hits.at(1).damage, 15);
    carrier.pickable->takenBy = nullptr;
    RunFrames(20);
    body->ActivateDamageCollision(carrier.Entity(), false);
    EXPECT_TRUE(Throw(getter));
    EXPECT_EQ(victim.live->hits.at(2).damage, 15);
}

// The charge is the one that gives 50 through a trigger. By contact the plain multiplier applies:
// 1.5 x 10 = 15.
TEST_F(ThrownBodyTest, TheBandsNeverApplyToContacts) {
    carrier.control->bodyData.RightHandControl().SetThrowPowerPercent(0.9f);
    body->ActivateDamageCollision(carrier.Entity(), true);
    engine::Collision collision(getter->GetComponent<engine::Collider>(), chestBody, {0, 0, 6}, {},
                                {});
    body->OnCollisionEnter(collision);
    EXPECT_EQ(victim.live->hits.at(0).damage, 15);
}

TEST_F(ThrownBodyTest, SwitchesItselfOffWhenItsOwnerWakes) {
    body->ActivateDamageCollision(carrier.Entity(), true);
    // Only the event is raised; the stub's conscious flag stays false. The dealer hears it because
    // the frame in the constructor has already run its start.
    thrown.conscious->onConscious.Invoke(*thrown.control);
    EXPECT_FALSE(body->IsActive());
    EXPECT_FALSE(body->enabled());
    EXPECT_EQ(body->Fighter(), nullptr);
}

// ---- the push ---------------------------------------------------------------------------

TEST_F(DamageRig, PushFollowsTheFistCappedAndFlatOrDrawsTowardsTheAttacker) {
    dealer->useVelocityLikeImpulse = true;
    dealer->impulseMultiplier = -2;
    dealer->maxReleativeVelocity = 10;
    // The order of the steps shows in the result. Capping the whole vector first and then dropping
    // the height leaves 8 along z; dropping the height first would leave 16, capped to 10. The
    // negative multiplier counts by its size here, so the push still follows the fist.
    fistBody->SetVelocity({0, 12, 16});  // 20 m/s, capped to 10: (0, 6, 8)
    dealer->TriggerOnCollisionEnter(getter, getter->transform());
    RunFrames(1);
    EXPECT_NEAR(chestBody->velocity().x, 0, 1e-4);
    EXPECT_NEAR(chestBody->velocity().y, 0, 1e-4);   // never vertical
    EXPECT_NEAR(chestBody->velocity().z, 16, 1e-3);  // 2 x 8 N s on 1 kg

    // Clears the first push, so the velocity read below belongs to the second one alone.
    chestBody->SetVelocity({});
    dealer->useVelocityLikeImpulse = false;
    RunFrames(20);  // past the cooldown
    // In this mode the hit's speed of 5 does not enter: the push is the multiplier along the line
    // from attacker to victim, and its negative sign turns it back.
    EXPECT_TRUE(Hit(Path::Contact, 5));
    RunFrames(1);
    // The victim stands 1 m ahead of the attacker along +z: drawn back by 2.
    EXPECT_NEAR(chestBody->velocity().z, -2, 1e-3);
}

// ---- the fighter's list of getters and dealers -------------------------------------------

TEST_F(DamageRig, TheListSetsMagnitudesTuningAndImmortalitySkippingMissingEntries) {
    auto* control = victim.root->AddComponent<DamageCollisionsControl>();
    auto getterAt = [&](const char* name) {
        return MakePart(name, {})->gameObject()->AddComponent<DamageGetterCollision>();
    };
    control->torso = getterAt("Torso");
    control->breast = getterAt("Breast");
    control->head = getterAt("Head");
    control->global = getterAt("Global");
    // The global getter keeps its own minimum; the call below must leave this 6 alone.
    control->global->SetMinimalMagnitude(6);
    // The lists may contain empty entries, here and in the dealers below. The calls have to step
    // over them without a crash or an error.
    control->rightArmElements = {getterAt("RightArm"), nullptr};
    control->leftArmElements = {getterAt("LeftArm")};
    control->rightArmDealerCollisions = {dealer, nullptr};

    // Five different numbers, so that values handed to the wrong part would show. Both arms share
    // the last one.
    control->SetDamageGetterMagnitudes(4, 5, 3, 2, 1);
    EXPECT_EQ(control->torso->MinimalMagnitude(), 4);
    EXPECT_EQ(control->breast->MinimalMagnitude(), 5);
    EXPECT_EQ(control->head->MinimalMagnitude(), 2);
    EXPECT_EQ(control->rightArmElements[0]->MinimalMagnitude(), 1);
    EXPECT_EQ(control->leftArmElements[0]->MinimalMagnitude(), 1);
    EXPECT_EQ(control->global->MinimalMagnitude(), 6);

    ItemGameplayParametersData hands;
    hands.damageMultiplier = 2;
    hands.defaultThrowDamageMultiplier = 3;
    hands.velocityImpulseMultiplier = -4;
    control->SetArmsDamageDealersParameters(hands);
    EXPECT_FLOAT_EQ(dealer->damageMultiplier, 2);
    EXPECT_FLOAT_EQ(dealer->throwDamageMultiplier, 3);
    EXPECT_FLOAT_EQ(dealer->impulseMultiplier, -4);

    // The global getter is included this time, unlike with the magnitudes.
    control->MakeCharacterImmortalStatus(true);
    for (auto* g :
         {control->torso.get(), control->breast.get(), control->head.get(), control->global.get(),
          control->rightArmElements[0].get(), control->leftArmElements[0].get()})
        EXPECT_TRUE(g->IsImmortal()) << g->name();
    // An immortal status set before the getters have started is therefore lost; it has to be set
    // after their first frame to last.
    RunFrames(1);  // each start makes them mortal again
    EXPECT_FALSE(control->torso->IsImmortal());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
