/*
 * Runs an Animator on a skeleton instantiated from test data and checks its poses, state changes,
 * parameters, events and warnings. The fixture registers the component and behaviour types before
 * it loads the skeleton, so each test starts with its own animator. Tests set parameters and let
 * RunFrames advance the engine. Results come back through queries on the animator, the samples and
 * steps gathered by LimbProbe, and the process-wide Log() that StateLog writes to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/DataPath.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

// The list outlives each test, so the fixture's constructor has to clear it, or the exact
// comparisons would see lines of earlier tests. The fixture's log() is something else: it counts
// engine messages.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Named in the test controller's Punch state.
class StateLog : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        Log().push_back(label + " enter");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        // The info has to describe the state being left. If it were that of the incoming state,
        // the line would differ and the Punch test would fail.
        Log().push_back(label + (info.IsName("Punch") ? " exit" : " exit of another state"));
    }
    template <class V>
    void Fields(V& v) {
        v("label", label);
    }
};

// Physics-step code reading the skeleton, as the ragdoll's limbs do.
class LimbProbe : public MonoBehaviour, public AnimationEventReceiver {
public:
    Transform* leg = nullptr;
    Animator* animator = nullptr;
    std::vector<std::pair<float, Quaternion>> samples;  // (state time, leg rotation)
    std::vector<std::string> steps;

    void Awake() override {
        RegisterAnimationEvent("Footstep",
                               [this](const std::string& foot) { steps.push_back(foot); });
    }
    void FixedUpdate() override {
        // Time and rotation are read in the same call, so each pair belongs to one moment and can
        // be checked on its own later.
        samples.emplace_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                             leg->localRotation());
    }
};

class AnimAnimator : public EngineFixture {
protected:
    AnimAnimator() : savedRoot_(DataPath::Root()) {
        // The data root is global, so the initialiser list saves the old one before this call and
        // the destructor puts it back. The root and the types must be in place before the load
        // below.
        DataPath::SetRoot(TestDataDir());
        RegisterAnimationComponents();
        RegisterRecord<StateLog, StateMachineBehaviour>("Tests.Anim.StateLog");
        Log().clear();
        GameObject* prefab = Resources::Load<GameObject>("AnimTestSkeleton");
        skeleton_ = Object::Instantiate(prefab);
        animator_ = skeleton_->GetComponent<Animator>();
    }
    ~AnimAnimator() override { DataPath::SetRoot(savedRoot_); }

    GameObject* skeleton_ = nullptr;
    Animator* animator_ = nullptr;

private:
    std::filesystem::path savedRoot_;
};

// The walk clip swings the left leg linearly from 30 to -30 degrees and back
// over its 1 s loop.
float WalkLeftLeg(float normalizedTime) {
    // Normalized time keeps counting across loops, so only its fraction matters: 2.75 becomes
    // 0.75, which gives -30 + 120 * 0.25 = 0 degrees.
    const float t = normalizedTime - std::floor(normalizedTime);
    return t <= 0.5f ? 30.0f - 120.0f * t : -30.0f + 120.0f * (t - 0.5f);
}

TEST_F(AnimAnimator, SkeletonPlaysIdleAndWalkWithBonesPosedForThePhysicsStep) {
    ASSERT_NE(animator_, nullptr);
    ASSERT_TRUE(animator_->isInitialized());
    auto* probe = skeleton_->AddComponent<LimbProbe>();
    probe->animator = animator_;
    probe->leg = skeleton_->transform()->Find("Hips/LeftLeg");
    ASSERT_NE(probe->leg, nullptr);

    RunFrames(10);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsTag("Calm"));
    EXPECT_LT(Quaternion::Angle(probe->leg->localRotation(), Quaternion::identity()), 0.01f);
    const float hipsY = skeleton_->transform()->Find("Hips")->localPosition().y;
    EXPECT_LT(hipsY, 1.0f);  // breathing down from 1
    EXPECT_GT(hipsY, 0.98f);

    animator_->SetBool("Walk", true);
    RunFrames(50);  // 1 s: the 0.1 s blend is long over
    ASSERT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Each physics step sees the pose of the step before, which matches the
    // state time it was sampled at.
    const size_t n = probe->samples.size();
    // The last 20 samples lie well past the blend. n is unsigned, so the loop needs at least 20
    // samples.
    for (size_t i = n - 20; i < n; ++i) {
        const auto [time, rotation] = probe->samples[i];
        // The leg turns 120 degrees per second, which is 2.4 degrees in a 0.02 s step. Away from
        // the turning points, a pose paired with a neighbouring step's time would therefore fail
        // this tolerance.
        EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(WalkLeftLeg(time), 0, 0)), 0.05f)
            << "at state time " << time;
    }
    EXPECT_GE(probe->steps.size(), 2u);
    EXPECT_EQ(probe->steps[0], "left");
    EXPECT_EQ(probe->steps[1], "right");

    // AnimatePhysics follows the physics clock: frozen time, frozen pose.
    const Quaternion before = probe->leg->localRotation();
    Time::SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_EQ(probe->leg->localRotation(), before);
    Time::SetTimeScale(1.0f);

    animator_->SetBool("Walk", false);
    RunFrames(10);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimAnimator, StateBehavioursAndCurveDrivenParameters) {
    animator_->SetUpdateMode(AnimatorUpdateMode::Normal);
    RunFrames(1);
    animator_->SetTrigger("Punch");
    RunFrames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"punch enter"}));
    RunFrames(10);  // 0.2 s into the punch: the curve peaks
    EXPECT_NEAR(animator_->GetFloat("PunchCurve"), 1.0f, 0.11f);
    EXPECT_TRUE(animator_->IsParameterControlledByCurve("PunchCurve"));

    animator_->Play("Idle");  // interrupts the punch
    // No frame runs after Play, so the exit callback and the state change must both happen inside
    // the call.
    EXPECT_EQ(Log(), (std::vector<std::string>{"punch enter", "punch exit"}));
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimAnimator, DisablingPausesAndDeactivatingResets) {
    animator_->SetBool("Walk", true);
    RunFrames(20);
    ASSERT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    const float t = animator_->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator_->SetEnabled(false);
    RunFrames(10);
    animator_->SetEnabled(true);
    // Compared exactly: neither the ten disabled frames nor enabling itself may add any time.
    EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    EXPECT_TRUE(animator_->GetBool("Walk"));

    // Deactivating the object, unlike disabling the component, drops both state and parameters,
    // and the checks see it without another frame.
    skeleton_->SetActive(false);
    skeleton_->SetActive(true);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator_->GetBool("Walk"));
}

TEST_F(AnimAnimator, MisusedNamesWarnOnceAndChangeNothing) {
    RunFrames(1);
    animator_->SetBool("Jump", true);
    animator_->SetBool("Jump", true);
    animator_->SetFloat("Walk", 2.0f);  // Walk is a bool
    animator_->ResetTrigger("Walk");    // not a trigger: silently nothing
    animator_->Play("Fly");
    // Three warnings from five calls: one for Jump although it is set twice, one for the wrong
    // type of Walk, one for the unknown state Fly.
    EXPECT_EQ(log().Count(LogLevel::Warning), 3u);
    EXPECT_EQ(animator_->GetBool(Animator::StringToHash("Walk")), false);
    animator_->SetBool(Animator::StringToHash("Walk"), true);
    EXPECT_TRUE(animator_->GetBool("Walk"));
    // Walk was just set, but no frame has run since to act on it, so Idle here shows that Play
    // with an unknown name changed nothing.
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace engine::test
