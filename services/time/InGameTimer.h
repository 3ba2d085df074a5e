#pragma once
// A countdown of play time (unscaled, so slow motion does not stretch it) that
// survives restarts: "<key>_IsActive" (1 or 0) and "<key>_Timer" (the seconds
// left at the last save) in the preference store. It steps on its
// RealtimeService's physics step and saves at most every saveFrequency
// seconds of countdown. Nothing in the game makes one yet. Main thread only.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/time/RealtimeService.h"

namespace Brawnex::Services {

class InGameTimer {
public:
    InGameTimer(std::string timerKey, float saveFrequencySeconds);
    ~InGameTimer();
    InGameTimer(const InGameTimer&) = delete;
    InGameTimer& operator=(const InGameTimer&) = delete;

    /// Takes the event source and restores the stored state.
    void Construct(RealtimeService& realtimeService);

    /// Raised once when the countdown reaches 0.
    engine::Event<>& OnTimeOver() { return onTimeOver; }

    bool IsActive() const { return isActive; }
    /// A change subscribes or unsubscribes the step and stores the flag.
    void SetIsActive(bool value);
    float SecondsLeft() const { return timeLeft; }
    std::string KeyIsActive() const { return timerKey + "_IsActive"; }
    std::string KeyTimerValue() const { return timerKey + "_Timer"; }

    /// Starts (or, logged, restarts) the countdown.
    void Start(float durationSeconds);
    /// Starts an inactive timer for `seconds`, else adds them.
    void AddTime(float seconds);
    /// Ends the countdown without OnTimeOver; the stored seconds stay.
    void Stop();
    /// Stores the seconds left.
    void SaveTime();
    /// Stores the seconds left.
    void DeInitialize();

private:
    void OnFixedUpdate();
    void Subscribe(bool subscribe);

    std::string timerKey;
    float saveFrequency = 0;
    bool isActive = false;
    float timeLeft = 0;
    float lastUnscaledTime = 0;
    float lastSaveTime;
    engine::Ref<RealtimeService> realtimeService;
    engine::EventHandle fixedUpdateHandle;
    engine::Event<> onTimeOver;
};

}  // namespace Brawnex::Services
