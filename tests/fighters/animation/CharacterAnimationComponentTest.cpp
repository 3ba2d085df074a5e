// The fighters' animation components against a small controller whose
// states count how often they are entered (so triggers can be seen): the
// action and value table, the punch cooldown on scaled game time, the
// mended Ungrab and the tutorial variant.

#include "fighters/animation/CharacterAnimationComponent.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/RegisterRecord.h"
#include "fighters/animation/CharacterTutorialAnimationComponent.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Characters::test {
namespace {

using Action = FighterCharacterAnimationType::Action;
using Value = FighterCharacterAnimationType::Value;

// The state behaviours are created from the controller's JSON, so a test holds no pointer to them
// and reads their counts from this shared map. It outlives a single test, which is why the fixture
// clears it. Looking up a label that was never entered yields zero.
std::map<std::string, int>& Entries() {
    static std::map<std::string, int> entries;
    return entries;
}

// Counts entries into the state it sits on, under a label taken from the JSON. A trigger is
// consumed by the transition it causes, so counting entries shows that it fired when the parameter
// itself no longer does.
class EnterCounter : public engine::StateMachineBehaviour {
public:
    std::string label;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        ++Entries()[label];
    }
    template <class V>
    void Fields(V& v) {
        // The key must match the one used under "fields" in the controller below, or the label
        // stays empty and the counts go to the wrong entry.
        v("label", label);
    }
};

// Two independent layers. On Arms, Punched may transition to itself, so a second punch trigger
// counts as a second entry even while the state is still playing. HandsIdle has no transition
// leading to it and is not the default, so it is entered just when it is played by name. Dancing
// may not re-enter itself and leaves on StopDance.
const char* kController = R"({
  "parameters": [
    {"name": "Walk", "type": "Bool"}, {"name": "Punch", "type": "Bool"},
    {"name": "GiantPunch", "type": "Bool"}, {"name": "ItemGrab", "type": "Bool"},
    {"name": "Spin", "type": "Bool"}, {"name": "AutoFight", "type": "Bool"},
    {"name": "TorsoGrab", "type": "Bool"}, {"name": "Movement", "type": "Float"},
    {"name": "Rotation", "type": "Float"}, {"name": "ThrowPower", "type": "Float"},
    {"name": "PunchCurve", "type": "Float"}, {"name": "PunchStart", "type": "Trigger"},
    {"name": "Dance", "type": "Trigger"}, {"name": "StopDance", "type": "Trigger"}],
  "layers": [
    {"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "behaviours": [{"type": "Tests.Fighters.EnterCounter", "fields": {"label": "Idle"}}]},
      {"name": "Dancing", "behaviours": [{"type": "Tests.Fighters.EnterCounter", "fields": {"label": "Dancing"}}],
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "StopDance", "mode": "If"}]}]}],
     "anyStateTransitions": [{"to": "Dancing", "canTransitionToSelf": false,
                              "conditions": [{"parameter": "Dance", "mode": "If"}]}]},
    {"name": "Arms", "defaultState": "Guard", "states": [
      {"name": "Guard"},
      {"name": "HandsIdle", "behaviours": [{"type": "Tests.Fighters.EnterCounter", "fields": {"label": "HandsIdle"}}]},
      {"name": "Punched", "behaviours": [{"type": "Tests.Fighters.EnterCounter", "fields": {"label": "Punched"}}]}],
     "anyStateTransitions": [{"to": "Punched", "canTransitionToSelf": true,
                              "conditions": [{"parameter": "PunchStart", "mode": "If"}]}]}]})";

struct PausableBattleService : NullBattleService {
    bool paused = false;
    bool IsBattlePaused() const override { return paused; }
};

// The record is held by value and stays open to change, so a test can alter a name after the
// component was built; the giant-punch test relies on the component seeing that.
struct AnimationHolder : IDataHoldable<CharacterAnimationData> {
    CharacterAnimationData data;
    const CharacterAnimationData& Data() const override { return data; }
};

class CharacterAnimationComponentTest : public engine::test::EngineFixture {
protected:
    // The order matters: the behaviour type is registered before the JSON that names it is parsed,
    // and the counts are cleared before the animator can enter a state. The frame at the end lets
    // the animator settle in its default states, which already counts one entry into Idle.
    CharacterAnimationComponentTest() {
        engine::RegisterAnimationComponents();
        engine::RegisterRecord<EnterCounter, engine::StateMachineBehaviour>(
            "Tests.Fighters.EnterCounter");
        Entries().clear();
        engine::GameObject* go = engine::GameObject::Create("Animated");
        animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::AnimatorController::FromJson(engine::Json::parse(kController), "test"));
        CharacterAnimationData& d = holder.data;
        d.animator = animator;
        d.moveAnimationName = "Walk";
        d.punchAnimationName = "Punch";
        d.itemGrabParameterAnimationName = "ItemGrab";
        d.movementValueAnimationName = "Movement";
        d.rotationValueAnimationName = "Rotation";
        d.grabThrowPowerParameterAnimationName = "ThrowPower";
        d.itemGrabWithAutoRotationBoolName = "Spin";
        d.itemGrabWithAutoFightBoolName = "AutoFight";
        d.successDanceAnimationName = "Dance";
        d.disableDanceAnimationName = "StopDance";
        d.SetPunchCooldownTriggerName("PunchStart");
        // With frames of 0.02 s this cooldown is 25 frames long. The frame counts in the tests
        // below are chosen around that number.
        d.SetPunchAnimationCooldown(0.5f);
        d.SetPunchAnimationCurveName("PunchCurve");
        d.SetPunchAcceptCurveValue(0.6f);
        d.SetHandsIdleAnimationName("HandsIdle");
        d.SetTorsoGrabBoolName("TorsoGrab");
        RunFrames(1);
    }

    /// Starts a punch and lets the animator see it.
    void PunchNow(CharacterAnimationComponent& component, bool isActive = true) {
        component.PlayAnimation(Action::Punch, isActive);
        RunFrames(1);
    }

    engine::Animator* animator = nullptr;
    AnimationHolder holder;
    PausableBattleService battle;
};

// The animator starts in Guard and no transition leads to HandsIdle, so the one entry can come
// from nothing but Initialize playing that state.
TEST_F(CharacterAnimationComponentTest, InitializePlaysTheHandsIdleState) {
    CharacterAnimationComponent component(battle, holder);
    component.Initialize();
    RunFrames(1);
    EXPECT_EQ(Entries()["HandsIdle"], 1);
    component.DeInitialize();
}

TEST_F(CharacterAnimationComponentTest, PunchTriggersAtMostOncePerCooldownUntilItEnds) {
    CharacterAnimationComponent component(battle, holder);
    PunchNow(component);  // the first punch always triggers, even early in the game
    // Game time is still far below the cooldown of 0.5 s here. Comparing it plainly with a last
    // punch time of zero would refuse this punch, so zero has to mean that no punch was made yet.
    EXPECT_EQ(Entries()["Punched"], 1);
    EXPECT_TRUE(animator->GetBool("Punch"));
    // Four frames and the one inside PunchNow make five, or 0.1 s, well inside the cooldown.
    RunFrames(4);
    PunchNow(component);  // 0.1 s later
    EXPECT_EQ(Entries()["Punched"], 1);

    // Ending the punch clears the flag and sets the last punch time back to zero, which allows the
    // next punch at once although the 0.5 s are not over.
    PunchNow(component, false);
    EXPECT_FALSE(animator->GetBool("Punch"));
    EXPECT_EQ(component.LastPunchTime(), 0.0f);
    PunchNow(component);  // the end cleared the cooldown
    EXPECT_EQ(Entries()["Punched"], 2);

    RunFrames(20);  // 0.42 s since the trigger
    PunchNow(component);
    // The refused attempt must not restart the cooldown, otherwise the next check would fail as
    // well.
    EXPECT_EQ(Entries()["Punched"], 2);
    // Since the accepted trigger 21 frames passed before the refused punch, its own frame makes
    // 22, and these four make 26. That is 0.52 s, just over the cooldown.
    RunFrames(4);
    PunchNow(component);
    EXPECT_EQ(Entries()["Punched"], 3);
}

// At half speed 0.7 s of frames would be enough for a cooldown measured in real time, but not for
// one measured in game time. The refused punch in the middle tells the two apart.
TEST_F(CharacterAnimationComponentTest, TheCooldownRunsOnScaledGameTime) {
    CharacterAnimationComponent component(battle, holder);
    PunchNow(component);
    engine::Time::SetTimeScale(0.5f);
    RunFrames(34);  // 0.7 s of frames, 0.35 s of game time
    PunchNow(component);
    EXPECT_EQ(Entries()["Punched"], 1);
    // These frames and the one of the refused punch add 0.17 s of game time, which takes the total
    // past 0.5 s.
    RunFrames(16);
    PunchNow(component);
    EXPECT_EQ(Entries()["Punched"], 2);
}

TEST_F(CharacterAnimationComponentTest, PunchNeedsAnEnabledAnimatorAndClearsTheGiantPunch) {
    CharacterAnimationComponent component(battle, holder);
    holder.data.SetHalkPunchAnimationName("GiantPunch");
    animator->SetBool("GiantPunch", true);
    // Switching the component's animator off disables the engine's animator itself. A punch asked
    // for meanwhile must leave both flags as they were, the giant one included.
    component.SetAnimatorActive(false);
    EXPECT_FALSE(animator->enabled());
    component.PlayAnimation(Action::Punch, true);
    EXPECT_TRUE(animator->GetBool("GiantPunch"));
    EXPECT_FALSE(animator->GetBool("Punch"));

    component.SetAnimatorActive(true);
    // The same request with the animator on clears the giant punch before the normal one plays, so
    // the two flags are never left set together here.
    PunchNow(component);
    EXPECT_FALSE(animator->GetBool("GiantPunch"));
    EXPECT_EQ(Entries()["Punched"], 1);

    // A blank giant-punch name is skipped, with no warning about the name.
    holder.data.SetHalkPunchAnimationName("  ");
    PunchNow(component, false);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(CharacterAnimationComponentTest, ActionsSetTheirParameters) {
    CharacterAnimationComponent component(battle, holder);
    component.PlayAnimation(Action::Move, true);
    EXPECT_TRUE(animator->GetBool("Walk"));
    // A paused battle turns a request to walk into a stop: the flag goes from true to false
    // although the call asks for true. The pause stays on for the rest of this test, so the
    // actions that follow also show that they do not depend on it.
    battle.paused = true;
    component.PlayAnimation(Action::Move, true);
    EXPECT_FALSE(animator->GetBool("Walk"));

    component.PlayAnimation(Action::PickUp, true);
    EXPECT_TRUE(animator->GetBool("ItemGrab"));
    component.PlayAnimation(Action::ItemGrabAutoRotation, true);
    EXPECT_TRUE(animator->GetBool("Spin"));
    component.PlayAnimation(Action::ItemGrabAutoFight, true);
    EXPECT_TRUE(animator->GetBool("AutoFight"));

    component.PlayAnimation(Action::Grab, false);  // Grab always grabs
    EXPECT_TRUE(animator->GetBool("TorsoGrab"));
    component.PlayAnimation(Action::Throw, true);
    EXPECT_FALSE(animator->GetBool("TorsoGrab"));
    // Grabs again first, because the throw has already cleared the flag and Ungrab would otherwise
    // have nothing to end.
    component.PlayAnimation(Action::Grab, true);
    component.PlayAnimation(Action::Ungrab, true);  // ends the grab
    EXPECT_FALSE(animator->GetBool("TorsoGrab"));

    // The three values differ and one is negative, so a swapped parameter or a clamp at zero would
    // show.
    component.SetAnimationValue(Value::Move, 0.8f);
    component.SetAnimationValue(Value::Rotate, -0.5f);
    component.SetAnimationValue(Value::ThrowPower, 0.3f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 0.8f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Rotation"), -0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("ThrowPower"), 0.3f);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(CharacterAnimationComponentTest, VictoryDanceStartsAndStopsByTrigger) {
    CharacterAnimationComponent component(battle, holder);
    component.PlayAnimation(Action::VictoryDance, true);
    RunFrames(1);
    EXPECT_EQ(Entries()["Dancing"], 1);
    component.PlayAnimation(Action::VictoryDance, false);
    RunFrames(1);
    // The first entry was counted when the fixture let the animator settle; the second is the
    // return from Dancing.
    EXPECT_EQ(Entries()["Idle"], 2);
}

// Move, Punch and others have a parameter to drive, but None and Rotate have none as actions. They
// are logged at Info level and otherwise ignored. The third message comes from SetAnimationValue,
// which uses the same wording.
TEST_F(CharacterAnimationComponentTest, InactiveActionsAndValuesAreLogged) {
    CharacterAnimationComponent component(battle, holder);
    component.PlayAnimation(Action::None, true);
    component.PlayAnimation(Action::Rotate, true);
    component.SetAnimationValue(Value::None, 1);
    EXPECT_EQ(log().Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"None is not active in play animation",
                                        "Rotate is not active in play animation",
                                        "None is not active in play animation"}));
}

TEST_F(CharacterAnimationComponentTest, PunchIsReleasedFromTheCurveThreshold) {
    CharacterAnimationComponent component(battle, holder);
    CharacterTutorialAnimationComponent tutorial(holder);
    // The threshold is 0.6 and counts as reached, so 0.59 is still held and 0.6 is released. The
    // curve parameter is set by hand here, as no clip drives it.
    for (const auto& [curve, released] : {std::pair{0.59f, false}, std::pair{0.6f, true}}) {
        animator->SetFloat("PunchCurve", curve);
        EXPECT_EQ(component.IsAnimationPunchReleased(), released) << curve;
        EXPECT_EQ(tutorial.IsAnimationPunchReleased(), released) << curve;
    }
}

TEST_F(CharacterAnimationComponentTest, TheTutorialVariantNeverWalksAndPunchesWithoutCooldown) {
    CharacterTutorialAnimationComponent tutorial(holder);
    ICharacterAnimationComponent<>& plain = tutorial;
    using Generic = ICharacterAnimationComponent<Action, Value>;
    // The tutorial variant offers the plain interface alone, so code that looks for the action and
    // value interface by a cast gets null and has to cope with it.
    EXPECT_EQ(dynamic_cast<Generic*>(&plain), nullptr);

    // The flag is set beforehand so that the check shows the call writing false, not just leaving
    // a default alone.
    animator->SetBool("Walk", true);
    tutorial.SetMoveAnimationActive(true);
    EXPECT_FALSE(animator->GetBool("Walk"));
    tutorial.SetMovementValueAnimation(0.9f);
    // Movement is dropped, while the rotation below passes through unchanged.
    EXPECT_EQ(animator->GetFloat("Movement"), 0.0f);
    tutorial.SetRotationValueAnimation(0.4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Rotation"), 0.4f);
    tutorial.SetItemGrabAnimationActive(true);
    EXPECT_TRUE(animator->GetBool("ItemGrab"));

    // The two requests are one frame apart. Under the 0.5 s cooldown the second would be refused,
    // so two entries show that this variant has none.
    tutorial.SetInteractAnimationActive(true);
    RunFrames(1);
    tutorial.SetInteractAnimationActive(true);
    RunFrames(1);
    EXPECT_TRUE(animator->GetBool("Punch"));
    EXPECT_EQ(Entries()["Punched"], 2);

    tutorial.SetAnimatorActive(false);
    tutorial.SetInteractAnimationActive(false);
    // With the animator off the request to end the punch is ignored, and the flag keeps its last
    // value.
    EXPECT_TRUE(animator->GetBool("Punch"));
}

}  // namespace
}  // namespace Brawnex::Characters::test
