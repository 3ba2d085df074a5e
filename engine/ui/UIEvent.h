#pragma once
// The listener list of UI components (Button::onClick, Slider::onValueChanged
// ...): listeners are called in the order they were added; AddListener
// returns the handle RemoveListener takes. Built on Event, so adding or
// removing during an invoke takes effect from the next invoke.

#include <cstddef>
#include <functional>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventHandle AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    void RemoveListener(EventHandle handle) { event_.Unsubscribe(handle); }
    void RemoveAllListeners() { event_.Clear(); }
    size_t GetListenerCount() const { return event_.Count(); }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        event_.Invoke(std::forward<CallArgs>(args)...);
    }

private:
    Event<Args...> event_;
};

}  // namespace engine
