#pragma once
// A timeline of nested tweens and callbacks. The sequence owns its children:
// they leave the runner, and the sequence moves each one to its own local
// time, in timeline order, whenever the sequence moves; their eases and
// callbacks still apply. A delayed call is an empty sequence whose length is
// the delay.
//
// Layout happens as items are added (a child's delay becomes part of its start
// time) and is frozen once the sequence starts or is nested itself.

#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(double duration = 0.0) : TweenCore(duration, Ease::Linear) {}

    /// Each returns false (with an error logged) when refused.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(TweenCallback cb);
    bool InsertCallback(double time, TweenCallback cb);

    void Release() override;

protected:
    void Apply(double prevPos, int prevLoops, bool wasComplete, GotoMode mode) override;
    void DeactivateChildren() override;

private:
    /// A nested tween or an inserted callback, at its start on the timeline.
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;
        CallbackPtr callback;
    };

    bool CanModify(const char* what) const;
    bool CanNest(const std::shared_ptr<TweenCore>& tween, const char* what) const;
    void Nest(const std::shared_ptr<TweenCore>& tween, double at);
    void Shift(double by);
    /// Timeline position shown at `pos` of repetition `loop` (yoyo and ease applied).
    double Timeline(int loop, double pos) const;
    /// Moves the children from timeline position `from` to `to`; returns false
    /// when a callback killed or moved the sequence.
    bool Walk(double from, double to, bool includeStart, GotoMode mode);
    void RewindChildren();

    std::vector<Item> items_;      // kept sorted by start, stable for equal starts
    double lastInsertTime_ = 0.0;  // where the last tween was added: Join's anchor
    int enteredLoop_ = -1;         // the last repetition whose start has been walked
};

}  // namespace engine::detail
