#pragma once
// Coroutines on scene behaviours (C++20 coroutines). A member function
// returning `Coroutine` is started with `StartCoroutine(Foo())` on its host
// behaviour; it runs synchronously up to its first `co_await` and is then
// resumed by the engine loop:
//
//   Coroutine Blink() {
//       co_await WaitForSeconds(0.5f);   // scaled time, in the Coroutines phase
//       co_await NextFrame();            // the next frame, after Update
//       co_await WaitUntil([this] { return ready_; });
//       co_await FadeOut();              // runs another coroutine to its end
//   }
//
// Frame waits resume after Update, WaitForEndOfFrame in the EndOfFrame phase,
// WaitForFixedUpdate after each physics step's callbacks. Every wait but a
// satisfied WaitUntil/WaitWhile (and an already finished coroutine) lasts at
// least until the next resumption pass. A coroutine stops when its host is
// destroyed or its object deactivated, not when the host is only disabled.
// Capture-less member coroutines are the safe form: a lambda coroutine must
// outlive its captures.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct CoroutineTask;
}  // namespace detail

/// Identifies a started coroutine; empty when StartCoroutine refused.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    /// `co_await Other()` inside a coroutine: runs Other at once, as part of
    /// the same started coroutine, and continues when it ends.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::CoroutineTask* task = nullptr;
        std::coroutine_handle<> parent;  // the coroutine awaiting this one

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        /// Logs the exception and ends the whole started coroutine.
        void unhandled_exception() noexcept;
    };

private:
    friend class CoroutineScheduler;
    friend struct NestedAwaiter;
    explicit Coroutine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

struct Coroutine::NestedAwaiter {
    Coroutine child;
    bool await_ready() const noexcept { return !child.valid() || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
};
inline Coroutine::NestedAwaiter Coroutine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

namespace detail {
enum class WaitKind : uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    FixedUpdate,
    Seconds,
    SecondsRealtime,
    Until,
    While,
    Coroutine
};
/// Records what the suspended coroutine waits for (CoroutineScheduler.cpp).
void SetWait(CoroutineTask* task, WaitKind kind, float seconds = 0.0f,
             std::function<bool()> predicate = {}, uint64_t awaited = 0);
bool IsCoroutineRunning(uint64_t id);

template <WaitKind Kind>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { SetWait(h.promise().task, Kind); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame's Coroutines phase (after Update).
struct NextFrame : detail::SimpleWait<detail::WaitKind::NextFrame> {};
/// Resumes at the end of this frame (EndOfFrame phase).
struct WaitForEndOfFrame : detail::SimpleWait<detail::WaitKind::EndOfFrame> {};
/// Resumes after the next physics step (its FixedUpdate and callbacks).
struct WaitForFixedUpdate : detail::SimpleWait<detail::WaitKind::FixedUpdate> {};

/// Resumes in the first frame at which `seconds` of scaled time have passed.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

/// As WaitForSeconds, on unscaled (real) time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::SecondsRealtime, seconds);
    }
    void await_resume() const noexcept {}
};

/// Checks the predicate now and then once per frame after Update; continues
/// as soon as it is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Coroutine::Handle h) {
        detail::SetWait(h.promise().task, detail::WaitKind::Until, 0.0f, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

/// Continues as soon as the predicate is false.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Coroutine::Handle h) {
        detail::SetWait(h.promise().task, detail::WaitKind::While, 0.0f, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

/// `co_await StartCoroutine(Other())`: waits until that started coroutine
/// ends (or is stopped).
struct CoroutineHandleAwaiter {
    uint64_t id;
    bool await_ready() const { return !detail::IsCoroutineRunning(id); }
    void await_suspend(Coroutine::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::Coroutine, 0.0f, {}, id);
    }
    void await_resume() const noexcept {}
};
inline CoroutineHandleAwaiter operator co_await(CoroutineHandle handle) {
    return {handle.id};
}

}  // namespace engine
