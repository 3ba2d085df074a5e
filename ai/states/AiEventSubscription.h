#pragma once
// One handler a state attaches to a fighter component's event while it is
// current, and detaches when it ends or is torn down. Attaching again first
// detaches the old handler; Forget drops the handle of an event whose owner
// is gone. Main thread.

#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace Brawnex::Characters {

template <class... Args>
class AiEventSubscription {
public:
    AiEventSubscription() = default;
    AiEventSubscription(const AiEventSubscription&) = delete;
    AiEventSubscription& operator=(const AiEventSubscription&) = delete;

    void Attach(engine::Event<Args...>& event, std::function<void(Args...)> handler) {
        Detach();
        event_ = &event;
        handle_ = event.Subscribe(std::move(handler));
    }
    void Detach() {
        if (event_) event_->Unsubscribe(handle_);
        event_ = nullptr;
        handle_ = {};
    }
    void Forget() {
        event_ = nullptr;
        handle_ = {};
    }
    bool IsAttached() const { return event_ != nullptr; }

private:
    engine::Event<Args...>* event_ = nullptr;
    engine::EventHandle handle_;
};

}  // namespace Brawnex::Characters
