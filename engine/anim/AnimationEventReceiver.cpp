/*
 * Keeps one handler per function name in a list and calls the matching one when an event arrives.
 * Set replaces an existing handler in place, so a name never appears twice and
 * HandleAnimationEvent can stop at its first match.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include <algorithm>

namespace engine {

void AnimationEventReceiver::Set(std::string functionName, Handler handler) {
    for (auto& [name, h] : handlers_) {
        if (name == functionName) {
            h = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(functionName), std::move(handler));
}

void AnimationEventReceiver::UnregisterAnimationEvent(std::string_view functionName) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == functionName; });
}

bool AnimationEventReceiver::HandleAnimationEvent(const AnimationEvent& event) {
    for (auto& [name, handler] : handlers_) {
        if (name != event.functionName) continue;
        // Copy: the handler may unregister itself.
        Handler call = handler;
        // An exception thrown by the handler passes on to the caller.
        call(event);
        return true;
    }
    return false;
}

}  // namespace engine
