/*
 * Keeps child tweens and callbacks on one timeline sorted by start time and moves them as the
 * sequence's own position changes. The building methods check the request, then place an item and
 * stretch duration_. When the sequence moves, Apply splits the move into repetitions, Timeline
 * maps each position to an eased time, and Walk visits the items in between. Callbacks may kill or
 * restart the sequence, so the walking code compares gen_ and active_ after calling out and stops
 * if they changed.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"

namespace engine::detail {

// ---- building ------------------------------------------------------------------

bool SequenceCore::CanModify(const char* what) const {
    // An inactive sequence refuses without a message; only building too late is logged.
    if (!active_) return false;
    // A parent reads FullDuration once, in Nest, so a nested sequence that grew afterwards would
    // overrun its place.
    if (everUpdated_ || startupDone_ || parent_) {
        Debug::LogError(std::string("Sequence ") + what +
                        " ignored: a sequence can only be built before it starts or is nested");
        return false;
    }
    return true;
}

bool SequenceCore::CanNest(const std::shared_ptr<TweenCore>& tween, const char* what) const {
    if (!CanModify(what)) return false;
    std::string problem;
    // The null test comes first because the later ones dereference `tween`.
    if (!tween || !tween->active_)
        problem = "the tween is not active";
    else if (tween.get() == this)
        problem = "a sequence cannot contain itself";
    else if (tween->parent_)
        problem = "the tween is already nested in a sequence";
    else if (tween->everUpdated_)
        problem = "the tween has already started";
    if (problem.empty()) return true;
    Debug::LogError(std::string("Sequence ") + what + " ignored: " + problem);
    return false;
}

void SequenceCore::Nest(const std::shared_ptr<TweenCore>& tween, double at) {
    if (tween->loops_ < 0) {
        Debug::LogError("An endless tween cannot be nested in a sequence; it runs once");
        tween->loops_ = 1;
    }
    // The child's delay becomes part of its place on the timeline.
    const double start = at + tween->delay_;
    // The time without the delay is kept, so a Join lines up with the slot and not with the
    // delayed start. Appended at 2 with a delay of 0.5, a tween starts at 2.5, yet one joined to
    // it starts at 2 plus its own delay.
    lastInsertTime_ = at;
    // The delay is already in `start`; left in place, the child would wait twice.
    tween->delay_ = 0.0;
    tween->elapsedDelay_ = 0.0;
    tween->delayDone_ = true;
    tween->parent_ = this;
    // upper_bound puts an item after those with the same start, so equal times run in the order
    // they were added. Walk relies on the sorting.
    auto pos = std::upper_bound(items_.begin(), items_.end(), start,
                                [](double s, const Item& item) { return s < item.start; });
    items_.insert(pos, Item{start, tween, nullptr});
    // An item inserted inside the timeline does not shorten it: with a duration of 3, a child from
    // 1 to 2 leaves 3.
    duration_ = std::max(duration_, start + tween->FullDuration());
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween, "Append")) return false;
    Nest(tween, duration_);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween, "Join")) return false;
    Nest(tween, lastInsertTime_);
    return true;
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween, "Insert")) return false;
    // Written as a negation so that NaN is refused too.
    if (!(time >= 0.0)) {
        Debug::LogError("Sequence Insert needs a time of zero or more");
        return false;
    }
    Nest(tween, time);
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!CanNest(tween, "Prepend")) return false;
    Shift(tween->delay_ + tween->FullDuration());
    // This sets lastInsertTime_ to 0, so a Join after Prepend runs alongside the prepended tween.
    Nest(tween, 0.0);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanModify("AppendInterval")) return false;
    if (!(seconds >= 0.0)) {
        Debug::LogError("Sequence interval must be zero or positive");
        return false;
    }
    // No item is stored, the end just moves. lastInsertTime_ stays, so a Join after the interval
    // still pairs with the last nested tween, while an Append starts after the gap.
    duration_ += seconds;
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanModify("PrependInterval")) return false;
    if (!(seconds >= 0.0)) {
        Debug::LogError("Sequence interval must be zero or positive");
        return false;
    }
    Shift(seconds);
    return true;
}

bool SequenceCore::AppendCallback(TweenCallback cb) {
    return InsertCallback(duration_, std::move(cb));
}

bool SequenceCore::InsertCallback(double time, TweenCallback cb) {
    if (!CanModify("InsertCallback")) return false;
    if (!(time >= 0.0)) {
        Debug::LogError("Sequence InsertCallback needs a time of zero or more");
        return false;
    }
    // An empty callback counts as success but adds nothing, so its time does not stretch the
    // sequence either.
    if (!cb) return true;
    auto pos = std::upper_bound(items_.begin(), items_.end(), time,
                                [](double s, const Item& item) { return s < item.start; });
    items_.insert(pos, Item{time, nullptr, Wrap(std::move(cb))});
    duration_ = std::max(duration_, time);
    return true;
}

void SequenceCore::Shift(double by) {
    for (auto& item : items_) item.start += by;
    // Moved along with the items so that a later Join still meets the tween it refers to.
    lastInsertTime_ += by;
    duration_ += by;
}

// ---- lifetime ------------------------------------------------------------------

void SequenceCore::DeactivateChildren() {
    for (auto& item : items_)
        if (item.tween) item.tween->Abandon();
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& item : items_)
        if (item.tween) item.tween->Release();
    // This can happen while Walk is in a child's update, so Walk must not touch its `item`
    // reference again before its checks.
    items_.clear();
}

// ---- moving ----------------------------------------------------------------------

double SequenceCore::Timeline(int loop, double pos) const {
    // A sequence without length has a single time, and the division below needs a positive
    // duration.
    if (duration_ <= 0.0) return 0.0;
    float t = static_cast<float>(pos / duration_);
    // Mirrored before easing, so an odd repetition retraces the same curve backwards. With
    // duration 4, position 1 gives t = 0.75, which is time 3 under a linear ease.
    if (loopType_ == LoopType::Yoyo && (loop % 2) != 0) t = 1.0f - t;
    // An ease that overshoots is held at the ends of the timeline.
    return std::clamp(static_cast<double>(EaseValue(t)) * duration_, 0.0, duration_);
}

// Runs from last to first so that, where several children drive the same property, the earliest
// one writes its start value last. The time -1 means before the child's start; children that never
// started have nothing to undo.
void SequenceCore::RewindChildren() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->startupDone_) it->tween->NestedGoto(-1.0, GotoMode::Goto);
}

// Returns false when the sequence was changed or ended by something it called; the caller must
// then stop at once.
bool SequenceCore::Walk(double from, double to, bool includeStart, GotoMode mode) {
    // Item times are compared with kTimeEpsilon of slack, the same on both ends
    // of a walk, so consecutive walks split the timeline without gaps or overlaps
    // and each callback fires once.
    constexpr double eps = kTimeEpsilon;
    const uint64_t gen = gen_;
    const bool fireCallbacks = mode == GotoMode::Update;
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.start > to + eps) break;
            if (item.callback) {
                // Walking 0 to 1 and then 1 to 2, a callback at 1 fires in the first walk only.
                // `includeStart` lets one at exactly `from` fire, which the start of a repetition
                // needs.
                const bool passed =
                    item.start > from + eps || (includeStart && item.start >= from - eps);
                if (fireCallbacks && passed && !Fire(item.callback)) return false;
                continue;
            }
            const auto child = item.tween;  // the walk may outlive a Release
            // Children that ended before `from` are visited as well, with a time past their end.
            // The max removes the small negative value the slack can leave.
            child->NestedGoto(std::max(0.0, to - item.start), mode);
            if (gen != gen_ || !active_) return false;
        }
    } else {
        // Later items go first, so an earlier child has the last word on a shared property.
        for (size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            if (item.start > from + eps) continue;
            if (item.callback) {
                // Going back, a callback fires when passed: to <= start < from.
                const bool passed = item.start >= to - eps && item.start < from - eps;
                if (fireCallbacks && passed && !Fire(item.callback)) return false;
                continue;
            }
            const auto child = item.tween;
            // With `to` at 1 and a start at 3 this is -2, which tells the child it lies before its
            // start. Values within the slack become 0.
            const double local = to - item.start;
            child->NestedGoto(local > -eps ? std::max(0.0, local) : local, mode);
            if (gen != gen_ || !active_) return false;
        }
    }
    return true;
}

void SequenceCore::Apply(double prevPos, int prevLoops, bool wasComplete, GotoMode mode) {
    // Normalise both states to (repetition shown, position in it).
    int fromLoop = prevLoops;
    double fromPos = prevPos;
    // A complete sequence shows the end of its last repetition: with 3 loops, repetition 2 at
    // duration_.
    if (wasComplete) {
        fromLoop = loops_ - 1;
        fromPos = duration_;
    }
    const int toLoop = ShownLoop();
    const double toPos = position_;
    const uint64_t gen = gen_;

    if (toLoop == 0 && toPos <= 0.0 && !complete_ && mode == GotoMode::Goto) {
        // Back to the very start (Restart, Rewind, Goto(0)): everything rewound,
        // and callbacks at time 0 fire again on the next step.
        RewindChildren();
        // Marks repetition 0 as not entered, which makes `entering` true on the next forward move.
        enteredLoop_ = -1;
        return;
    }
    const bool backwards = toLoop < fromLoop || (toLoop == fromLoop && toPos < fromPos);
    if (mode == GotoMode::Goto || backwards) {
        // Jumps and backward moves (a yoyo parent) go straight to the target.
        Walk(Timeline(fromLoop, fromPos), Timeline(toLoop, toPos), false, mode);
        // Landing on the start of a repetition undoes its entry, so callbacks at its time 0 can
        // fire again.
        if (toPos <= 0.0) enteredLoop_ = std::min(enteredLoop_, toLoop - 1);
        return;
    }

    // Walks one repetition at a time so none is skipped on a long step. With duration 2, going
    // from 1.5 in repetition 0 to 0.5 in repetition 2 walks 1.5 to 2, 0 to 2 and 0 to 0.5 when
    // restarting with a linear ease.
    int loop = fromLoop;
    double pos = fromPos;
    for (;;) {
        const double endPos = loop < toLoop ? duration_ : toPos;
        const bool entering = pos <= 0.0 && enteredLoop_ < loop;
        enteredLoop_ = std::max(enteredLoop_, loop);
        // A yoyo repetition starts where the previous one ended, whose callbacks
        // have already fired.
        const bool includeStart = entering && (loop == 0 || loopType_ != LoopType::Yoyo);
        if (!Walk(Timeline(loop, pos), Timeline(loop, endPos), includeStart, mode)) return;
        if (loop >= toLoop) break;
        // A yoyo repetition goes back from where the children stand, so they are not rewound;
        // Timeline then falls and Walk takes its backward branch.
        if (loopType_ != LoopType::Yoyo) {
            RewindChildren();
            if (gen != gen_ || !active_) return;
        }
        ++loop;
        pos = 0.0;
    }
}

}  // namespace engine::detail
