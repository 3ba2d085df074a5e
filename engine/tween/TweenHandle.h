#pragma once
// The options, controls and state queries shared by the Tween and Sequence
// handles. A handle shares a runner-owned tween; copies refer to the same one.
// Once the tween is dead (killed, or finished with auto-kill) every call is a
// harmless no-op and the queries read as inactive, so game code can keep stale
// handles around. Setters return the handle for chaining.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}

    // ---- options -------------------------------------------------------------
    /// The default is OutQuad for value tweens, Linear for sequences and delayed calls.
    Self& SetEase(Ease ease) {
        return Do([&](auto& c) { c.SetEase(ease); });
    }
    /// Back's overshoot or Elastic's amplitude.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return Do([&](auto& c) { c.SetEase(ease, overshootOrAmplitude, 0.0f); });
    }
    /// Elastic's amplitude and period (a fraction of the tween; 0 = default).
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Do([&](auto& c) { c.SetEase(ease, amplitude, period); });
    }
    /// A custom curve from normalised time to progress, e.g. an animation curve.
    Self& SetEase(EaseFunction curve) {
        return Do([&](auto& c) { c.SetEase(std::move(curve)); });
    }
    /// Seconds before the first start; it does not repeat with the loops.
    Self& SetDelay(float seconds) {
        return Do([&](auto& c) { c.SetDelay(seconds); });
    }
    /// Repetitions in all (1 = play once, -1 = endless).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](auto& c) { c.SetLoops(loops, type); });
    }
    /// The end value is an offset from the start value read when the tween starts.
    Self& SetRelative(bool relative = true) {
        return Do([&](auto& c) { c.SetRelative(relative); });
    }
    /// True runs on unscaled time (slow motion does not slow it); keeps the update type.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Do([&](auto& c) { c.SetIgnoreTimeScale(ignoreTimeScale); });
    }
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        return Do([&](auto& c) { c.SetUpdate(type, ignoreTimeScale); });
    }
    /// This tween's own speed factor, on top of the global time scale; may be
    /// changed at any time, e.g. from its own OnUpdate (applies from the next step).
    Self& SetTimeScale(float scale) {
        return Do([&](auto& c) { c.SetTimeScale(scale); });
    }
    /// False keeps a finished tween alive (complete, paused) for Restart/Rewind/Goto
    /// until it is killed.
    Self& SetAutoKill(bool autoKill = true) {
        return Do([&](auto& c) { c.SetAutoKill(autoKill); });
    }
    Self& SetId(TweenId id) {
        return Do([&](auto& c) { c.SetId(std::move(id)); });
    }
    /// The object the tween animates, for KillByTarget; shortcuts set it themselves.
    Self& SetTarget(const void* target) {
        return Do([&](auto& c) { c.SetTarget(target); });
    }
    /// Links the tween to an owner: it is killed (not completed) at the first
    /// update of its kind after `alive` returns false. Ignored while nested.
    Self& SetLink(std::function<bool()> alive) {
        return Do([&](auto& c) { c.SetLink(std::move(alive)); });
    }
    /// Scene form: the tween dies with `owner` (a game object or component) once
    /// it is destroyed.
    Self& SetLink(const Object* owner) {
        if (!owner) {
            Debug::LogError("Tween SetLink needs an owner");
            return static_cast<Self&>(*this);
        }
        Ref<const Object> ref(owner);
        return SetLink([ref] { return ref.get() != nullptr; });
    }
    /// Plain-object form: the tween dies once `owner` has expired (an object
    /// that is not a scene object keeps a shared token and passes a weak one).
    Self& SetLink(std::weak_ptr<const void> owner) {
        return SetLink([owner = std::move(owner)] { return !owner.expired(); });
    }

    // ---- callbacks (each replaces the previous one of its kind) ---------------
    /// Once, when the tween first starts moving (after the delay).
    Self& OnStart(TweenCallback cb) {
        return Do([&](auto& c) { c.OnStart(std::move(cb)); });
    }
    /// After every step that moved the tween.
    Self& OnUpdate(TweenCallback cb) {
        return Do([&](auto& c) { c.OnUpdate(std::move(cb)); });
    }
    /// At the end of every repetition; a jump to the end (Complete) ends one.
    Self& OnStepComplete(TweenCallback cb) {
        return Do([&](auto& c) { c.OnStepComplete(std::move(cb)); });
    }
    /// Once, when the last repetition ends (never for endless loops).
    Self& OnComplete(TweenCallback cb) {
        return Do([&](auto& c) { c.OnComplete(std::move(cb)); });
    }
    /// Once, when the tween dies: killed, linked owner gone, or finished with auto-kill.
    Self& OnKill(TweenCallback cb) {
        return Do([&](auto& c) { c.OnKill(std::move(cb)); });
    }

    // ---- control ---------------------------------------------------------------
    /// With `complete`, first jumps to the end: end values applied, the ending
    /// repetition's OnStepComplete and OnComplete run once. Endless tweens just die.
    void Kill(bool complete = false) {
        Do([&](auto& c) { c.Kill(complete); });
    }
    /// Jumps to the end as Kill(true) does; the tween then dies unless auto-kill is off.
    void Complete() {
        Do([](auto& c) { c.Complete(); });
    }
    void Pause() {
        Do([](auto& c) { c.Pause(); });
    }
    /// Resumes a paused tween; a finished one stays finished (see Restart).
    void Play() {
        Do([](auto& c) { c.Play(); });
    }
    void TogglePause() {
        Do([](auto& c) { c.IsPlaying() ? c.Pause() : c.Play(); });
    }
    /// Back to the start values and playing again (OnStart does not repeat).
    void Restart(bool includeDelay = true) {
        Do([&](auto& c) { c.Restart(includeDelay, true); });
    }
    /// Back to the start values, paused.
    void Rewind(bool includeDelay = true) {
        Do([&](auto& c) { c.Restart(includeDelay, false); });
    }
    /// Jumps to `time` seconds (loops included, delay excluded) and plays or pauses.
    void Goto(float time, bool andPlay = false) {
        Do([&](auto& c) { c.Goto(time, andPlay); });
    }

    // ---- state -----------------------------------------------------------------
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    /// Seconds played, delay excluded.
    float Elapsed(bool includeLoops = true) const {
        return core_ ? core_->Elapsed(includeLoops) : 0.0f;
    }
    /// Seconds of one repetition, or of all of them (infinity when endless).
    float Duration(bool includeLoops = true) const {
        return core_ ? core_->Duration(includeLoops) : 0.0f;
    }
    float Delay() const { return IsActive() ? core_->Delay() : 0.0f; }
    int Loops() const { return IsActive() ? core_->Loops() : 0; }
    int CompletedLoops() const { return IsActive() ? core_->CompletedLoops() : 0; }
    float timeScale() const { return IsActive() ? core_->timeScale() : 1.0f; }

    /// True when the handle refers to a tween, live or dead (a non-null reference).
    explicit operator bool() const { return core_ != nullptr; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.core_ == b.core_;
    }
    friend bool operator==(const TweenHandle& a, std::nullptr_t) { return !a.core_; }

    /// The shared state; for the tween module and the engine's shortcuts.
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    template <class Fn>
    Self& Do(Fn&& fn) {
        if (core_ && core_->IsActive()) fn(*core_);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
