#include "engine/tween/detail/ValueTweenCore.h"

#include "engine/log/Debug.h"

namespace engine::detail {

void ValueTweenCore::From(bool relative) {
    if (!active_ || !binding_) return;
    if (everUpdated_ || startupDone_) {
        Debug::LogError("Tween From ignored: the tween has already started");
        return;
    }
    // The swap reads the current value now, so the target jumps to the start at
    // once, as game code that builds a From tween expects.
    bool supported = false;
    try {
        supported = binding_->MakeFrom(relative);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        supported = true;
    }
    if (!supported) {
        Debug::LogError("Tween From is not available for this kind of tween");
        return;
    }
    startupDone_ = true;
}

void ValueTweenCore::Release() {
    TweenCore::Release();
    binding_.reset();
}

void ValueTweenCore::Startup() {
    if (binding_) binding_->Capture(relative_);
}

void ValueTweenCore::Apply(double, int, bool, GotoMode) {
    if (!binding_) return;
    float t = duration_ > 0.0 ? static_cast<float>(position_ / duration_) : 1.0f;
    const int loop = ShownLoop();
    if (loopType_ == LoopType::Yoyo && (loop % 2) != 0) t = 1.0f - t;
    const int increments = loopType_ == LoopType::Incremental ? loop : 0;
    binding_->Apply(EaseValue(t), t, increments);
}

}  // namespace engine::detail
