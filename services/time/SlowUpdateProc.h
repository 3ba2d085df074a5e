#pragma once
// Calls a delegate every `updateTime` seconds from a tick its owner feeds with
// a time step. The first tick after construction fires at once.

#include <functional>

#include "engine/core/Time.h"

namespace Brawnex::Services {

class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime)
        : slowUpdate(std::move(slowUpdate)), updateTime(updateTime) {}

    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float value) { updateTime = value; }
    /// Time counted since the last call.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    /// A negative step means "the frame's scaled step".
    void ProceedOnFixedUpdate(float deltaTime) {
        if (deltaTime < 0) deltaTime = engine::Time::deltaTime();
        if (updateCurrentTime <= 0) {
            if (slowUpdate) slowUpdate();
            updateCurrentTime += updateTime;
        }
        updateCurrentTime -= deltaTime;
    }

    /// Calls now; with `resetTimer` the next periodic call waits a whole period.
    void CallTick(bool resetTimer) {
        if (slowUpdate) slowUpdate();
        if (resetTimer) updateCurrentTime = updateTime;
    }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0;
};

}  // namespace Brawnex::Services
