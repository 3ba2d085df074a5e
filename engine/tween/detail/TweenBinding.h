#pragma once
// What a value tween drives: the binding reads the start value when the tween
// starts and writes the value for each eased progress. LerpBinding covers
// every TweenValueTraits type; ShapeBindings.h holds the shaped ones (Euler
// rotations, punch and shake paths, jumps).

#include <functional>
#include <utility>

#include "engine/tween/TweenValueTraits.h"

namespace engine::detail {

class ITweenBinding {
public:
    virtual ~ITweenBinding() = default;
    /// Reads the start value; `relative` makes the given end an offset from it.
    virtual void Capture(bool relative) = 0;
    /// Swaps the direction: the given end becomes the start and the current
    /// value the end; writes the start at once. False when the kind has no
    /// direction to swap.
    virtual bool MakeFrom(bool relative) {
        (void)relative;
        return false;
    }
    /// Writes the value at `eased` progress (`raw` is the un-eased time, both
    /// for the repetition shown); `increments` repetitions of the change are
    /// added first (Incremental loops).
    virtual void Apply(float eased, float raw, int increments) = 0;
};

template <class T>
class LerpBinding final : public ITweenBinding {
public:
    using Traits = TweenValueTraits<T>;

    LerpBinding(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), given_(end) {}

    void Capture(bool relative) override {
        start_ = getter_();
        end_ = relative ? Traits::Add(start_, given_) : given_;
    }
    bool MakeFrom(bool relative) override {
        const T current = getter_();
        start_ = relative ? Traits::Add(current, given_) : given_;
        end_ = current;
        setter_(start_);
        return true;
    }
    void Apply(float eased, float, int increments) override {
        if (increments == 0) {
            setter_(Traits::Interpolate(start_, end_, eased));
            return;
        }
        const T change = Traits::Change(start_, end_);
        setter_(Traits::Interpolate(Traits::Advance(start_, change, increments),
                                    Traits::Advance(end_, change, increments), eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    T given_;
};

}  // namespace engine::detail
