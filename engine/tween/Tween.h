#pragma once
// Tween: the handle game code keeps for a running tween, and the facade that
// makes tweens on the current engine's TweenRunner:
//
//   Tween::DelayedCall(1.5f, [this] { EndBattle(); });          // unscaled time
//   Tween::To([&] { return speed; }, [&](float v) { speed = v; }, 1.0f, 0.5f)
//       .SetEase(Ease::Linear).OnComplete([&] { ... });
//   Sequence s = Tween::Sequence();                             // Sequence.h
//
// Defaults: value tweens ease OutQuad and run on scaled time; delayed calls
// ignore the time scale. Object shortcuts (DOMove, DOScale...) are free
// functions in namespace Tweens, thin helpers over these factories.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValueTraits.h"
#include "engine/tween/detail/ValueTweenCore.h"

namespace engine {

class Sequence;
class TweenRunner;

namespace detail {
/// The value type a getter yields.
template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;
}  // namespace detail

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    /// Value tweens: start from the given end value (or current + end when
    /// relative) and go to the current value. The target jumps to the start at
    /// once. Call before the tween starts.
    Tween& From(bool relative = false) {
        return Do([&](auto& c) { c.From(relative); });
    }

    // ---- factories -------------------------------------------------------------
    /// Calls `callback` after `delay` seconds (0: at the next tween step, never
    /// inside this call). The callback is the call's OnStepComplete: with
    /// SetLoops it runs after every repetition, then OnComplete once; setting
    /// OnStepComplete replaces it. Ignores the time scale unless told otherwise.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    /// Tweens the value behind getter/setter to `end` over `duration` seconds.
    /// The value type is the getter's (float, int, Vector2/3/4, Color,
    /// Quaternion, or any type with TweenValueTraits); the start is read when
    /// the tween starts (after its delay).
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, detail::TweenValueOf<Getter> end, float duration);

    /// Rotates a quaternion property to Euler angles (degrees) with a rotate mode.
    static Tween ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                         const Vector3& endEuler, float duration,
                         RotateMode mode = RotateMode::Fast);
    /// Punches a vector property by `punch` and springs back to where it began:
    /// `vibrato` oscillations per second, `elasticity` (0..1) how far each swing
    /// goes back past the start.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
    /// Shakes a vector property within `strength` per axis and ends where it
    /// began: `vibrato` jolts per second, `randomness` (0..180 degrees) how much
    /// each jolt's direction varies, `fadeOut` shrinking them towards the end.
    /// Directions come from the engine's seeded Random when the tween is made.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       float duration, float strength = 1.0f, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
    /// Moves a position to `end` while hopping `numJumps` times `jumpPower` high.
    static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      const Vector3& end, float jumpPower, int numJumps, float duration);

    /// A new, empty sequence (include Sequence.h).
    static engine::Sequence Sequence();

    // ---- all running tweens of the current engine ----------------------------
    // Each returns how many tweens it touched (0 with no engine running).
    static int KillAll(bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int KillByTarget(const void* target, bool complete = false);
    static int CompleteAll();
    static int CompleteById(const TweenId& id);
    static int PauseAll();
    static int PlayAll();
    static int PauseById(const TweenId& id);
    static int PlayById(const TweenId& id);
    static bool IsTweening(const TweenId& id);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    /// Registers a tween made by a factory or an engine shortcut with the
    /// current engine's runner; an empty handle (and an error) without engine.
    static Tween Launch(std::shared_ptr<detail::TweenCore> core);
    /// Log and return false for a negative or NaN duration, or a missing
    /// getter or setter.
    static bool CheckDuration(float duration, const char* what);
    static bool CheckAccessors(bool present, const char* what);
};

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, detail::TweenValueOf<Getter> end, float duration) {
    using T = detail::TweenValueOf<Getter>;
    static_assert(TweenValueTraits<T>::kSupported, "Tween::To: no TweenValueTraits for this type");
    static_assert(std::is_invocable_v<Setter&, T>, "Tween::To: the setter must take the value");
    if (!CheckDuration(duration, "To")) return {};
    std::function<T()> get(std::move(getter));
    std::function<void(T)> set(std::move(setter));
    if (!CheckAccessors(get && set, "To")) return {};
    auto binding = std::make_unique<detail::LerpBinding<T>>(std::move(get), std::move(set), end);
    return Launch(std::make_shared<detail::ValueTweenCore>(std::move(binding), duration));
}

}  // namespace engine
