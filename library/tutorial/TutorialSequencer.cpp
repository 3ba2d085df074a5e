/*
 * Plays a queue of stages one after another in a coroutine that the owning behaviour starts. Play
 * and Stop each raise run_, and PlayRoutine, which holds the number of its own run, quits once the
 * two differ.
 */
#include "library/tutorial/TutorialSequencer.h"

#include "engine/log/Debug.h"
#include "library/tutorial/TutorialBehavior.h"
#include "library/tutorial/TutorialStage.h"

namespace Module::General {

TutorialSequencer::TutorialSequencer(TutorialBehavior& owner) : tutorialBehavior(&owner) {}

TutorialSequencer::~TutorialSequencer() {
    if (!routine) return;
    ++run_;
    if (*routine) tutorialBehavior->StopRoutine(*routine);
}

void TutorialSequencer::Add(TutorialStage* stage) {
    if (stage) stages.push_back(stage);
}

void TutorialSequencer::Clear() {
    if (IsPlaying()) Stop();
    stages.clear();
}

void TutorialSequencer::Play() {
    if (IsPlaying()) {
        engine::Debug::LogWarning("TutorialSequencer for " + tutorialBehavior->ID() +
                                  " is already playing!");
        return;
    }
    const uint64_t run = ++run_;
    // An empty handle marks the run as started while its first step executes, before the real
    // handle is known.
    routine = engine::CoroutineHandle{};
    const engine::CoroutineHandle handle = tutorialBehavior->StartRoutine(PlayRoutine(run));
    // The routine may already have ended (or been stopped) during its first step.
    if (run_ != run || !routine) return;
    if (handle)
        routine = handle;
    else
        routine.reset();  // refused: nothing plays
}

void TutorialSequencer::Stop() {
    if (!IsPlaying()) return;
    const engine::CoroutineHandle handle = *routine;
    // The state is cleared before the stage is told, so a Stop called from Deinitialize finds
    // nothing left to stop.
    routine.reset();
    ++run_;
    if (!stages.empty()) stages.front()->Deinitialize();
    if (handle) tutorialBehavior->StopRoutine(handle);
}

engine::Coroutine TutorialSequencer::PlayRoutine(uint64_t run) {
    while (!stages.empty()) {
        TutorialStage* stage = stages.front();
        stage->Initialize(*tutorialBehavior);
        // A stage can stop the sequence from within its own calls, so the run is checked after
        // each.
        if (run_ != run) co_return;
        TutorialStage::StageState result = stage->OnUpdate();
        while (run_ == run && result == TutorialStage::StageState::Running) {
            co_await engine::NextFrame();
            if (run_ != run) co_return;
            result = stage->OnUpdate();
        }
        if (run_ != run) co_return;
        stage->Deinitialize();
        if (run_ != run) co_return;
        // The stage leaves the queue only after Deinitialize, since Stop takes the front one as
        // current.
        stages.pop_front();
    }
    OnSequenceDone.Invoke();
    // If a listener ended this run, routine is no longer its to reset.
    if (run_ == run) routine.reset();
}

}  // namespace Module::General
