#pragma once
// Frame and physics-step clock. The engine loop writes it; game code reads it.
// Inside a physics step `deltaTime()` is the step length and `time()` the
// physics time, as game code expects.
//
// Threads: everything but Snapshot() is main-thread only. Worker tasks read
// the clock through Snapshot(), a copy the engine loop takes on the main
// thread at the start of every physics step and of every frame's update
// phase.

namespace engine {

/// The clock as the main thread saw it when the snapshot was taken; always
/// read whole (never fields of two different snapshots).
struct TimeSnapshot {
    float time = 0.0f;  // time() then: the physics time when taken in a step
    float unscaledTime = 0.0f;
    float fixedTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static float maximumDeltaTime();
    static int frameCount();
    static bool inFixedTimeStep();

    /// The latest snapshot; safe from any thread, never blocks the writer.
    static TimeSnapshot Snapshot();

    /// 0 freezes scaled time; negative values are refused with an error.
    static void SetTimeScale(float scale);
    /// Must be positive; the default is 0.02 s.
    static void SetFixedDeltaTime(float step);
    static void SetMaximumDeltaTime(float max);

    /// Back to the start-up state (tests and engine construction).
    static void Reset();

private:
    friend class Engine;
    /// Takes the snapshot workers read (main thread; the engine loop).
    static void Publish();
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        // Accumulated in double so long sessions keep exact step counts.
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double realtime = 0.0;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& S();
};

}  // namespace engine
