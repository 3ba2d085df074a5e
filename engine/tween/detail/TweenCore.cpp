/*
 * Turns elapsed time into a repetition and a position within it, and reports each move through
 * callbacks. Tick, Goto, Complete, Restart and NestedGoto each work out a target in their own way,
 * then hand it to GotoState, which stores it, has the subclass show it through Apply and only then
 * fires callbacks. Start values are read first, through EnsureStartup. A false result from
 * EnsureStartup, Fire or GotoState means the tween was killed or moved meanwhile, so the caller
 * must return without touching its state again.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/log/Debug.h"

namespace engine::detail {

namespace {

// Keeps exceptions from user code out of the stepping code: they are logged and the caller carries
// on as if the call had returned.
template <class Fn>
void CallLogged(const Fn& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception in a tween callback");
    }
}

}  // namespace

// ---- options -----------------------------------------------------------------

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    easeParamSet_ = false;
    customEase_ = nullptr;
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    easeParam_ = overshootOrAmplitude;
    easePeriod_ = period;
    easeParamSet_ = true;
    customEase_ = nullptr;
}

void TweenCore::SetEase(EaseFunction curve) {
    if (!curve) {
        Debug::LogError("Tween SetEase needs a curve");
        return;
    }
    // EaseValue prefers this curve over ease_ until one of the other overloads clears it.
    customEase_ = std::move(curve);
}

void TweenCore::SetDelay(float seconds) {
    if (RefuseIfNested("SetDelay")) return;
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0f)) {
        Debug::LogError("Tween delay must be zero or positive, got " + std::to_string(seconds));
        return;
    }
    // A started tween has already waited; a new delay only counts after Restart.
    delay_ = seconds;
    if (!everUpdated_) delayDone_ = seconds <= 0.0f;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (RefuseIfNested("SetLoops")) return;
    // Keeps loops_ at -1 or at least 1: 0 becomes 1 and -5 becomes -1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    updateType_ = type;
    ignoreTimeScale_ = ignoreTimeScale;
}

void TweenCore::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Debug::LogError("Tween time scale must be zero or positive, got " + std::to_string(scale));
        return;
    }
    timeScale_ = scale;
}

void TweenCore::From(bool) {
    Debug::LogError("From is only available on value tweens");
}

TweenCore::CallbackPtr TweenCore::Wrap(TweenCallback cb) {
    if (!cb) return nullptr;
    return std::make_shared<const TweenCallback>(std::move(cb));
}

bool TweenCore::RefuseIfNested(const char* what) const {
    if (!parent_) return false;
    Debug::LogError(std::string("Tween ") + what +
                    " ignored: the tween is nested in a sequence, which controls it");
    return true;
}

// ---- control -------------------------------------------------------------------

void TweenCore::Kill(bool complete) {
    if (!active_ || RefuseIfNested("Kill")) return;
    if (complete) {
        Complete();
        // With auto-kill on, Complete has normally killed the tween already. An endless tween, or
        // one that was complete before, comes back still active and is killed below.
        if (!active_) return;
    }
    KillInternal();
}

void TweenCore::KillInternal() {
    if (!active_) return;
    // Cleared before any callback runs, so a Kill from inside OnKill returns at once and OnKill
    // fires only once. The new generation stops a step that is still under way further up the
    // stack.
    active_ = false;
    playing_ = false;
    ++gen_;
    DeactivateChildren();
    Fire(onKill_);
}

void TweenCore::Abandon() {
    active_ = false;
    playing_ = false;
    ++gen_;
    DeactivateChildren();
}

void TweenCore::Release() {
    onStart_.reset();
    onUpdate_.reset();
    onStepComplete_.reset();
    onComplete_.reset();
    onKill_.reset();
    link_ = nullptr;
    customEase_ = nullptr;
}

void TweenCore::Complete() {
    if (!active_ || RefuseIfNested("Complete") || complete_) return;
    // An endless tween has no end to jump to.
    if (loops_ < 0) return;
    everUpdated_ = true;
    // Whatever is left of the delay is skipped, so a later tick does not wait for it.
    delayDone_ = true;
    elapsedDelay_ = delay_;
    if (!EnsureStartup()) return;
    if (GotoState(duration_, loops_, GotoMode::Goto) && autoKill_) KillInternal();
}

void TweenCore::Pause() {
    if (!active_ || RefuseIfNested("Pause")) return;
    playing_ = false;
}

void TweenCore::Play() {
    if (!active_ || RefuseIfNested("Play") || complete_) return;
    playing_ = true;
}

// Keeps the start values already read and the started_ flag, so a tween that has run before
// replays from the same values without a second OnStart.
void TweenCore::Restart(bool includeDelay, bool andPlay) {
    if (!active_ || RefuseIfNested(andPlay ? "Restart" : "Rewind")) return;
    ++gen_;
    // A tween that has not started up has shown nothing, so there is nothing to rewind and its
    // start values stay unread.
    if (startupDone_ && !GotoState(0.0, 0, GotoMode::Goto)) return;
    position_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    delayDone_ = !includeDelay || delay_ <= 0.0;
    elapsedDelay_ = delayDone_ ? delay_ : 0.0;
    playing_ = andPlay;
}

void TweenCore::Goto(float time, bool andPlay) {
    if (!active_ || RefuseIfNested("Goto")) return;
    everUpdated_ = true;
    ++gen_;
    delayDone_ = true;
    elapsedDelay_ = delay_;
    if (!EnsureStartup()) return;
    const double to = std::max(0.0, static_cast<double>(time));
    int toLoops = completedLoops_;
    double toPos = 0.0;
    if (duration_ <= 0.0) {
        if (loops_ >= 0) toLoops = loops_;
    } else {
        // With a duration of 2 and 3 loops, time 5 gives repetition 2 at position 1, while time 9
        // gives 4 whole repetitions, capped to 3, which completes the tween. For an endless tween
        // the cap keeps the cast to int in range.
        const double whole = std::floor((to + kTimeEpsilon) / duration_);
        const double cap = loops_ >= 0 ? loops_ : std::numeric_limits<int>::max() - 1;
        toLoops = static_cast<int>(std::min(whole, cap));
        toPos = std::max(0.0, to - toLoops * duration_);
    }
    if (!GotoState(toPos, toLoops, GotoMode::Goto)) return;
    if (complete_) {
        if (autoKill_) KillInternal();
        return;
    }
    playing_ = andPlay;
}

// ---- state -----------------------------------------------------------------------

float TweenCore::Elapsed(bool includeLoops) const {
    if (!active_) return 0.0f;
    if (!includeLoops) return static_cast<float>(position_);
    // A complete tween rests at position_ == duration_ with every loop counted, so one loop is
    // taken off: duration 2 with 3 loops gives 2 + 2 * 2 = 6, not 8.
    return static_cast<float>(position_ + duration_ * (complete_ ? loops_ - 1 : completedLoops_));
}

float TweenCore::Duration(bool includeLoops) const {
    if (!active_) return 0.0f;
    if (!includeLoops) return static_cast<float>(duration_);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops_);
}

// ---- stepping --------------------------------------------------------------------

void TweenCore::Tick(double dt) {
    if (!active_ || !playing_ || complete_ || parent_) return;
    everUpdated_ = true;
    if (!delayDone_) {
        // With a delay of 0.5 and 0.48 already waited, a step of 0.05 ends the delay and leaves
        // 0.03 to play.
        elapsedDelay_ += dt;
        if (elapsedDelay_ + kTimeEpsilon < delay_) return;
        // The part of the step past the delay already counts.
        dt = std::max(0.0, elapsedDelay_ - delay_);
        elapsedDelay_ = delay_;
        delayDone_ = true;
    }
    if (!EnsureStartup()) return;
    // OnStart waits for the first tick past the delay and runs after the start values are read. A
    // jump does not set this flag, so OnStart can still fire on a later tick.
    if (!started_) {
        started_ = true;
        if (!Fire(onStart_)) return;
    }
    double toPos = position_;
    int toLoops = completedLoops_;
    if (duration_ <= 0.0) {
        // A zero-length tween ends every repetition at once (one per step when endless).
        toLoops = loops_ < 0 ? completedLoops_ + 1 : loops_;
    } else {
        toPos += dt;
        // One long step may finish several repetitions: duration 1, position 0.9 and a step of 1.3
        // give 2.2, which becomes two more loops and position 0.2. The slack can leave a tiny
        // negative remainder, hence the max below.
        while (toPos + kTimeEpsilon >= duration_ && (loops_ < 0 || toLoops < loops_)) {
            toPos -= duration_;
            ++toLoops;
        }
        toPos = std::max(0.0, toPos);
    }
    // After a false result the tween may have been restarted by a callback, so it must not be
    // killed here.
    if (GotoState(toPos, toLoops, GotoMode::Update) && complete_ && autoKill_) KillInternal();
}

bool TweenCore::LinkAlive() const {
    if (!link_) return true;
    bool alive = true;
    // A link that throws is logged and counts as alive: the error is the link's.
    CallLogged([&] { alive = link_(); });
    return alive;
}

bool TweenCore::EnsureStartup() {
    if (startupDone_) return active_;
    // Set before the call, so Startup is not run again if it throws or re-enters.
    startupDone_ = true;
    const uint64_t gen = gen_;
    CallLogged([&] { Startup(); });
    return gen == gen_ && active_;
}

bool TweenCore::GotoState(double toPos, int toLoops, GotoMode mode) {
    const double prevPos = position_;
    const int prevLoops = completedLoops_;
    const bool wasComplete = complete_;
    if (loops_ >= 0 && toLoops >= loops_) {
        completedLoops_ = loops_;
        // The finished state is the end of the last repetition, not the start of another one.
        position_ = duration_;
        complete_ = true;
        playing_ = false;
    } else {
        completedLoops_ = std::max(0, toLoops);
        position_ = std::clamp(toPos, 0.0, duration_);
        complete_ = false;
    }
    int steps = 0;
    // Going from 1 to 3 completed loops fires OnStepComplete twice in a runner step, but a jump
    // that reaches the end fires it once.
    if (mode == GotoMode::Update)
        steps = std::max(0, completedLoops_ - prevLoops);
    else if (complete_ && !wasComplete)
        steps = 1;

    // Taken after the new state is stored, so callbacks see where the tween has arrived. The bump
    // also ends any outer step of this tween that is waiting on a callback.
    const uint64_t gen = ++gen_;
    CallLogged([&] { Apply(prevPos, prevLoops, wasComplete, mode); });
    if (gen != gen_ || !active_) return false;
    if (mode == GotoMode::Update && !Fire(onUpdate_)) return false;
    for (int i = 0; i < steps; ++i)
        if (!Fire(onStepComplete_)) return false;
    if (complete_ && !wasComplete && !Fire(onComplete_)) return false;
    return true;
}

void TweenCore::NestedGoto(double local, GotoMode mode) {
    if (!active_) return;
    int toLoops = 0;
    double toPos = 0.0;
    // `local` counts from the child's own start, so a negative value lies before it and rewinds
    // the child to its first position.
    if (local < 0.0) {
        if (!startupDone_) return;  // never reached: nothing to rewind
    } else if (duration_ <= 0.0) {
        toLoops = loops_;
    } else {
        const double whole = std::floor((local + kTimeEpsilon) / duration_);
        // Time past the end is held at the last loop: duration 1 with 2 loops at local 5 gives 2,
        // which is complete.
        toLoops = static_cast<int>(std::min(whole, static_cast<double>(loops_)));
        toPos = std::max(0.0, local - toLoops * duration_);
    }
    const bool toComplete = toLoops >= loops_;
    if (startupDone_ && (mode != GotoMode::Update || started_ || local < 0.0)) {
        // A child already in the wanted state is left alone, so its value is not written again and
        // its callbacks do not repeat. An update that has yet to fire OnStart skips this test.
        const bool same =
            toComplete ? complete_ : !complete_ && toLoops == completedLoops_ && toPos == position_;
        if (same) return;
    }
    everUpdated_ = true;
    if (!EnsureStartup()) return;
    if (mode == GotoMode::Update && !started_ && local >= 0.0) {
        started_ = true;
        if (!Fire(onStart_)) return;
    }
    GotoState(toPos, toLoops, mode);
}

bool TweenCore::Fire(const CallbackPtr& slot) {
    if (!slot) return active_;
    // A copy keeps the function alive if the callback replaces or clears its slot.
    const CallbackPtr cb = slot;
    // Compared after the call, because the callback may have moved the tween and left it active.
    const uint64_t gen = gen_;
    CallLogged(*cb);
    return gen == gen_ && active_;
}

float TweenCore::EaseValue(float t) const {
    if (customEase_) {
        // Preset to t, so a curve that throws falls back to linear progress.
        float v = t;
        CallLogged([&] { v = customEase_(t); });
        return v;
    }
    if (easeParamSet_) return EvaluateEase(ease_, t, easeParam_, easePeriod_);
    return EvaluateEase(ease_, t);
}

}  // namespace engine::detail
