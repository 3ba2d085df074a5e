#pragma once
// What the frame charts and readouts read of a frame profiler.

#include "devtools/metrics/ProfilerFrame.h"
#include "library/containers/CircularBuffer.h"

namespace Module::General::Analytics::Performance {

class IFrameDataProvider {
public:
    virtual ~IFrameDataProvider() = default;
    /// Seconds, over the newest frames (at most 20); 0 before any is stored.
    virtual float AverageFrameTime() const = 0;
    /// Seconds: this frame's unscaled time step.
    virtual float LastFrameTime() const = 0;
    /// The newest frames, oldest at index 0.
    virtual const CircularBuffer<ProfilerFrame>& FrameBuffer() const = 0;
};

}  // namespace Module::General::Analytics::Performance
