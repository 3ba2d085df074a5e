#pragma once
// Snapshot<T>: a small value that one thread publishes (the main thread, once
// per frame: a position, a rotation, a few flags) and any thread copies out
// whole, never half old and half new.
//
// It is a sequence lock. The writer makes the sequence odd, stores the value's
// words, and makes it even again; a reader copies the words between two reads
// of the sequence and retries when they differ or were odd. Why this form:
// - the writer never waits (a reader cannot stall the main thread, unlike a
//   mutex held by a preempted worker), and readers do not contend with each
//   other, so the many AI tasks reading one fighter cost nothing extra;
// - a double buffer tears when the writer laps a slow reader, and packed
//   atomics only cover 16 bytes;
// - every shared word is a std::atomic (relaxed or acquire/release, no
//   fences), so the code has no data race in the C++ sense and the thread
//   sanitizer checks it as it is.
// One writer at a time (the writers must be ordered otherwise, e.g. all on the
// main thread); T is trivially copyable and small (up to ~128 bytes).

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <type_traits>

namespace engine {

template <class T>
class Snapshot {
    static_assert(std::is_trivially_copyable_v<T>, "a snapshot copies its value as bytes");
    static_assert(std::is_default_constructible_v<T>);

public:
    Snapshot() : Snapshot(T{}) {}
    explicit Snapshot(const T& initial) { Store(initial); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    /// Publishes `value` (writer thread only).
    void Store(const T& value) {
        Words words{};
        std::memcpy(words.data(), &value, sizeof(T));
        const uint32_t seq = sequence_.load(std::memory_order_relaxed);
        sequence_.store(seq + 1, std::memory_order_relaxed);
        // Release stores: a reader that sees any new word also sees the odd
        // sequence stored before it.
        for (size_t i = 0; i < kWords; ++i) words_[i].store(words[i], std::memory_order_release);
        sequence_.store(seq + 2, std::memory_order_release);
    }

    /// The last value published, whole (any thread).
    T Load() const {
        Words words;
        for (unsigned attempt = 1;; ++attempt) {
            // A store is a few words long; a writer preempted mid-store is
            // waited for with yields rather than a hot spin.
            if (attempt % 64 == 0) std::this_thread::yield();
            const uint32_t before = sequence_.load(std::memory_order_acquire);
            if (before & 1u) continue;
            // Acquire loads keep the closing sequence read after them.
            for (size_t i = 0; i < kWords; ++i)
                words[i] = words_[i].load(std::memory_order_acquire);
            if (sequence_.load(std::memory_order_relaxed) == before) break;
        }
        T value;
        std::memcpy(static_cast<void*>(&value), words.data(), sizeof(T));
        return value;
    }

private:
    static constexpr size_t kWords = (sizeof(T) + sizeof(uint64_t) - 1) / sizeof(uint64_t);
    using Words = std::array<uint64_t, kWords>;

    std::atomic<uint32_t> sequence_{0};
    std::array<std::atomic<uint64_t>, kWords> words_{};
};

}  // namespace engine
