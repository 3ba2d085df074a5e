#pragma once
// Multicast event: handlers are called in subscription order. The handler list
// is copy-on-write, so subscribing or unsubscribing during an invoke is safe and
// takes effect from the next invoke (the running invoke keeps its snapshot).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 is "no subscription".
struct EventHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventHandle&) const = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Subscribe(Handler handler) {
        if (!handler) return {};
        auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        EventHandle handle{++lastId_};
        next->push_back({handle.id, std::make_shared<Handler>(std::move(handler))});
        handlers_ = std::move(next);
        return handle;
    }

    /// Removes the subscription; an unknown or empty handle does nothing.
    void Unsubscribe(EventHandle handle) {
        if (!handle || !handlers_) return;
        auto next = std::make_shared<List>();
        next->reserve(handlers_->size());
        for (const auto& entry : *handlers_)
            if (entry.id != handle.id) next->push_back(entry);
        handlers_ = std::move(next);
    }

    void Clear() { handlers_.reset(); }

    size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    /// Calls every handler subscribed when the invoke began.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        auto snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) (*entry.handler)(args...);
    }

    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> handlers_;
    uint64_t lastId_ = 0;
};

/// Subscribes `action` for the event's next invoke only: the subscription ends
/// (and `handle` empties) before `action` runs. `handle` keeps the
/// subscription so that its owner can end it earlier with Unsubscribe; event,
/// handle and what `action` captures must outlive the subscription.
template <class... Args>
void SubscribeOnce(Event<Args...>& event, EventHandle& handle, std::function<void()> action) {
    handle = event.Subscribe([&event, &handle, action = std::move(action)](Args...) {
        event.Unsubscribe(std::exchange(handle, {}));
        action();
    });
}

}  // namespace engine
