/*
 * Switches windows by asking the canvas service to hide one and show the other, either in one call
 * or with a pause between. Both paths first check for the service, and without it they log and
 * return with the callback never run.
 */
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"

#include "engine/log/Debug.h"
#include "engine/tween/Tween.h"

namespace Brawnex {

namespace {
bool HasCanvasService(const UI::ICanvasService* service) {
    if (!service) engine::Debug::LogError("The cross-fade transition has no canvas service");
    return service != nullptr;
}
}  // namespace

void TransitionCrossFadeCanvasWindowElementController::PlayTransition(std::type_index from,
                                                                      std::type_index to,
                                                                      bool fromImmediately,
                                                                      bool toImmediately,
                                                                      Callback callback) {
    if (!HasCanvasService(canvasService)) return;
    // The callback runs while neither window has yet been told to change.
    if (callback) callback();
    canvasService->HideWindow(from, fromImmediately);
    canvasService->ShowWindow(to, toImmediately);
}

void TransitionCrossFadeCanvasWindowElementController::PlayDelayTransition(
    std::type_index from, std::type_index to, bool fromImmediately, bool toImmediately,
    float transitionToOffsetStart, Callback callback) {
    if (!HasCanvasService(canvasService)) return;
    canvasService->HideWindow(from, fromImmediately);
    // With an offset of 0.5 the source starts hiding now, and the callback and the target follow
    // half a second later.
    engine::Tween::DelayedCall(
        transitionToOffsetStart,
        [this, to, toImmediately, callback = std::move(callback)] {
            if (callback) callback();
            canvasService->ShowWindow(to, toImmediately);
        },
        true)
        .SetLink(std::weak_ptr<const void>(lifetime_));
}

}  // namespace Brawnex
