#pragma once
// The engine service that owns and advances every running tween. Normal tweens
// step once per frame in the Tweens phase, Late ones right after them, Fixed
// ones once per physics step after its collision callbacks. Game code reaches
// it through the Tween facade; each Engine has its own, so tests start clean.
//
// A tween made during a step first moves on the next step, never inside the
// call that made it.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenRunner {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// Takes a new tween; it moves from the next step of its update type on.
    void Add(std::shared_ptr<detail::TweenCore> tween);

    /// Each acts on the running (not nested) tweens and returns how many it
    /// touched. Complete skips endless tweens.
    int KillAll(bool complete = false);
    int KillById(const TweenId& id, bool complete = false);
    int KillByTarget(const void* target, bool complete = false);
    int CompleteAll();
    int CompleteById(const TweenId& id);
    int PauseAll();
    int PlayAll();
    int PauseById(const TweenId& id);
    int PlayById(const TweenId& id);

    /// True when a live tween with that id (or target) is playing.
    bool IsTweening(const TweenId& id) const;
    bool IsTweeningTarget(const void* target) const;
    /// Live top-level tweens (nested ones count with their sequence).
    int ActiveCount() const;
    int PlayingCount() const;

private:
    void Step(UpdateType type);
    void Sweep();
    template <class Pred, class Fn>
    int ForEach(Pred pred, Fn fn);

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<PhaseHookHandle> hooks_;
    int depth_ = 0;  // steps in progress (a callback may run a nested one); swept at 0
};

}  // namespace engine
