/*
 * Binds a stage to the behaviour that plays it and forwards delayed calls and routines there, so
 * Initialize has to run before Invoke or StartRoutine has any effect.
 */
#include "library/tutorial/TutorialStage.h"

#include "engine/log/Debug.h"
#include "library/tutorial/TutorialBehavior.h"

namespace Module::General {

void TutorialStage::Initialize(TutorialBehavior& behavior) {
    tutorialBehavior = &behavior;
    // Reset before the hook: a stage played again does not start with its old result, and
    // OnInitialized can still set a result of its own.
    result_ = StageState::Running;
    OnInitialized();
}

bool TutorialStage::HasOwner() const {
    if (tutorialBehavior) return true;
    engine::Debug::LogError("TutorialStage " + Name() + " has no tutorial; it is not initialized");
    return false;
}

engine::CoroutineHandle TutorialStage::Invoke(std::function<void()> callback, float seconds) {
    if (!HasOwner()) return {};
    return tutorialBehavior->Invoke(std::move(callback), seconds);
}

engine::CoroutineHandle TutorialStage::StartRoutine(engine::Coroutine routine) {
    if (!HasOwner()) return {};
    return tutorialBehavior->StartRoutine(std::move(routine));
}

void TutorialStage::StopRoutine(engine::CoroutineHandle handle) {
    if (!handle || !tutorialBehavior) return;
    tutorialBehavior->StopRoutine(handle);
}

}  // namespace Module::General
