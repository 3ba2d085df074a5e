#pragma once
// The base of the performance hub's counter groups: each group makes its
// recorders (KEEP_DATA_SECONDS samples each) when enabled and drops them when
// disabled; the hub samples a group once per frame when it IsValid.

#include <cstdint>

namespace Module::General::Analytics::Performance {

class Metrics {
public:
    static constexpr int KEEP_DATA_SECONDS = 60;

    /// Running mean of every value given.
    struct AverageCounter {
        float Average = 0.0f;
        int64_t count = 0;
        void Increase(float value) {
            Average += (value - Average) / static_cast<float>(count + 1);
            ++count;
        }
        operator float() const { return Average; }
    };

    virtual ~Metrics() = default;

    bool IsEnabled = false;

    virtual bool IsValid() const { return true; }
    virtual void SetEnabled(bool value) { IsEnabled = value; }
    virtual void Sample() {}

    static float NanosecondsToMilliseconds(float ns) { return ns / 1000000.0f; }

protected:
    /// Subclasses call SetEnabled(true) from their own constructors, so the
    /// override runs (a base constructor would reach only the base's).
    Metrics() = default;
};

}  // namespace Module::General::Analytics::Performance
