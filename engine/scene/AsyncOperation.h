#pragma once
// The progress of a scene load or unload started by SceneManager's *Async
// calls. A load reads and builds the scene over a few frames (progress
// 0.3, 0.6, 0.9) and then, if allowSceneActivation is set, activates it
// (progress 1, isDone, completed). With allowSceneActivation off it holds at
// 0.9, and queued operations behind it wait too.

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    /// Raised once, when the operation is done.
    Event<const AsyncOperation&> completed;

private:
    friend class SceneLoader;
    void Finish() {
        progress_ = 1.0f;
        done_ = true;
        completed.Invoke(*this);
    }

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace engine
