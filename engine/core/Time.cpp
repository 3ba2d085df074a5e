/*
 * Holds the main-thread clock in one static state and answers each query from it, with some
 * answers changing inside a physics step. Publish() copies selected values into a snapshot cell,
 * which Snapshot() loads for other threads. The setters check their input and change only the
 * state, so workers see a new time scale after the next Publish().
 */
#include "engine/core/Time.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/sync/Snapshot.h"

namespace engine {

Time::State& Time::S() {
    static State state;
    return state;
}

namespace {

// Published by the main thread, copied whole by workers (see Snapshot.h).
engine::Snapshot<TimeSnapshot>& Cell() {
    static engine::Snapshot<TimeSnapshot> cell;
    return cell;
}

}  // namespace

void Time::Publish() {
    // Going through time() rather than the raw field makes the snapshot carry physics time when
    // taken inside a step.
    Cell().Store(TimeSnapshot{time(), unscaledTime(), fixedTime(), timeScale(), frameCount()});
}

TimeSnapshot Time::Snapshot() {
    return Cell().Load();
}

float Time::deltaTime() {
    return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
    // Inside a step this is the plain step length, not divided by the time scale.
    return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
float Time::fixedUnscaledDeltaTime() {
    // A 0.02 s step at scale 0.5 spans 0.04 s unscaled. Scale 0 returns the step itself, avoiding
    // a division by zero.
    return S().timeScale > 0 ? S().fixedDeltaTime / S().timeScale : S().fixedDeltaTime;
}
float Time::timeScale() {
    return S().timeScale;
}
float Time::time() {
    return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time);
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(S().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(S().realtime);
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
int Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedTimeStep() {
    return S().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    // Zero passes; negatives and NaN fail the comparison and are refused.
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time scale must be zero or positive, got " + std::to_string(scale));
        return;
    }
    S().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f)) {
        Debug::LogError("Fixed delta time must be positive, got " + std::to_string(step));
        return;
    }
    S().fixedDeltaTime = step;
}

void Time::SetMaximumDeltaTime(float max) {
    if (!(max > 0.0f)) {
        Debug::LogError("Maximum delta time must be positive, got " + std::to_string(max));
        return;
    }
    S().maximumDeltaTime = max;
}

void Time::Reset() {
    S() = State{};
    // Without this, workers would keep reading the clock from before the reset.
    Publish();
}

}  // namespace engine
