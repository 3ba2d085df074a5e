#pragma once
// The per-animator state of a controller: parameter values, each layer's
// current and next state with their times, transitions, animation events and
// the blended pose. Plain class: the Animator component owns one and applies
// its pose to transforms; tests drive it directly with a listener.
//
// Order within Update(dt), per layer: enter the default state on the first
// update; advance the current (and next) state and fire their clips' events
// crossed on the way; finish a running transition once its time is up, or else
// take the first valid transition (any-state ones first), consuming the
// triggers it tested; then OnStateUpdate for states entered earlier. A new
// state is entered before the old one is exited, for transitions and Play
// alike.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class IAnimatorListener {
public:
    virtual ~IAnimatorListener() = default;
    virtual void OnStateEnter(int layer, int state, const AnimatorStateInfo& info) = 0;
    virtual void OnStateUpdate(int layer, int state, const AnimatorStateInfo& info) = 0;
    virtual void OnStateExit(int layer, int state, const AnimatorStateInfo& info) = 0;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimatorRuntime {
public:
    static constexpr float kContinue = -std::numeric_limits<float>::infinity();

    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }
    const std::shared_ptr<const AnimatorController>& controllerPtr() const { return controller_; }
    void SetListener(IAnimatorListener* listener) { listener_ = listener; }

    // ---- parameters, by controller index (callers validate names) --------
    float GetFloat(int index) const { return params_[static_cast<size_t>(index)].f; }
    int GetInteger(int index) const { return params_[static_cast<size_t>(index)].i; }
    bool GetBool(int index) const { return params_[static_cast<size_t>(index)].b; }
    void SetFloat(int index, float value) { params_[static_cast<size_t>(index)].f = value; }
    void SetInteger(int index, int value) { params_[static_cast<size_t>(index)].i = value; }
    void SetBool(int index, bool value) { params_[static_cast<size_t>(index)].b = value; }
    /// Whether a curve of the playing clips drives this float parameter.
    bool IsParameterControlledByCurve(int index) const;

    // ---- layers ------------------------------------------------------------
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const { return layers_[static_cast<size_t>(layer)].weight; }
    void SetLayerWeight(int layer, float weight);
    int CurrentState(int layer) const;
    int NextState(int layer) const { return layers_[static_cast<size_t>(layer)].next; }
    bool IsInTransition(int layer) const { return NextState(layer) >= 0; }
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    /// Empty info (hashes 0) outside a transition.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer) const;

    // ---- control -------------------------------------------------------------
    /// Switches `layer` to `state` now. With kContinue the state keeps playing
    /// when it is already the current one, and starts at 0 otherwise.
    void Play(int layer, int state, float normalizedTime = kContinue);
    /// Starts a transition of `durationSeconds` to `state`, the destination
    /// starting at `normalizedTimeOffset` (kContinue: 0, and nothing happens
    /// when `state` is already current and no transition runs).
    void CrossFade(int layer, int state, float durationSeconds, float normalizedTimeOffset);
    /// Advances by `deltaTime` seconds of animator time (already multiplied by
    /// the animator's speed), then blends the pose.
    void Update(float deltaTime);
    /// Back to the parameters' defaults and the default states (entered again
    /// on the next update); no callbacks.
    void Reset();

    // ---- pose ----------------------------------------------------------------
    /// Values each binding takes where no state animates it; indexed like
    /// controller().bindings(). Parameter bindings default to the parameter's
    /// default.
    void SetBindingDefaults(std::vector<float> defaults);
    /// The blended value of every binding after the last Update.
    const std::vector<float>& pose() const { return pose_; }
    /// Root motion of the base layer during the last Update: the change of
    /// the root's ("" path) local position and rotation curves.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }

private:
    struct Param {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int current = -1;
        double time = 0.0;  // normalized
        bool fresh = true;  // events at the start time still to fire
        int next = -1;
        double nextTime = 0.0;
        bool nextFresh = true;
        float transitionDuration = 0.0f;
        float transitionElapsed = 0.0f;
        bool transitionFromAny = false;
        float weight = 1.0f;
        bool started = false;
    };
    struct Weighted {
        const AnimationClip* clip;
        float weight;
        float timeScale;
    };
    /// A state's clips with their weights: a blend tree mixes at most two.
    struct MotionList {
        Weighted items[2];
        size_t count = 0;
        void clear() { count = 0; }
        void push_back(const Weighted& w) {
            if (count < 2) items[count++] = w;
        }
        bool empty() const { return count == 0; }
        const Weighted* begin() const { return items; }
        const Weighted* end() const { return items + count; }
    };

    const AnimatorState& State(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    float StateSpeed(const AnimatorState& state) const;
    float StateLength(const AnimatorState& state) const;  // one pass at speed 1, seconds
    bool StateLoops(const AnimatorState& state) const;
    void Motions(const AnimatorState& state, MotionList& out) const;

    void Enter(int layer, int state);
    void Exit(int layer, int state, const AnimatorStateInfo& info);
    void Advance(int layer, int state, double& time, bool& fresh, float dt);
    void FireEvents(const AnimatorState& state, double from, double to, bool inclusive);
    const AnimatorStateTransition* FindTransition(int layer, double prev, double now,
                                                  bool inclusive, bool& fromAny) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void StartTransition(int layer, const AnimatorStateTransition& t, bool fromAny);
    void CompleteTransition(int layer);
    void EvaluatePose();
    void AccumulateRootMotion(const AnimatorState& state, double from, double to);

    std::shared_ptr<const AnimatorController> controller_;
    IAnimatorListener* listener_ = nullptr;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    std::vector<float> defaults_;
    std::vector<float> pose_;
    // EvaluatePose's per-binding sums, kept between calls.
    std::vector<float> accumulated_, coverage_;
    std::vector<uint8_t> covered_;
    std::vector<int> bindingParam_;     // float parameter a binding drives, or -1
    std::vector<uint8_t> curveDriven_;  // per parameter, refreshed by EvaluatePose
    std::vector<AnimationEvent> pendingEvents_;
    // Bumped by every state switch, so code after a callback sees whether the
    // callback switched states itself.
    uint64_t changes_ = 0;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::identity();
};

}  // namespace engine
