// The fans' suction and blow cycle (kill trap, might, blades, doors, lamps),
// the ice hole that opens on the first touch, and the laser beam's line.

#include "world/traps/FanController.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/physics/SphereCollider.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/IceHoleTrap.h"
#include "world/traps/LaserBeamControl.h"
#include "world/traps/SwitchableFanController.h"
#include "world/traps/SwitchableFanControllerWithDoors.h"
#include "world/traps/SwitchableFanControllerWithLamps.h"

namespace Brawnex::Traps::test {
namespace {

class FanTest : public TrapsFixture {
protected:
    /// A fan of kind T over the two traps, with one blade; a phase is 1 s up,
    /// 2 s full, 1 s down, then 1 s still.
    template <class T>
    T* MakeFan() {
        // The fields are filled in after AddComponent but before the test runs a frame, so the
        // fan's first update already sees its traps, blade and times.
        engine::GameObject* object = engine::GameObject::Create("Fan");
        T* fan = object->AddComponent<T>();
        fan->killTrap = kill;
        fan->magneticsTrap = magnet;
        fan->fanBladesTransforms = {engine::Ref<engine::Transform>(blade)};
        fan->fanBladesRotationSpeed = 2.0f;
        // A plain FanController has none of the timing fields, and the call would not compile for
        // it. The constexpr branch drops it for that type and keeps it for the switchable fan and
        // the types derived from it.
        if constexpr (std::is_base_of_v<SwitchableFanController, T>) Time(*fan);
        return fan;
    }
    // A phase lasts 1 + 2 + 1 = 4 s and the pause 1 s, so phases begin at 1, 6 and 11 s. The
    // sample times in the tests below are worked out from these values and must move with them.
    static void Time(SwitchableFanController& fan) {
        fan.delayBeforeStart = 1.0f;
        fan.activeTime = 2.0f;
        fan.unActiveTime = 1.0f;
        fan.activationDuration = 1.0f;
        fan.disActivationDuration = 1.0f;
    }

    KillTrap* kill = MakeTrap<KillTrap>("Blades", {0, 1, 5}, {2, 2, 1});
    // The fan is not handed this might directly. After its first frame its TargetMight() is 0.3
    // while the magnet itself stands at 0, so the value has to be set before that frame.
    MagneticsTrap* magnet = [this] {
        auto* m = MakeTrap<MagneticsTrap>("Suction", {0, 1, 2}, {4, 2, 6});
        m->magneticsMight = 0.3f;
        return m;
    }();
    engine::Transform* blade = engine::GameObject::Create("Blade")->transform();
};

TEST_F(FanTest, APlainFanSpinsAtFullSpeedWithItsKillTrapOn) {
    // Switched off first, so that finding it on after a frame proves the fan did it.
    kill->SetTrapEnabled(false);
    FanController* fan = MakeFan<FanController>();
    fan->bladesRotationAxes = {0, 0, 90};
    RunFrames(1);
    EXPECT_TRUE(kill->IsEnable());
    EXPECT_FLOAT_EQ(fan->FanBladesCurrentRotationSpeed(), 2.0f);
    Seconds(0.5f);
    // 90 degrees per second per unit of speed, at speed 2, for about half a second.
    EXPECT_NEAR(blade->eulerAngles().z, 90.0f, 4.0f);
}

TEST_F(FanTest, ASwitchableFanSucksWithItsKillTrapOnThenBlowsWithItOff) {
    SwitchableFanController* fan = MakeFan<SwitchableFanController>();
    RunFrames(1);
    EXPECT_FALSE(kill->IsEnable());
    EXPECT_FLOAT_EQ(magnet->MagneticsMight(), 0.0f);
    EXPECT_FLOAT_EQ(fan->TargetMight(), 0.3f);
    // Cycle from 1 s: suction 1..5 (trap on 1..4), still 5..6, blowing 6..10, still 10..11.
    struct Sample {
        float at;
        bool trapOn;
        float might;
        float speed;
    };
    // The frame already run counts as 0.02 s. Each pass then advances only by the difference to
    // the next sample, which keeps the sample times absolute from the start of the test.
    float now = 0.02f;
    // The samples avoid the ramps, where might and speed are still changing: 2.5 and 3.9 lie in
    // full suction (2..4), 7.5 in full blowing (7..9) with both signs reversed. 12.5 lies in the
    // second suction, which starts at 11 and is full from 12, and so shows that the two kinds of
    // phase alternate.
    for (const Sample& s : {Sample{0.9f, false, 0.0f, 0.0f}, Sample{2.5f, true, 0.3f, 2.0f},
                            Sample{3.9f, true, 0.3f, 2.0f}, Sample{5.5f, false, 0.0f, 0.0f},
                            Sample{7.5f, false, -0.3f, -2.0f}, Sample{10.5f, false, 0.0f, 0.0f},
                            Sample{12.5f, true, 0.3f, 2.0f}}) {
        SCOPED_TRACE(s.at);
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(kill->IsEnable(), s.trapOn);
        EXPECT_NEAR(magnet->MagneticsMight(), s.might, 0.02f);
        EXPECT_NEAR(fan->FanBladesCurrentRotationSpeed(), s.speed, 0.1f);
    }
}

TEST_F(FanTest, AFanThatOnlyBlowsNeverEnablesItsKillTrap) {
    SwitchableFanController* fan = MakeFan<SwitchableFanController>();
    // Without the inside animation there are no suction phases left, and suction is what turns the
    // kill trap on.
    fan->hasInsideAnimation = false;
    bool everOn = false;
    // 600 frames are 12 s and reach into the third blowing phase. The trap is polled after every
    // frame because a short enable would be missed by a single check at the end.
    for (int i = 0; i < 600; ++i) {
        RunFrames(1);
        everOn |= kill->IsEnable();
    }
    EXPECT_FALSE(everOn);
    EXPECT_LT(magnet->MagneticsMight(), 0.0f);  // blowing at 12 s
}

TEST_F(FanTest, AFighterStandingInTheOffKillTrapDiesWhenSuctionStarts) {
    MakeFan<SwitchableFanController>();
    // The fighter is already between the blades while the trap is off, so it does not enter when
    // suction starts. Enabling the trap has to deal with whoever stands inside.
    TrapFighter fighter("Fighter", {0, 0, 5});
    Seconds(0.9f);
    EXPECT_FALSE(fighter.Dead());
    // This brings the time to 1.2 s, still within the ramp up of 1..2. The trap therefore kills
    // from the start of the phase, not from full speed.
    Seconds(0.3f);
    EXPECT_TRUE(fighter.Dead());
}

TEST_F(FanTest, LampsGoEnableAtActivationDisableAtDeactivationAndReadyAfterTheirDelay) {
    auto* fan = MakeFan<SwitchableFanControllerWithLamps>();
    // With blowing off, suction follows suction, so the second phase at 6 s lights the lamps again
    // just as the first did.
    fan->hasOutsideAnimation = false;
    fan->getReadyLampActivationDuration = 0.5f;
    auto material = [](const char* name) {
        auto m = engine::Material::Create("Standard");
        m->name = name;
        return m;
    };
    fan->enableMaterial = material("On");
    fan->readyMaterial = material("Ready");
    fan->disableMaterial = material("Off");
    // Only slot 1, the glass, is to change. Slot 0 is checked at the end to make sure the body
    // kept its own material.
    fan->materialIndex = 1;
    engine::GameObject* lampObject = engine::GameObject::Create("Lamp");
    auto* lamp = lampObject->AddComponent<engine::MeshRenderer>();
    lamp->SetSharedMaterials({material("Body"), material("Glass")});
    auto* light = lampObject->AddComponent<engine::SpriteRenderer>();
    fan->lampsMeshRenderers = {engine::Ref<engine::MeshRenderer>(lamp)};
    fan->lampLights = {engine::Ref<engine::SpriteRenderer>(light)};

    // Reads the renderer's materials anew at each call, so a replaced material list is seen as
    // well.
    auto look = [&] { return lamp->sharedMaterials()[1]->name; };
    RunFrames(1);
    EXPECT_EQ(look(), "Glass");  // nothing before the first phase
    // Suction 1..5: on at 1, ramp down from 4 (off), ready at 4.5; next suction at 6.
    struct Sample {
        float at;
        const char* look;
        LampsStatus status;
    };
    float now = 0.02f;
    // The samples sit just before and after each change. Ready comes at 4 + 0.5 = 4.5 s, while the
    // blades are still slowing down until 5 s, so the delay counts from the start of the ramp down
    // and not from standstill.
    for (const Sample& s : {Sample{1.1f, "On", LampsStatus::Enable},
                            Sample{3.9f, "On", LampsStatus::Enable},
                            Sample{4.1f, "Off", LampsStatus::Disable},
                            Sample{4.4f, "Off", LampsStatus::Disable},
                            Sample{4.6f, "Ready", LampsStatus::Ready},
                            Sample{5.9f, "Ready", LampsStatus::Ready},
                            Sample{6.1f, "On", LampsStatus::Enable}}) {
        SCOPED_TRACE(s.at);
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(look(), s.look);
        EXPECT_EQ(fan->CurrentLampsStatus(), s.status);
    }
    EXPECT_EQ(lamp->sharedMaterials()[0]->name, "Body");
    // The last sample left the lamps on Enable, so the light must carry that status's colour. The
    // lights follow the same status as the mesh lamps.
    EXPECT_EQ(light->color(), fan->enableColor);
}

TEST_F(FanTest, ALampFanWithoutMeshLampsNeverColoursItsLights) {
    auto* fan = MakeFan<SwitchableFanControllerWithLamps>();
    auto* light = engine::GameObject::Create("Light")->AddComponent<engine::SpriteRenderer>();
    light->SetColor(engine::Color::blue());
    // The mesh lamp list stays empty here; only a light is given.
    fan->lampLights = {engine::Ref<engine::SpriteRenderer>(light)};
    Seconds(8.0f);
    // Eight seconds have already gone through a whole suction phase. The direct call then shows
    // that the light stays blue even when a status is set by hand.
    fan->SetLampsStatus(LampsStatus::Enable);
    EXPECT_EQ(light->color(), engine::Color::blue());
}

TEST_F(FanTest, DoorsOpenWithEachPhaseAndCloseAtItsEnd) {
    auto* fan = MakeFan<SwitchableFanControllerWithDoors>();
    engine::Transform* door = engine::GameObject::Create("Door")->transform();
    engine::Transform* open = engine::GameObject::Create("Open")->transform();
    engine::Transform* shut = engine::GameObject::Create("Shut")->transform();
    open->SetPosition({0, 3, 0});
    SwitchableFanControllerWithDoors::DoorData data;
    data.doorTransform = door;
    data.openDoorPosition = open;
    data.closeDoorPosition = shut;
    data.moveDuration = 0.5f;
    // push_back stores a copy, so the data must be complete before this line; later changes to the
    // local would not reach the fan.
    fan->doors.push_back(data);
    // The phase starts at 1 s and the door needs 0.5 s, so it is fully open from 1.5 s on.
    Seconds(2.0f);
    EXPECT_NEAR(door->position().y, 3.0f, 1e-3f);
    // The door starts to close with the ramp down at 4 s and is shut at 4.5 s. The check at 5 s
    // must come before 6 s, when the next phase opens it again.
    Seconds(3.0f);  // past 4.5
    EXPECT_NEAR(door->position().y, 0.0f, 1e-3f);
}

TEST_F(FanTest, TheIceHoleOpensOnceOnAnyObjectsFirstTouch) {
    engine::GameObject* iceObject = engine::GameObject::Create("Ice");
    iceObject->SetLayer(engine::LayerMask::NameToLayer("Trap"));
    iceObject->transform()->SetPosition({0, 0, 10});
    auto* volume = iceObject->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize({2, 1, 2});
    auto* solidIce = engine::GameObject::Create("SolidIce")->AddComponent<engine::BoxCollider>();
    engine::GameObject* obstacle = engine::GameObject::Create("Obstacle");
    auto* hole = iceObject->AddComponent<IceHoleTrap>();
    hole->trapCollider = solidIce;
    hole->trapActivationDelay = 0.5f;
    hole->obstacle = obstacle;
    hole->fakeTrap = kill;
    hole->magneticsTrap = magnet;
    // The first frame puts the hole in its closed state: the obstacle hidden and both traps off,
    // although the test itself switched none of them off.
    RunFrames(1);
    EXPECT_FALSE(obstacle->activeSelf());
    EXPECT_FALSE(kill->IsEnable());
    EXPECT_FALSE(magnet->IsEnable());

    // A loose box, not a fighter.
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 0, 10});
    crate->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    RunFrames(2);
    EXPECT_TRUE(hole->WasTrapActivated());
    EXPECT_TRUE(obstacle->activeSelf());
    EXPECT_TRUE(kill->IsEnable());
    EXPECT_TRUE(magnet->IsEnable());
    // Everything else switches on at the touch, but the solid ice holds for trapActivationDelay,
    // so it is still there now and gone once 0.5 s have passed.
    EXPECT_TRUE(solidIce->enabled());
    Seconds(0.6f);
    EXPECT_FALSE(solidIce->enabled());
}

TEST_F(FanTest, TheLaserBeamsLineFollowsItsEndsWhileShown) {
    engine::GameObject* beamObject = engine::GameObject::Create("Beam");
    beamObject->transform()->SetPosition({1, 2, 3});
    auto* line = beamObject->AddComponent<engine::LineRenderer>();
    auto* beam = beamObject->AddComponent<LaserBeamControl>();
    engine::GameObject* end = engine::GameObject::Create("End");
    auto* endParticles = engine::GameObject::Create("EndParticles")
                             ->AddComponent<engine::ParticleSystem>();
    beam->laserBeam = line;
    beam->endPosition = end->transform();
    beam->laserBeamEnd = endParticles;
    // Hidden before a frame has run: the line is switched off by the call itself, not by a later
    // update.
    beam->SetActiveLaserBeam(false);
    EXPECT_FALSE(line->enabled());

    beam->SetActiveLaserBeam(true);
    // The new end reaches the line with the next frame. The line's start comes from the beam
    // object's own position, which the test never passes in.
    beam->SetLaserBeamEndPosition({1, 2, 9});
    RunFrames(1);
    EXPECT_TRUE(line->enabled());
    EXPECT_TRUE(endParticles->isPlaying());
    EXPECT_EQ(line->GetPosition(LaserBeamControl::START_POSITION_INDEX), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(LaserBeamControl::END_POSITION_INDEX), Vector3(1, 2, 9));
    EXPECT_EQ(beam->GetLaserBeamPosition(), Vector3(1, 2, 9));
    EXPECT_EQ(beam->EndLaserPosition(), end->transform());

    beam->SetActiveLaserBeam(false);
    // The end is moved while the beam is hidden, and the line keeps its old point (1, 2, 9). Its
    // points are refreshed only while the beam is shown.
    beam->SetLaserBeamEndPosition({5, 2, 9});
    RunFrames(1);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->GetPosition(LaserBeamControl::END_POSITION_INDEX), Vector3(1, 2, 9));
}

}  // namespace
}  // namespace Brawnex::Traps::test
