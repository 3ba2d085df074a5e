/*
 * Ticks the engine's top-level tweens from three phase hooks, one for each update type. Each hook
 * runs Step, which visits the entries present at its start, ticks the matching ones that are
 * playing and lets the outermost step call Sweep. Sweep is the only code here that takes entries
 * out of the list, so a kill merely leaves an inactive entry behind until then. The bulk
 * operations go through ForEach and skip inactive and nested tweens.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

namespace {
// Fixed-step tweens run after the step's trigger and collision callbacks.
constexpr int kFixedStepOrder = 1000;
}  // namespace

// The hooks capture `this`, so the runner has to stay at one address until the destructor removes
// them. Normal and Late share the Tweens phase and are told apart by their order, 0 before 1.
TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    hooks_.push_back(engine_.AddHook(
        EnginePhase::Tweens, [this] { Step(UpdateType::Normal); }, 0));
    hooks_.push_back(engine_.AddHook(
        EnginePhase::Tweens, [this] { Step(UpdateType::Late); }, 1));
    hooks_.push_back(engine_.AddHook(
        EnginePhase::PhysicsCallbacks, [this] { Step(UpdateType::Fixed); }, kFixedStepOrder));
}

TweenRunner::~TweenRunner() {
    for (auto h : hooks_) engine_.RemoveHook(h);
    // Shutdown is silent: the objects the callbacks would touch are going too.
    for (auto& t : tweens_) t->Abandon();
    // A second loop, so that each tween has been abandoned before the first one is released.
    for (auto& t : tweens_) t->Release();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    // A null pointer is dropped here because the loops below dereference every entry without a
    // check.
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::Step(UpdateType type) {
    double scaled = 0.0;
    double unscaled = 0.0;
    if (type == UpdateType::Fixed) {
        scaled = Time::fixedDeltaTime();
        unscaled = Time::fixedUnscaledDeltaTime();
    } else {
        scaled = Time::deltaTime();
        unscaled = Time::unscaledDeltaTime();
    }
    // A callback run by Tick can start another Step. Erasing entries in that inner step would
    // shift the indices the outer loop is still using, hence the counter.
    ++depth_;
    // Tweens added during the step wait for the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The pointer is copied, not referenced: an Add from a callback may reallocate tweens_,
        // and the copy keeps the tween alive until its turn is over.
        const std::shared_ptr<detail::TweenCore> t = tweens_[i];
        // Nested tweens are moved by their sequence; ticking them here as well would advance them
        // twice.
        if (!t->IsActive() || t->IsNested() || t->updateType() != type) continue;
        // Checked before IsPlaying, so a paused tween whose linked object is gone is killed too
        // instead of staying in the list.
        if (!t->LinkAlive()) {
            t->KillInternal();
            continue;
        }
        if (!t->IsPlaying()) continue;
        // ignoreTimeScale only picks the clock; the tween's own scale applies either way. A delta
        // of 0.02 with a timeScale of 0.5 advances it by 0.01.
        t->Tick((t->ignoreTimeScale() ? unscaled : scaled) * t->timeScale());
    }
    --depth_;
    if (depth_ == 0) Sweep();
}

void TweenRunner::Sweep() {
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    // The tail is read below, which std::stable_partition allows: it keeps both groups whole and
    // in order, so survivors go on ticking in the order they were added.
    auto keep = std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsActive() && !t->IsNested();
    });
    // Nested tweens leave the list without a Release, since their sequence still holds and uses
    // them.
    for (auto it = keep; it != tweens_.end(); ++it)
        if (!(*it)->IsActive()) dead.push_back(*it);
    // The list is in its final state before the first Release, so code set off by a release finds
    // a consistent runner.
    tweens_.erase(keep, tweens_.end());
    for (auto& t : dead) t->Release();
}

// The tests run as each tween's turn comes, so one killed by an earlier `fn` is neither touched
// nor counted.
template <class Pred, class Fn>
int TweenRunner::ForEach(Pred pred, Fn fn) {
    // A snapshot: callbacks run by `fn` may add or kill tweens. Dead tweens
    // are swept by the next step, when none of their callbacks can be running.
    const auto snapshot = tweens_;
    int n = 0;
    for (const auto& t : snapshot) {
        if (!t->IsActive() || t->IsNested() || !pred(*t)) continue;
        fn(*t);
        ++n;
    }
    return n;
}

int TweenRunner::KillAll(bool complete) {
    return ForEach([](const detail::TweenCore&) { return true; },
                   [&](detail::TweenCore& t) { t.Kill(complete); });
}

// Two empty ids compare equal, so an empty `id` selects the tweens that have none.
int TweenRunner::KillById(const TweenId& id, bool complete) {
    return ForEach([&](const detail::TweenCore& t) { return t.id() == id; },
                   [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenRunner::KillByTarget(const void* target, bool complete) {
    // Without the null test, a null `target` would match the tweens whose target is null.
    return ForEach([&](const detail::TweenCore& t) { return target && t.target() == target; },
                   [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenRunner::CompleteAll() {
    // A negative loop count means endless, which leaves no final state to jump to.
    return ForEach([](const detail::TweenCore& t) { return !t.IsComplete() && t.Loops() >= 0; },
                   [](detail::TweenCore& t) { t.Complete(); });
}

int TweenRunner::CompleteById(const TweenId& id) {
    return ForEach(
        [&](const detail::TweenCore& t) {
            return t.id() == id && !t.IsComplete() && t.Loops() >= 0;
        },
        [](detail::TweenCore& t) { t.Complete(); });
}

int TweenRunner::PauseAll() {
    return ForEach([](const detail::TweenCore& t) { return t.IsPlaying(); },
                   [](detail::TweenCore& t) { t.Pause(); });
}

int TweenRunner::PlayAll() {
    return ForEach([](const detail::TweenCore& t) { return !t.IsPlaying() && !t.IsComplete(); },
                   [](detail::TweenCore& t) { t.Play(); });
}

int TweenRunner::PauseById(const TweenId& id) {
    return ForEach([&](const detail::TweenCore& t) { return t.id() == id && t.IsPlaying(); },
                   [](detail::TweenCore& t) { t.Pause(); });
}

int TweenRunner::PlayById(const TweenId& id) {
    return ForEach(
        [&](const detail::TweenCore& t) {
            return t.id() == id && !t.IsPlaying() && !t.IsComplete();
        },
        [](detail::TweenCore& t) { t.Play(); });
}

// Scans the live list, as no callback runs here and a snapshot would gain nothing. A paused tween
// gives false.
bool TweenRunner::IsTweening(const TweenId& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return t->IsPlaying() && !t->IsNested() && t->id() == id;
    });
}

bool TweenRunner::IsTweeningTarget(const void* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
               return t->IsPlaying() && !t->IsNested() && t->target() == target;
           });
}

// The size of tweens_ would count too many: killed and freshly nested entries stay in it until the
// next sweep.
int TweenRunner::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

int TweenRunner::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsPlaying() && !t->IsNested();
    }));
}

}  // namespace engine
