#pragma once
// Runs the game's tutorials, one active at a time. A self-instancing singleton
// made by the start-up bootstrap: at launch it initialises every tutorial of
// TutorialSettings, then forwards the frame and physics-step ticks to the
// active one. Tutorials and their stages are settings assets, so their
// routines and delayed calls run on this object, which survives scene changes.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/scene/AssetRefCodec.h"
#include "library/singletons/MonoSingleton.h"
#include "library/tutorial/TutorialBehavior.h"

namespace Module::General {

class TutorialController : public MonoSingleton<TutorialController> {
public:
    /// Makes the id map from TutorialSettings and initialises each behaviour.
    void OnLaunch() override;

    /// Makes the tutorial with this id the active one; errors when one is
    /// already active or the id is unknown.
    bool TryBeginTutorial(const std::string& id);
    /// Ends the active tutorial as broken (OnTutorialBreak); warns when none is.
    bool TryStopTutorial();
    /// Ends the active tutorial as done (OnTutorialDone); warns when none is.
    bool TryDoneTutorial();

    /// Waits `seconds` of scaled game time, then calls the callback, if any.
    engine::CoroutineHandle Invoke(std::function<void()> callback, float seconds);
    engine::CoroutineHandle StartRoutine(engine::Coroutine routine) {
        return StartCoroutine(std::move(routine));
    }
    /// A missing or finished handle is ignored.
    void StopRoutine(engine::CoroutineHandle handle) { StopCoroutine(handle); }

    TutorialBehavior* ActiveTutorial() const { return activeTutorial; }

    void Update() override;
    void FixedUpdate() override;

    /// The id of a tutorial that was stopped.
    engine::Event<const std::string&> OnTutorialBreak;
    /// The id of a tutorial that was done.
    engine::Event<const std::string&> OnTutorialDone;

    template <class V>
    void Fields(V& v) {
        MonoSingleton::Fields(v);
    }

private:
    engine::Coroutine InvokeRoutine(std::function<void()> callback, float seconds);
    bool TryEndTutorial(engine::Event<const std::string&>& event);

    TutorialBehavior* activeTutorial = nullptr;
    // The references share the assets, so the map keeps them alive.
    std::map<std::string, engine::AssetRef<TutorialBehavior>> tutorialsMap;
};

}  // namespace Module::General
