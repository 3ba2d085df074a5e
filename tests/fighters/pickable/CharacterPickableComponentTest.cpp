// Being carried, on stub fighters with the real hands and pick-up: who is
// credited when a fighter dies after (or while) being carried, the carrier
// letting go of a fighter that dies or wakes up, and the sideways push of a
// body let go in the auto-rotation styles.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fighters/pickup/PickUpTestSupport.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;
using Style = StubHandsFighter::Style;

// Adds nothing of its own; the tuning parameters, time, battle and log used below come from the
// pick-up fixture.
class CharacterPickableComponentTest : public PickUpFixture {};

// Runs each case in both carrying styles. A case only prepares the carrying history; the shared
// part of the loop then kills the victim and checks the credit and the release.
TEST_F(CharacterPickableComponentTest, AHazardDeathCreditsTheLastCarrierUntilTheFighterWakesUp) {
    // Bundles references to the loop's fighters for the case functions, so it must not outlive the
    // loop pass that built them.
    struct Fighters {
        StubHandsFighter& first;
        StubHandsFighter& second;
        StubHandsFighter& victim;
    };
    struct Case {
        const char* name;
        std::function<void(Fighters&)> before;
        int killer;  // 0 nobody, 1 first, 2 second
    };
    // The assertion leaves only this lambda when it fails, not the whole test, so the steps after
    // a failed pick-up still run.
    const auto carry = [](StubHandsFighter& carrier, StubHandsFighter& victim) {
        ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.item));
    };
    const std::vector<Case> cases = {
        {"never carried", [](Fighters&) {}, 0},
        {"dropped before waking up",
         [&](Fighters& f) {
             carry(f.first, f.victim);
             f.first.pickUp->DropCurrentItem(true);
         },
         1},
        {"dies while carried", [&](Fighters& f) { carry(f.first, f.victim); }, 1},
        {"carried by two in turn",
         [&](Fighters& f) {
             carry(f.first, f.victim);
             // The first carrier has to let go before the second takes over. The later carrier
             // then replaces the earlier one as the fighter to be credited.
             f.first.pickUp->DropCurrentItem(true);
             carry(f.second, f.victim);
             f.second.pickUp->DropCurrentItem(true);
         },
         2},
        {"woke up after the drop",
         [&](Fighters& f) {
             carry(f.first, f.victim);
             f.first.pickUp->DropCurrentItem(true);
             // Waking up ends the claim of the last carrier, so a death after it is nobody's kill
             // even though the fighter was carried before.
             f.victim.WakeUp();
         },
         0},
        {"woke up while carried",
         [&](Fighters& f) {
             carry(f.first, f.victim);
             f.victim.WakeUp();
             // Checked here, before the death, because the death also empties the carrier's hands
             // and would hide a failure to let go on waking.
             EXPECT_FALSE(f.first.pickUp->HasActiveItem());
         },
         0},
    };
    for (Style style : {Style::Tail, Style::AutoRotation}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (style == Style::Tail ? ", tail" : ", swing"));
            // Fresh fighters for each pass keep a credit or a held item from leaking into the next
            // case. The victim stands one unit away from both carriers, so either can take it
            // without moving.
            StubHandsFighter first("First", {0, 0, 0}, parameters, time, battle,
                                   CharacterType::PlayerAI, style);
            StubHandsFighter second("Second", {1, 0, 1}, parameters, time, battle,
                                    CharacterType::PlayerAI, style);
            StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle,
                                    CharacterType::PlayerAI, style);
            // Must come before the case runs, since a conscious fighter cannot be picked up.
            victim.KnockOut();
            Fighters fighters{first, second, victim};
            c.before(fighters);

            victim.live->TriggerDeath(DeathType::Type::BloodExplosion, DeathSounds::Crush);
            ICharacterEntity* expected =
                c.killer == 0 ? nullptr : (c.killer == 1 ? first.Entity() : second.Entity());
            // Compares the whole list, so exactly one death must be recorded. A death credited to
            // nobody is one null entry, not an empty list.
            EXPECT_EQ(victim.live->killers, std::vector<ICharacterEntity*>{expected});
            // The credit is spent, and nobody holds the dead fighter.
            EXPECT_EQ(victim.pickable->LastTakenBy(), nullptr);
            EXPECT_FALSE(victim.pickable->IsTaken());
            // Matters most for the victim that dies while carried: the first fighter still holds
            // it at that moment, so the death itself has to free the item slot and both hands.
            for (StubHandsFighter* carrier : {&first, &second}) {
                EXPECT_FALSE(carrier->pickUp->HasActiveItem());
                EXPECT_TRUE(carrier->RightHand().IsFree());
                EXPECT_TRUE(carrier->LeftHand().IsFree());
            }
            EXPECT_FALSE(victim.item->IsTaken());
        }
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

// The fighter is still knocked out when its alive flag is cleared, so the last refusal comes from
// being dead alone. The item controller stays available even then.
TEST_F(CharacterPickableComponentTest, CanBePickableOnlyWhileAliveAndKnockedOut) {
    StubHandsFighter fighter("Fighter", {0, 0, 0}, parameters, time, battle);
    EXPECT_FALSE(fighter.pickable->CanBePickable());
    fighter.KnockOut();
    EXPECT_TRUE(fighter.pickable->CanBePickable());
    fighter.live->alive = false;
    EXPECT_FALSE(fighter.pickable->CanBePickable());
    EXPECT_EQ(fighter.pickable->PickableItemController(), fighter.item);
}

TEST_F(CharacterPickableComponentTest,
       ABodyLetGoInTheSwingStylesFliesLeftHarderTheLongerItWasCarried) {
    // The push factor climbs from 0.5 to 2 over one second of carrying and then stays there. At
    // 0.02 s a frame, 50 frames reach the end and 80 frames, or 1.6 s, give no more.
    parameters.defaultTakeUpSelfBodyPushStart = 0.5f;
    parameters.defaultTakeUpSelfBodyPushEnd = 2.0f;
    parameters.defaultTakeUpSelfBodyPushDuration = 1.0f;
    parameters.addedPushVector = {0, 0.5f, 0};
    struct Case {
        const char* name;
        int carriedFrames;
        float factor;
    };
    for (const Case& c : {Case{"let go at once", 0, 0.5f}, Case{"carried the whole time", 50, 2.0f},
                          Case{"carried longer", 80, 2.0f}}) {
        SCOPED_TRACE(c.name);
        StubHandsFighter carrier("Carrier", {0, 0, 0}, parameters, time, battle,
                                 CharacterType::PlayerAI, Style::AutoRotation);
        StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle,
                                CharacterType::PlayerAI, Style::AutoRotation);
        // The masses differ so that the result shows which one counts: the push scales with the
        // carrier's 3, and the victim's 1.5 only decides how much speed it gains from it.
        carrier.stub->body->SetMass(3);
        victim.stub->body->SetMass(1.5f);
        RunFrames(1);  // the bodies join the physics world
        // The carrier faces +x: its right is -z.
        carrier.stub->root->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        victim.KnockOut();
        ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.item));
        RunFrames(c.carriedFrames);
        // The factor is read through the swing style's own class, so the cast also proves that the
        // style chose that component. It is read while the body is still held.
        auto* pickable =
            dynamic_cast<CharacterPickableAutoRotationComponent*>(victim.pickable.get());
        ASSERT_NE(pickable, nullptr);
        EXPECT_NEAR(pickable->SelfPushMight(), c.factor, 1e-4f);

        // Taken right before the drop, with no frame in between, so gravity and the carrying
        // motion do not enter the difference.
        const Vector3 before = victim.stub->body->velocity();
        carrier.pickUp->DropCurrentItem(true);
        const Vector3 push = (victim.stub->body->velocity() - before) * 1.5f;
        // Subtracting the carrier's right, -z, sends the body to +z, its left. At factor 0.5 this
        // is (0, 0.5, 1) x 3 x 0.5 = (0, 0.75, 1.5), a velocity change of (0, 0.5, 1) for a mass
        // of 1.5.
        const Vector3 expected = (Vector3{0, 0.5f, 0} - Vector3{0, 0, -1}) * 3.0f * c.factor;
        EXPECT_LT(Vector3::Distance(push, expected), 1e-3f);
        EXPECT_FALSE(victim.pickable->IsTaken());
    }
}

TEST_F(CharacterPickableComponentTest, TheTailStyleLetsABodyGoWithoutAPush) {
    // The push is set high at both ends, so this style would show it at once if it used these
    // values.
    parameters.defaultTakeUpSelfBodyPushStart = 2.0f;
    parameters.defaultTakeUpSelfBodyPushEnd = 2.0f;
    // No style is passed, so these fighters get the default one, the tail style.
    StubHandsFighter carrier("Carrier", {0, 0, 0}, parameters, time, battle);
    StubHandsFighter victim("Victim", {0, 0, 1}, parameters, time, battle);
    victim.KnockOut();
    ASSERT_TRUE(carrier.pickUp->TryPickupItem(victim.item));
    const Vector3 before = victim.stub->body->velocity();
    carrier.pickUp->DropCurrentItem(true);
    EXPECT_LT(Vector3::Distance(victim.stub->body->velocity(), before), 1e-5f);
}

}  // namespace
}  // namespace Brawnex::Characters::test
