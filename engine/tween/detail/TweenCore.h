#pragma once
// The runner-owned state of one tween, behind the Tween and Sequence handles.
// It owns the timeline arithmetic every kind shares (delay, loops, callbacks,
// kill and completion); subclasses say what a position means: a value tween
// writes a value, a sequence moves its children.
//
// Re-entrancy: any callback may kill, complete, restart or move its own tween.
// Every positional change bumps `gen_`; code that fired a callback checks the
// generation afterwards and stops, so no callback of a superseded step runs.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

class SequenceCore;

/// Which callbacks a move fires. Update is the runner's step: OnUpdate, every
/// completed repetition's OnStepComplete, a sequence's internal callbacks.
/// Goto is a jump (Complete, Goto, Restart, rewinds): reaching the end fires
/// the ending repetition's OnStepComplete once and OnComplete; nothing else.
enum class GotoMode { Update, Goto };

/// Slack for float clocks: 50 frames of 0.02f sum to slightly under 1 s.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenCore {
public:
    using CallbackPtr = std::shared_ptr<const TweenCallback>;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- options -------------------------------------------------------------
    void SetEase(Ease ease);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetEase(EaseFunction curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetUpdate(UpdateType type, bool ignoreTimeScale);
    void SetIgnoreTimeScale(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; }
    void SetTimeScale(float scale);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetId(TweenId id) { id_ = std::move(id); }
    void SetTarget(const void* target) { target_ = target; }
    void SetLink(std::function<bool()> alive) { link_ = std::move(alive); }
    void OnStart(TweenCallback cb) { onStart_ = Wrap(std::move(cb)); }
    void OnUpdate(TweenCallback cb) { onUpdate_ = Wrap(std::move(cb)); }
    void OnStepComplete(TweenCallback cb) { onStepComplete_ = Wrap(std::move(cb)); }
    void OnComplete(TweenCallback cb) { onComplete_ = Wrap(std::move(cb)); }
    void OnKill(TweenCallback cb) { onKill_ = Wrap(std::move(cb)); }
    /// Value tweens only: start from `end` and go to the current value.
    virtual void From(bool relative);

    // ---- control ---------------------------------------------------------------
    void Kill(bool complete);
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay, bool andPlay = true);
    void Goto(float time, bool andPlay);

    // ---- state -----------------------------------------------------------------
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return active_ && complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    float Elapsed(bool includeLoops) const;
    float Duration(bool includeLoops) const;
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    float timeScale() const { return timeScale_; }
    const TweenId& id() const { return id_; }
    const void* target() const { return target_; }
    UpdateType updateType() const { return updateType_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

    // ---- runner interface ------------------------------------------------------
    /// One runner step of `dt` seconds (already scaled, this tween's own time
    /// scale included).
    void Tick(double dt);
    /// False when the linked owner is gone.
    bool LinkAlive() const;
    /// Kills without completing (runner sweeps, links, KillAll).
    void KillInternal();
    /// Silent end at engine shutdown: no callbacks.
    void Abandon();
    /// Drops callbacks and bindings once the tween is dead and no callback of it
    /// runs, breaking cycles through handles captured in lambdas.
    virtual void Release();

protected:
    explicit TweenCore(double duration, Ease defaultEase)
        : duration_(duration), ease_(defaultEase) {}

    /// Reads start values; runs once, when the tween first starts or jumps.
    virtual void Startup() {}
    /// Shows the state just reached; `prev*` is where the tween was before.
    virtual void Apply(double prevPos, int prevLoops, bool wasComplete, GotoMode mode) = 0;
    /// A killed sequence deactivates its children.
    virtual void DeactivateChildren() {}

    /// Eased progress of normalised time t through this tween's ease.
    float EaseValue(float t) const;
    /// Index of the repetition being shown (the last one when complete).
    int ShownLoop() const { return complete_ && loops_ > 0 ? loops_ - 1 : completedLoops_; }
    bool EnsureStartup();
    /// Moves to the given state and fires what the mode asks for. Returns false
    /// when a callback killed or moved the tween meanwhile.
    bool GotoState(double toPos, int toLoops, GotoMode mode);
    /// Calls a callback, logging what it throws. Returns false when the call
    /// killed or moved this tween.
    bool Fire(const CallbackPtr& slot);
    static CallbackPtr Wrap(TweenCallback cb);
    /// Control calls on a nested tween are refused with an error.
    bool RefuseIfNested(const char* what) const;

    // The sequence moves its children directly.
    friend class SequenceCore;
    void NestedGoto(double local, GotoMode mode);
    double FullDuration() const { return duration_ * (loops_ < 0 ? 1 : loops_); }

    // Timeline: position_ in [0, duration_] within repetition completedLoops_.
    double duration_;
    double delay_ = 0.0;
    double elapsedDelay_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;

    Ease ease_;
    float easeParam_ = 0.0f;  // Back overshoot / Elastic amplitude, when easeParamSet_
    float easePeriod_ = 0.0f;
    bool easeParamSet_ = false;
    EaseFunction customEase_;

    UpdateType updateType_ = UpdateType::Normal;
    bool ignoreTimeScale_ = false;
    float timeScale_ = 1.0f;
    bool relative_ = false;
    bool autoKill_ = true;
    TweenId id_;
    const void* target_ = nullptr;
    std::function<bool()> link_;

    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool delayDone_ = true;
    bool startupDone_ = false;
    bool started_ = false;      // OnStart fired
    bool everUpdated_ = false;  // the runner or a jump touched it: no longer nestable
    uint64_t gen_ = 0;
    SequenceCore* parent_ = nullptr;

    CallbackPtr onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine::detail
