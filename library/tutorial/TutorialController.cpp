/*
 * Keeps the map of known tutorials and the single active one. OnLaunch fills the map and hands
 * this controller to each behaviour it accepts. Behaviours then claim the active slot with
 * TryBeginTutorial and free it with TryStopTutorial or TryDoneTutorial, which differ only in the
 * event they raise.
 */
#include "library/tutorial/TutorialController.h"

#include "engine/log/Debug.h"
#include "library/tutorial/TutorialSettings.h"

namespace Module::General {

void TutorialController::OnLaunch() {
    tutorialsMap.clear();
    TutorialSettings* settings = TutorialSettings::Instance();
    if (!settings) return;
    for (const auto& entry : settings->behaviors) {
        TutorialBehavior* behavior = entry.get();
        // A missing asset was reported by its loader.
        if (!behavior) continue;
        // The entry is in the map before Initialize runs, so a behaviour that begins itself in
        // OnInitialized is found. For a repeated id the first entry stays and the later one is not
        // initialised.
        if (!tutorialsMap.emplace(behavior->ID(), entry).second) {
            engine::Debug::LogError("Tutorial with id \"" + behavior->ID() +
                                    "\" is listed twice in tutorials collection.");
            continue;
        }
        behavior->Initialize(*this);
    }
}

bool TutorialController::TryBeginTutorial(const std::string& id) {
    if (activeTutorial) {
        engine::Debug::LogError("Tutorial with id \"" + activeTutorial->ID() +
                                "\" already launched.");
        return false;
    }
    auto it = tutorialsMap.find(id);
    if (it == tutorialsMap.end()) {
        engine::Debug::LogError("There is no tutorial with id \"" + id +
                                "\" in tutorials collection.");
        return false;
    }
    activeTutorial = it->second.get();
    return true;
}

bool TutorialController::TryEndTutorial(engine::Event<const std::string&>& event) {
    if (!activeTutorial) {
        engine::Debug::LogWarning("No active tutorials.");
        return false;
    }
    const std::string id = activeTutorial->ID();
    // The slot is freed before the event, so a listener can begin the next tutorial at once. The
    // id was copied beforehand because the pointer is gone by then.
    activeTutorial = nullptr;
    event.Invoke(id);
    return true;
}

bool TutorialController::TryStopTutorial() {
    return TryEndTutorial(OnTutorialBreak);
}

bool TutorialController::TryDoneTutorial() {
    return TryEndTutorial(OnTutorialDone);
}

engine::CoroutineHandle TutorialController::Invoke(std::function<void()> callback, float seconds) {
    return StartCoroutine(InvokeRoutine(std::move(callback), seconds));
}

// The callback is taken by value so that it lives in the coroutine during the wait.
engine::Coroutine TutorialController::InvokeRoutine(std::function<void()> callback, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

void TutorialController::Update() {
    if (activeTutorial) activeTutorial->OnUpdate();
}

void TutorialController::FixedUpdate() {
    if (activeTutorial) activeTutorial->OnFixedUpdate();
}

}  // namespace Module::General
