#pragma once
// One handler a state attaches to a fighter component's event while it is
// current, and detaches when it ends or is torn down. Attaching again first
// detaches the old handler; Forget drops the handle of an event whose owner
// is gone. Main thread.
//
// Events come outside the brain's step (a collision, another fighter's
// step), while the brain's worker half may run: the handler first waits for
// it, so what the handler writes is never read by a running worker half.

#include <functional>
#include <utility>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "engine/core/Event.h"

namespace Brawnex::Characters {

template <class... Args>
class AiEventSubscription {
public:
    AiEventSubscription() = default;
    AiEventSubscription(const AiEventSubscription&) = delete;
    AiEventSubscription& operator=(const AiEventSubscription&) = delete;

    /// `machine` may be null (no wait).
    void Attach(engine::Event<Args...>& event, IAiStateMachineBehaviour* machine,
                std::function<void(Args...)> handler) {
        Detach();
        event_ = &event;
        handle_ = event.Subscribe([machine, handler = std::move(handler)](Args... args) {
            if (machine) machine->WaitForAsyncUpdate();
            handler(std::forward<Args>(args)...);
        });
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
