#pragma once
// A tween that drives one value through a binding: the value tweens of
// Tween::To, the Euler rotations, punches, shakes and jumps.

#include <memory>

#include "engine/tween/detail/TweenBinding.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::unique_ptr<ITweenBinding> binding, double duration)
        : TweenCore(duration, kDefaultEase), binding_(std::move(binding)) {}

    void From(bool relative) override;
    void Release() override;

protected:
    void Startup() override;
    void Apply(double prevPos, int prevLoops, bool wasComplete, GotoMode mode) override;

private:
    std::unique_ptr<ITweenBinding> binding_;
};

}  // namespace engine::detail
