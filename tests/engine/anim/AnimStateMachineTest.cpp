#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/log/Debug.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// A controller small enough to read in the test: Idle -> Walk on a bool,
// any state -> Hit on a trigger, Hit -> Idle at its end, Walk's clip fires
// "Step" half-way through each loop.
constexpr const char* kController = R"({
  "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Hit", "type": "Trigger"},
                 {"name": "Level", "type": "Int"}, {"name": "Speed", "type": "Float", "default": 1}],
  "clips": [
    {"name": "IdleClip", "loop": true, "length": 1},
    {"name": "WalkClip", "loop": true,
     "curves": [{"path": "Leg", "property": "localPosition.x", "tangents": "linear",
                 "keys": [[0, 0], [1, 1]]}],
     "events": [{"time": 0.5, "functionName": "Step"}]},
    {"name": "HitClip", "length": 0.5,
     "events": [{"time": 0, "functionName": "HitStart"}]}
  ],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "clip": "IdleClip", "transitions": [
          {"to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
          {"to": "Boss", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 2}]}]},
      {"name": "Walk", "clip": "WalkClip", "speedParameter": "Speed", "transitions": [
          {"to": "Idle", "duration": 0.5, "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]},
      {"name": "Hit", "clip": "HitClip", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Boss", "transitions": [{"to": "Idle", "exitTime": 0.5}]}],
    "anyStateTransitions": [{"to": "Hit", "canTransitionToSelf": false,
                             "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]
})";

class Recorder : public IAnimatorListener {
public:
    explicit Recorder(const AnimatorController& c) : c_(c) {}
    void OnStateEnter(int, int s, const AnimatorStateInfo&) override { Add("enter ", s); }
    void OnStateUpdate(int, int, const AnimatorStateInfo&) override { ++updates; }
    void OnStateExit(int, int s, const AnimatorStateInfo&) override { Add("exit ", s); }
    void OnAnimationEvent(const AnimationEvent& e) override {
        lines.push_back("event " + e.functionName);
    }
    Lines Take() {
        Lines out;
        out.swap(lines);
        return out;
    }
    Lines lines;
    int updates = 0;

private:
    void Add(const char* what, int s) {
        lines.push_back(what + c_.layers()[0].states[static_cast<size_t>(s)].name);
    }
    const AnimatorController& c_;
};

class AnimStateMachine : public ::testing::Test {
protected:
    AnimStateMachine()
        : controller_(AnimatorController::FromJson(Json::parse(kController), "test")),
          runtime_(controller_),
          recorder_(*controller_) {
        runtime_.SetListener(&recorder_);
    }
    int Param(const char* name) const { return controller_->FindParameter(name); }
    int State(const char* name) const { return controller_->layers()[0].FindState(name); }
    bool IsIn(const char* name) const { return runtime_.GetCurrentStateInfo(0).IsName(name); }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) runtime_.Update(dt);
    }

    std::shared_ptr<AnimatorController> controller_;
    AnimatorRuntime runtime_;
    Recorder recorder_;
};

TEST_F(AnimStateMachine, ControllerResolvesItsData) {
    ASSERT_NE(controller_, nullptr);
    EXPECT_EQ(controller_->bindings().size(), 1u);
    EXPECT_EQ(runtime_.GetFloat(Param("Speed")), 1.0f);  // default
    EXPECT_TRUE(IsIn("Base Layer.Idle"));                // before the first update too
}

TEST_F(AnimStateMachine, BoolAndIntConditionsDriveTransitions) {
    Run(1);
    EXPECT_EQ(recorder_.Take(), (Lines{"enter Idle"}));
    runtime_.SetBool(Param("Walk"), true);
    Run(1);
    EXPECT_TRUE(IsIn("Walk"));
    EXPECT_EQ(recorder_.Take(), (Lines{"enter Walk", "exit Idle"}));  // instant: new state first

    // A transition with a duration reports its source until it completes.
    runtime_.SetBool(Param("Walk"), false);
    Run(1);
    EXPECT_TRUE(runtime_.IsInTransition(0));
    EXPECT_TRUE(IsIn("Walk"));
    EXPECT_TRUE(runtime_.GetNextStateInfo(0).IsName("Idle"));
    Run(6);
    EXPECT_FALSE(runtime_.IsInTransition(0));
    EXPECT_TRUE(IsIn("Idle"));

    runtime_.SetInteger(Param("Level"), 2);  // not greater than 2
    Run(1);
    EXPECT_TRUE(IsIn("Idle"));
    runtime_.SetInteger(Param("Level"), 3);
    Run(1);
    EXPECT_TRUE(IsIn("Boss"));
}

TEST_F(AnimStateMachine, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Run(1);
    runtime_.SetBool(Param("Hit"), true);
    Run(1);
    EXPECT_TRUE(IsIn("Hit"));
    EXPECT_FALSE(runtime_.GetBool(Param("Hit")));
    // Set again while in Hit: the any-state transition may not restart Hit,
    // so the trigger waits, unconsumed, and fires once Hit returned to Idle.
    runtime_.SetBool(Param("Hit"), true);
    Run(5);  // 0.5 s: Hit reaches its exit time and goes to Idle
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_TRUE(runtime_.GetBool(Param("Hit")));
    Run(1);
    EXPECT_TRUE(IsIn("Hit"));
    EXPECT_FALSE(runtime_.GetBool(Param("Hit")));
}

TEST_F(AnimStateMachine, ExitTimeBelowOneComesRoundEachLoop) {
    runtime_.Play(0, State("Boss"));  // empty state: 1 s long, exit time 0.5
    Run(4);                           // t = 0.4
    EXPECT_TRUE(IsIn("Boss"));
    Run(1);  // t = 0.5
    EXPECT_TRUE(IsIn("Idle"));
}

TEST_F(AnimStateMachine, EventsFireOncePerPassEvenWhenAFrameSkipsThem) {
    runtime_.SetBool(Param("Walk"), true);
    Run(1);  // into Walk (1 s clip, Step at 0.5)
    recorder_.Take();
    Run(4);  // to 0.4
    EXPECT_TRUE(recorder_.Take().empty());
    Run(1);  // reaches 0.5
    EXPECT_EQ(recorder_.Take(), (Lines{"event Step"}));
    Run(9);  // to 1.4: the next pass has not reached 0.5 yet
    EXPECT_TRUE(recorder_.Take().empty());
    runtime_.Update(2.2f);  // 1.4 -> 3.6 crosses 1.5, 2.5 and 3.5
    EXPECT_EQ(recorder_.Take(), (Lines{"event Step", "event Step", "event Step"}));
    // The speed parameter scales time, so events come twice as often.
    runtime_.SetFloat(Param("Speed"), 2.0f);
    runtime_.Update(0.5f);  // 3.6 -> 4.6
    EXPECT_EQ(recorder_.Take(), (Lines{"event Step"}));
    EXPECT_NEAR(runtime_.GetCurrentStateInfo(0).normalizedTime, 4.6f, 1e-4f);
    EXPECT_NEAR(runtime_.GetCurrentStateInfo(0).length, 0.5f, 1e-5f);
}

TEST_F(AnimStateMachine, EventAtTimeZeroFiresOnEntering) {
    runtime_.Play(0, State("Hit"));
    recorder_.Take();
    Run(1);
    EXPECT_EQ(recorder_.Take(), (Lines{"event HitStart"}));
}

TEST_F(AnimStateMachine, PlayInterruptsWithAnExitAndKeepsAPlayingState) {
    runtime_.SetBool(Param("Walk"), true);
    Run(1);
    runtime_.SetBool(Param("Walk"), false);
    Run(1);  // Walk -> Idle blending
    recorder_.Take();
    runtime_.Play(0, State("Hit"));
    EXPECT_EQ(recorder_.Take(), (Lines{"enter Hit", "exit Walk", "exit Idle"}));
    EXPECT_FALSE(runtime_.IsInTransition(0));

    Run(2);
    recorder_.Take();
    const float t = runtime_.GetCurrentStateInfo(0).normalizedTime;
    runtime_.Play(0, State("Hit"));  // already playing, no time given: goes on
    EXPECT_TRUE(recorder_.Take().empty());
    EXPECT_EQ(runtime_.GetCurrentStateInfo(0).normalizedTime, t);
    runtime_.Play(0, State("Hit"), 0.0f);  // an explicit time restarts it
    EXPECT_EQ(recorder_.Take(), (Lines{"enter Hit", "exit Hit"}));
    EXPECT_EQ(runtime_.GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimStateMachine, PoseFollowsTheClipAndBlendsDuringATransition) {
    runtime_.SetBindingDefaults({5.0f});
    Run(1);
    EXPECT_FLOAT_EQ(runtime_.pose()[0], 5.0f);  // Idle does not animate Leg
    runtime_.SetBool(Param("Walk"), true);
    Run(1);  // enters Walk at 0
    Run(3);  // Walk at 0.3
    EXPECT_NEAR(runtime_.pose()[0], 0.3f, 1e-4f);
    runtime_.SetBool(Param("Walk"), false);
    Run(1);  // transition of 0.5 s starts; Walk at 0.4
    Run(1);  // 0.1 s into it: weight 0.2 of Idle's default
    EXPECT_NEAR(runtime_.pose()[0], 0.8f * 0.5f + 0.2f * 5.0f, 1e-4f);
}

TEST(AnimLayers, UpperLayerOverridesWhatItAnimatesByItsWeight) {
    auto c = AnimatorController::FromJson(Json::parse(R"({
      "clips": [{"name": "Base", "curves": [
                   {"path": "Arm", "property": "localPosition.x", "keys": [[0, 2], [1, 2]]},
                   {"path": "Leg", "property": "localPosition.x", "keys": [[0, 3], [1, 3]]}]},
                {"name": "Wave", "curves": [
                   {"path": "Arm", "property": "localPosition.x", "keys": [[0, 10], [1, 10]]}]}],
      "layers": [{"name": "Base Layer", "states": [{"name": "A", "clip": "Base"}]},
                 {"name": "Arms", "weight": 0.5, "states": [{"name": "W", "clip": "Wave"}]}]})"),
                                          "layers");
    ASSERT_NE(c, nullptr);
    AnimatorRuntime runtime(c);
    runtime.Update(0.1f);
    EXPECT_FLOAT_EQ(runtime.pose()[0], 6.0f);  // Arm: halfway from 2 to 10
    EXPECT_FLOAT_EQ(runtime.pose()[1], 3.0f);  // Leg: the upper layer leaves it alone
    runtime.SetLayerWeight(1, 1.0f);
    runtime.Update(0.1f);
    EXPECT_FLOAT_EQ(runtime.pose()[0], 10.0f);
}

TEST(AnimController, ReportsMalformedData) {
    ScopedLogCapture capture;
    EXPECT_EQ(AnimatorController::FromJson(Json::parse(R"({"layers": []})"), "bad"), nullptr);
    auto c = AnimatorController::FromJson(Json::parse(R"({
      "parameters": [{"name": "F", "type": "Float"}],
      "layers": [{"states": [{"name": "A", "transitions": [
          {"to": "B", "conditions": [{"parameter": "F", "mode": "If"}]},
          {"to": "B"}, {"to": "Nowhere", "exitTime": 1}]}, {"name": "B"}]}]})"),
                                          "mixed");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->layers()[0].states[0].transitions.empty());
    EXPECT_EQ(capture.sink().Count(LogLevel::Error), 3u);  // empty layers, If on a float, no state
    EXPECT_EQ(capture.sink().Count(LogLevel::Warning), 1u);  // neither condition nor exit time
}

}  // namespace
}  // namespace engine::test
