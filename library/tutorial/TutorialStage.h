#pragma once
// One step of a tutorial: a settings asset the game derives its stages from.
// The owning behaviour's sequencer initialises it when it reaches the head of
// the queue, polls OnUpdate once per frame until it stops reporting Running,
// then deinitialises it. Routines and delayed calls run on the tutorial
// controller's object, since an asset cannot run them.

#include <cstdint>
#include <functional>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Coroutine.h"
#include "engine/reflect/EnumNames.h"

namespace Module::General {

class TutorialBehavior;

class TutorialStage : public engine::SettingsAsset {
public:
    /// What a poll reports; every value but Running finishes the stage.
    enum class StageState : uint8_t { None = 0, Running = 1, Success = 2, Failure = 3 };

    StageState Result() const { return result_; }
    void SetResult(StageState value) { result_ = value; }

    /// Stores the owner, resets Result to Running, then OnInitialized.
    virtual void Initialize(TutorialBehavior& behavior);
    virtual void OnInitialized() {}
    virtual void Deinitialize() {}
    /// The base reports Result.
    virtual StageState OnUpdate() { return result_; }

    /// The owner's delayed call.
    engine::CoroutineHandle Invoke(std::function<void()> callback, float seconds);
    /// Runs the routine on the controller's object.
    engine::CoroutineHandle StartRoutine(engine::Coroutine routine);
    /// A missing handle is ignored.
    void StopRoutine(engine::CoroutineHandle handle);

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
    }

protected:
    TutorialBehavior* tutorialBehavior = nullptr;

private:
    /// False (with an error) before Initialize gave the stage an owner.
    bool HasOwner() const;

    StageState result_ = StageState::Running;
};

}  // namespace Module::General
