/*
 * Counts down by subtracting the unscaled time that passed between physics steps, with an active
 * flag that decides whether the timer listens to those steps. Construct has to supply the service
 * before a countdown can run. Starting, stopping and running out all go through SetIsActive, which
 * stores the flag at once, while the seconds are stored only at intervals or on request.
 */
#include "services/time/InGameTimer.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Brawnex::Services {

using engine::PlayerPrefs;

InGameTimer::InGameTimer(std::string key, float saveFrequencySeconds)
    : timerKey(std::move(key)),
      saveFrequency(saveFrequencySeconds),
      lastSaveTime(std::numeric_limits<float>::infinity()) {}

InGameTimer::~InGameTimer() {
    Subscribe(false);
}

void InGameTimer::Construct(RealtimeService& service) {
    // Must run while the old service is still known, as the handle belongs to that service's
    // event.
    Subscribe(false);
    realtimeService = &service;
    // The service comes first: an active state subscribes to its physics step.
    isActive = PlayerPrefs::GetInt(KeyIsActive(), 0) > 0;
    if (isActive) {
        timeLeft = PlayerPrefs::GetFloat(KeyTimerValue(), 0.0f);
        // The count resumes from this moment, so time spent with the game closed is not taken off.
        lastUnscaledTime = engine::Time::unscaledTime();
        Subscribe(true);
    }
    lastSaveTime = std::numeric_limits<float>::infinity();
}

void InGameTimer::SetIsActive(bool value) {
    if (value == isActive) return;
    isActive = value;
    Subscribe(value);
    PlayerPrefs::SetInt(KeyIsActive(), value ? 1 : 0);
    PlayerPrefs::Save();
}

void InGameTimer::Subscribe(bool subscribe) {
    RealtimeService* service = realtimeService.get();
    if (!subscribe) {
        if (service) service->OnFixedUpdateEvent().Unsubscribe(fixedUpdateHandle);
        fixedUpdateHandle = {};
        return;
    }
    if (!service) {
        engine::Debug::LogError("InGameTimer " + timerKey +
                                " has no RealtimeService; it counts down once constructed");
        return;
    }
    if (!fixedUpdateHandle)
        fixedUpdateHandle = service->OnFixedUpdateEvent().Subscribe([this] { OnFixedUpdate(); });
}

void InGameTimer::OnFixedUpdate() {
    const float now = engine::Time::unscaledTime();
    timeLeft -= now - lastUnscaledTime;
    lastUnscaledTime = now;
    if (timeLeft <= 0) {
        timeLeft = 0;
        // Deactivated before the event is raised, so a handler that calls Start keeps its new
        // countdown.
        SetIsActive(false);
        onTimeOver.Invoke();
        return;
    }
    // With a saveFrequency of 5 and the last save at 60, the next save comes once fewer than 55
    // seconds are left. An infinite lastSaveTime makes the first step save.
    if (lastSaveTime - timeLeft > saveFrequency) {
        SaveTime();
        lastSaveTime = timeLeft;
    }
}

void InGameTimer::Start(float durationSeconds) {
    if (isActive) engine::Debug::Log("Trying to Start already active timer with key " + timerKey);
    timeLeft = durationSeconds;
    lastUnscaledTime = engine::Time::unscaledTime();
    lastSaveTime = std::numeric_limits<float>::infinity();
    SetIsActive(true);
}

void InGameTimer::AddTime(float seconds) {
    if (!isActive) {
        Start(seconds);
        return;
    }
    timeLeft += seconds;
}

void InGameTimer::Stop() {
    timeLeft = 0;
    SetIsActive(false);
}

void InGameTimer::SaveTime() {
    PlayerPrefs::SetFloat(KeyTimerValue(), timeLeft);
    PlayerPrefs::Save();
}

void InGameTimer::DeInitialize() {
    SaveTime();
}

}  // namespace Brawnex::Services
