#pragma once
// A wall-clock countdown that survives restarts: its start and finish moments
// live in the preference store under "<key>_Start" and "<key>_Finish" (ISO
// 8601 UTC; the device-format texts of older builds are still read), and the
// timer is running exactly while both keys exist. Each frame of its
// RealtimeService it completes once the finish moment has passed.
//
// A clock validator guards against a device clock set forward: when the device
// runs more than a minute ahead of the validator, the timer moves its own
// "now" back by the difference and reports it through OnValidationViolated at
// the next frame. Every game timer uses SimpleTimeValidator (the device clock).
//
// Main thread only, except ValidateTimeAsync's task, which only writes the
// offset and then raises the flag the frame step reads.

#include <atomic>
#include <memory>
#include <string>

#include "engine/calendar/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/jobs/TaskGroup.h"
#include "services/time/ITimeValidator.h"
#include "services/time/RealtimeService.h"

namespace Brawnex::Services {

class RealtimeTimer {
public:
    /// What a validator returns when it could not get a time.
    static constexpr engine::DateTime ValidationFailedDateTime = engine::DateTime::MinValue();
    /// How far the device clock may run ahead of the validator.
    static constexpr double ALLOWED_CLOCK_AHEAD_MINUTES = 1.0;

    /// A null validator means a new SimpleTimeValidator. The service may be
    /// null; the timer then never steps by itself.
    RealtimeTimer(RealtimeService* realtimeService, std::string timerKey,
                  std::shared_ptr<ITimeValidator> timeValidator = nullptr);
    /// Deinitialize.
    virtual ~RealtimeTimer();
    RealtimeTimer(const RealtimeTimer&) = delete;
    RealtimeTimer& operator=(const RealtimeTimer&) = delete;

    /// Raised when the timer completes.
    engine::Event<>& OnTimeOver() { return onTimeOver; }
    /// Raised at the frame after a violation, with the offset in seconds.
    engine::Event<double>& OnValidationViolated() { return onValidationViolated; }

    /// The device's current UTC time.
    engine::DateTime DateTimeNow() const { return engine::DateTime::UtcNow(); }
    /// DateTimeNow minus the measured clock offset: the timer's "now".
    engine::DateTime DateTimeOffsetedNow() const;
    engine::DateTime StartTime() const { return startTime; }
    engine::DateTime FinishTime() const { return finishTime; }
    const std::string& TimerKey() const { return timerKey; }
    std::string StartTimeKey() const { return timerKey + "_Start"; }
    std::string FinishTimeKey() const { return timerKey + "_Finish"; }
    /// Both moments are stored.
    bool IsTimerActive() const;
    /// Finish minus now (negative once over); zero when not active.
    engine::TimeSpan TimeLeft() const;
    /// TimeLeft is zero or less; an inactive timer is over.
    bool IsTimeOver() const { return TimeLeft() <= engine::TimeSpan::Zero(); }
    /// The validator failed, or the device runs at most a minute ahead of it.
    bool IsTimeValid() const;
    bool IsTimeValidationFailed() const;
    bool IsTimeValidationAvailable() const { return timeValidator->IsValidationAvailable(); }
    double OffsetSeconds() const { return offsetSeconds.load(std::memory_order_acquire); }

    /// Starts (or, logged, restarts) the countdown and stores both moments.
    void Start(float durationSeconds);
    /// Moves the finish moment; logged and skipped when not active.
    void AddTime(float seconds);
    /// Deletes both moments; the subscriptions stay.
    void Stop();
    /// Stop and OnTimeOver, unless the clock check fails (then it re-validates
    /// and the timer runs on the corrected clock).
    void Complete(bool ignoreTimeValidation);
    /// Reads the stored moments, subscribes to the service (once) and validates.
    void Initialize();
    /// Drops the service subscriptions and every OnTimeOver listener.
    void Deinitialize();
    void ValidateTime();
    /// ValidateTime on a worker task.
    void ValidateTimeAsync();
    /// Reports a pending violation.
    void UpdateValidationState();
    /// Completes the timer once its time is up.
    void UpdateTimerState();
    /// The frame step.
    void OnUpdate();

private:
    void StoreMoment(const std::string& key, engine::DateTime moment);
    /// Reads both moments; unreadable texts end the timer now (logged).
    void ReadMoments();
    bool TryReadLegacyMoments(const std::string& startText, const std::string& finishText);

    std::string timerKey;
    std::shared_ptr<ITimeValidator> timeValidator;
    engine::Ref<RealtimeService> realtimeService;
    bool shouldCheckForStop = false;
    engine::DateTime startTime;
    engine::DateTime finishTime;
    /// Written before hasValidationFailed is raised.
    std::atomic<double> offsetSeconds{0.0};
    std::atomic<bool> hasValidationFailed{false};

    engine::Event<> onTimeOver;
    engine::Event<double> onValidationViolated;
    engine::EventHandle updateHandle;
    engine::EventHandle focusHandle;
    engine::EventHandle pauseHandle;
    /// Made at the first ValidateTimeAsync; last, so that its destructor waits
    /// for a running validation before anything it reads is gone.
    std::unique_ptr<engine::TaskGroup> validationTasks;
};

}  // namespace Brawnex::Services
