#pragma once
// A named first-in first-out queue of the last `Capacity` samples of one
// performance counter, oldest first; the performance hub keeps one per
// counter (capacity 60: one second per sample at most a minute back).

#include <deque>
#include <sstream>
#include <string>
#include <utility>

namespace Module::General::Analytics::Performance {

template <class T>
class CustomPerformanceRecorder : public std::deque<T> {
public:
    CustomPerformanceRecorder(int capacity, std::string name)
        : Name(std::move(name)), Capacity(capacity) {}
    virtual ~CustomPerformanceRecorder() = default;

    /// The last value sampled.
    virtual T CurrentValue() const { return currentValue_; }

    /// Keeps `value`, dropping the oldest when the queue is full.
    virtual void SampleValue(T value) {
        currentValue_ = value;
        if (static_cast<int>(this->size()) >= Capacity && !this->empty()) this->pop_front();
        this->push_back(value);
    }

    /// "Name: [a, b, c]"; without a name only the bracketed list.
    virtual std::string ToString() const {
        std::ostringstream out;
        out << Name;
        if (!Name.empty()) out << ": ";
        out << '[';
        bool first = true;
        for (const T& v : *this) {
            if (!first) out << ", ";
            first = false;
            out << v;
        }
        out << ']';
        return out.str();
    }

    std::string Name;
    int Capacity = 0;

private:
    T currentValue_{};
};

}  // namespace Module::General::Analytics::Performance
