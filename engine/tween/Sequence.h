#pragma once
// Sequence: a handle to a timeline of tweens and callbacks, made with
// Tween::Sequence(). Build it before it starts (it starts at the next tween
// step); the nested tweens then belong to it: they no longer run or can be
// controlled on their own, but keep their eases and callbacks. A nested
// tween's delay shifts its start on the timeline. Sequences ease Linear by
// default and take every option and control of a tween.

#include <cstddef>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    Sequence(std::nullptr_t) {}
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    /// Any sequence is a tween (to nest it, or to keep it in a Tween field).
    operator Tween() const { return Tween(core_); }

    /// At the end of the timeline so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the last tween added (Append, Join, Insert, Prepend).
    Sequence& Join(const Tween& tween);
    /// At `time` seconds; the timeline grows to fit.
    Sequence& Insert(float time, const Tween& tween);
    /// At the start, pushing everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    /// Runs when the timeline passes its place (each repetition; both ways in a yoyo).
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

private:
    detail::SequenceCore* Core() const;
};

}  // namespace engine
