#pragma once
// One profiled frame, seconds: the engine's unscaled frame time, and the
// measured span split into script update, rendering and the rest.

namespace Module::General::Analytics::Performance {

struct ProfilerFrame {
    double FrameTime = 0.0;
    double OtherTime = 0.0;
    double RenderTime = 0.0;
    double UpdateTime = 0.0;
};

}  // namespace Module::General::Analytics::Performance
