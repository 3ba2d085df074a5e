/*
 * Takes one tutorial from start to end, between the controller, which holds the active slot, and
 * the sequencer, which plays the stages. Initialize has to come first; until then Begin, Stop and
 * Done only log an error. Begin claims the slot and plays, and the end of the sequence calls Done
 * through a subscription that Stop and Done remove.
 */
#include "library/tutorial/TutorialBehavior.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/tutorial/TutorialController.h"

namespace Module::General {

TutorialBehavior::TutorialBehavior() = default;
TutorialBehavior::~TutorialBehavior() = default;

bool TutorialBehavior::IsTutorialCompleted() const {
    return engine::PlayerPrefs::GetInt(PREFS_KEY + id, 0) > 0;
}

void TutorialBehavior::SetIsTutorialCompleted(bool value) {
    engine::PlayerPrefs::SetInt(PREFS_KEY + id, value ? 1 : 0);
}

void TutorialBehavior::Initialize(TutorialController& controller) {
    tutorialController = &controller;
    // This destroys any earlier sequencer, whose destructor stops the routine it was running.
    tutorialSequencer = std::make_unique<TutorialSequencer>(*this);
    doneSubscriptions_.clear();  // they belonged to the old sequencer
    ReloadSequencer();
    OnInitialized();
}

void TutorialBehavior::ReloadSequencer() {
    if (!tutorialSequencer) return;
    tutorialSequencer->Clear();
    for (const auto& stage : stages) tutorialSequencer->Add(stage.get());
}

bool TutorialBehavior::HasController() const {
    if (tutorialController && tutorialSequencer) return true;
    engine::Debug::LogError("TutorialBehavior " + id + " has no controller; it is not initialized");
    return false;
}

void TutorialBehavior::SubscribeDone() {
    doneSubscriptions_.push_back(tutorialSequencer->OnSequenceDone.Subscribe([this] { Done(); }));
}

void TutorialBehavior::UnsubscribeDone() {
    if (doneSubscriptions_.empty() || !tutorialSequencer) return;
    tutorialSequencer->OnSequenceDone.Unsubscribe(doneSubscriptions_.back());
    doneSubscriptions_.pop_back();
}

void TutorialBehavior::Begin() {
    if (!HasController()) return;
    if (!tutorialController->TryBeginTutorial(id)) return;
    // Subscribing follows the claim, so a refused Begin leaves no subscription behind. It precedes
    // Play because a sequence without stages can end within the first step.
    SubscribeDone();
    tutorialSequencer->Play();
}

void TutorialBehavior::Stop() {
    if (!HasController()) return;
    if (!tutorialController->TryStopTutorial()) return;
    // Playing removes finished stages from the queue, so it is refilled for the next Begin to
    // start at the first stage.
    ReloadSequencer();
    UnsubscribeDone();
}

void TutorialBehavior::Done() {
    if (!HasController()) return;
    // Listeners of OnTutorialDone run inside this call, before the completed mark is written
    // below.
    if (!tutorialController->TryDoneTutorial()) return;
    UnsubscribeDone();
    SetIsTutorialCompleted(true);
}

engine::CoroutineHandle TutorialBehavior::Invoke(std::function<void()> callback, float seconds) {
    if (!HasController()) return {};
    return tutorialController->Invoke(std::move(callback), seconds);
}

engine::CoroutineHandle TutorialBehavior::StartRoutine(engine::Coroutine routine) {
    if (!HasController()) return {};
    return tutorialController->StartRoutine(std::move(routine));
}

void TutorialBehavior::StopRoutine(engine::CoroutineHandle handle) {
    if (!handle) return;
    // Without a controller this does nothing and logs nothing.
    if (TutorialController* controller = tutorialController.get()) controller->StopRoutine(handle);
}

}  // namespace Module::General
