/*
 * Makes tweens and registers them with the current engine's TweenRunner. A value factory checks
 * its arguments, moves the getter and setter into a binding that describes the motion, wraps that
 * in a ValueTweenCore and gives it to Launch, which returns the handle. Delayed calls and
 * sequences take the same route with a SequenceCore. The bulk controls and queries look the runner
 * up on each call and report 0 or false when there is none.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/detail/OffsetPath.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/ShapeBindings.h"

namespace engine {

namespace {

/// The current engine's runner, or null when no engine is running. While the
/// engine shuts down (OnDestroy callbacks may kill tweens) the runner is only
/// looked up, never made, and may already be gone.
TweenRunner* CurrentRunner() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (engine->shuttingDown()) return engine->FindService<TweenRunner>();
    return &engine->Service<TweenRunner>();
}

}  // namespace

// ---- making tweens -------------------------------------------------------------

Tween Tween::Launch(std::shared_ptr<detail::TweenCore> core) {
    // A null core gives an empty handle without a log entry.
    if (!core) return {};
    TweenRunner* runner = CurrentRunner();
    if (!runner) {
        // A tween made during shutdown would never run; that is no error.
        Engine* engine = Engine::Current();
        if (!engine || !engine->shuttingDown()) Debug::LogError("Tweens need a running engine");
        return {};
    }
    // The core is passed on unmoved because the handle below needs it too: runner and handle refer
    // to the same tween.
    runner->Add(core);
    return Tween(std::move(core));
}

bool Tween::CheckDuration(float duration, const char* what) {
    // Asks for the allowed range rather than the forbidden one, because any comparison with NaN is
    // false and so NaN fails here. Zero passes.
    if (duration >= 0.0f) return true;
    Debug::LogError(std::string("Tween ") + what + " needs a duration of zero or more, got " +
                    std::to_string(duration));
    return false;
}

bool Tween::CheckAccessors(bool present, const char* what) {
    if (present) return true;
    Debug::LogError(std::string("Tween ") + what + " needs a getter and a setter");
    return false;
}

Tween Tween::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    // Negated for the same reason as in CheckDuration: `delay < 0` would let NaN through.
    if (!(delay >= 0.0f)) {
        Debug::LogError("DelayedCall needs a delay of zero or more, got " + std::to_string(delay));
        return {};
    }
    // An empty timeline as long as the delay: loops repeat the wait, not a delay.
    auto core = std::make_shared<detail::SequenceCore>(delay);
    // Options go straight onto the core before Launch, so the runner receives it fully set up.
    core->SetIgnoreTimeScale(ignoreTimeScale);
    core->OnStepComplete(std::move(callback));
    return Launch(std::move(core));
}

Tween Tween::ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                     const Vector3& endEuler, float duration, RotateMode mode) {
    // The checks must come before the moves below, which leave getter and setter unspecified. They
    // stop at the first failure, so a call with a bad duration and a missing setter logs only the
    // duration.
    if (!CheckDuration(duration, "ToEuler") || !CheckAccessors(getter && setter, "ToEuler"))
        return {};
    // The binding now owns the accessors, so whatever they capture by reference must outlive the
    // tween; SetLink or a kill can end the tween earlier.
    auto binding = std::make_unique<detail::EulerBinding>(std::move(getter), std::move(setter),
                                                          endEuler, mode);
    return Launch(std::make_shared<detail::ValueTweenCore>(std::move(binding), duration));
}

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!CheckDuration(duration, "Punch") || !CheckAccessors(getter && setter, "Punch")) return {};
    // The offset path is built now, not when the tween starts, and takes the same duration as the
    // core below. Keep the two equal so that path and playback agree.
    auto binding = std::make_unique<detail::PathBinding>(
        std::move(getter), std::move(setter),
        detail::OffsetPath::Punch(punch, duration, vibrato, elasticity));
    return Launch(std::make_shared<detail::ValueTweenCore>(std::move(binding), duration));
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   float duration, const Vector3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    if (!CheckDuration(duration, "Shake") || !CheckAccessors(getter && setter, "Shake")) return {};
    // The path gets the shared generator only after the checks, so a rejected call does not
    // disturb the random sequence. Launch comes later: a shake made with no runner has already
    // been given the generator.
    auto binding = std::make_unique<detail::PathBinding>(
        std::move(getter), std::move(setter),
        detail::OffsetPath::Shake(strength, duration, vibrato, randomness, fadeOut,
                                  Random::Shared()));
    return Launch(std::make_shared<detail::ValueTweenCore>(std::move(binding), duration));
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // The Vector3 argument selects the per-axis overload, so this does not call itself. A strength
    // of 0.5 becomes (0.5, 0.5, 0.5), and the checks are left to that overload.
    return Shake(std::move(getter), std::move(setter), duration,
                 Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween Tween::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  const Vector3& end, float jumpPower, int numJumps, float duration) {
    if (!CheckDuration(duration, "Jump") || !CheckAccessors(getter && setter, "Jump")) return {};
    auto binding = std::make_unique<detail::JumpBinding>(std::move(getter), std::move(setter), end,
                                                         jumpPower, numJumps);
    return Launch(std::make_shared<detail::ValueTweenCore>(std::move(binding), duration));
}

// The return type is qualified because inside Tween the plain name Sequence means this function.
engine::Sequence Tween::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Launch gets a copy of the pointer and its Tween result is only tested. The typed pointer is
    // kept because the Sequence constructor needs a SequenceCore, not the base that a Tween holds.
    if (!Launch(core)) return {};
    return engine::Sequence(std::move(core));
}

// ---- all tweens ------------------------------------------------------------------

int Tween::KillAll(bool complete) {
    // The runner is looked up afresh here and in the functions below, never cached, since it can
    // be gone once the engine shuts down.
    TweenRunner* r = CurrentRunner();
    return r ? r->KillAll(complete) : 0;
}
int Tween::KillById(const TweenId& id, bool complete) {
    TweenRunner* r = CurrentRunner();
    return r ? r->KillById(id, complete) : 0;
}
int Tween::KillByTarget(const void* target, bool complete) {
    TweenRunner* r = CurrentRunner();
    return r ? r->KillByTarget(target, complete) : 0;
}
int Tween::CompleteAll() {
    TweenRunner* r = CurrentRunner();
    return r ? r->CompleteAll() : 0;
}
int Tween::CompleteById(const TweenId& id) {
    TweenRunner* r = CurrentRunner();
    return r ? r->CompleteById(id) : 0;
}
int Tween::PauseAll() {
    TweenRunner* r = CurrentRunner();
    return r ? r->PauseAll() : 0;
}
int Tween::PlayAll() {
    TweenRunner* r = CurrentRunner();
    return r ? r->PlayAll() : 0;
}
int Tween::PauseById(const TweenId& id) {
    TweenRunner* r = CurrentRunner();
    return r ? r->PauseById(id) : 0;
}
int Tween::PlayById(const TweenId& id) {
    TweenRunner* r = CurrentRunner();
    return r ? r->PlayById(id) : 0;
}
bool Tween::IsTweening(const TweenId& id) {
    TweenRunner* r = CurrentRunner();
    // The null test comes first, so without a runner the answer is false and nothing is
    // dereferenced.
    return r && r->IsTweening(id);
}
int Tween::TotalActiveTweens() {
    TweenRunner* r = CurrentRunner();
    return r ? r->ActiveCount() : 0;
}
int Tween::TotalPlayingTweens() {
    TweenRunner* r = CurrentRunner();
    return r ? r->PlayingCount() : 0;
}

}  // namespace engine
