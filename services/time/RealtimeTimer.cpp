/*
 * Runs a countdown against the wall clock, with its two moments kept both in the preference store
 * and in memory. Start and Initialize arm the frame check and subscribe to the service; from then
 * on OnUpdate first reports a clock violation, then completes the timer when no time is left. The
 * store decides whether the timer is active, but the time left comes from the moments in memory,
 * so a timer found in the store needs Initialize before its time is read.
 */
#include "services/time/RealtimeTimer.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/extensions/Extensions.h"
#include "services/time/LegacyDateTimeText.h"
#include "services/time/SimpleTimeValidator.h"

namespace Brawnex::Services {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

RealtimeTimer::RealtimeTimer(RealtimeService* service, std::string key,
                             std::shared_ptr<ITimeValidator> validator)
    : timerKey(std::move(key)),
      timeValidator(validator ? std::move(validator) : std::make_shared<SimpleTimeValidator>()),
      realtimeService(service) {}

RealtimeTimer::~RealtimeTimer() {
    Deinitialize();
}

DateTime RealtimeTimer::DateTimeOffsetedNow() const {
    return DateTimeNow() - TimeSpan::FromSeconds(OffsetSeconds());
}

bool RealtimeTimer::IsTimerActive() const {
    return PlayerPrefs::HasKey(StartTimeKey()) && PlayerPrefs::HasKey(FinishTimeKey());
}

TimeSpan RealtimeTimer::TimeLeft() const {
    if (!IsTimerActive()) return TimeSpan::Zero();
    return finishTime - DateTimeOffsetedNow();
}

bool RealtimeTimer::IsTimeValidationFailed() const {
    return timeValidator->ValidDateTimeNow() == ValidationFailedDateTime;
}

bool RealtimeTimer::IsTimeValid() const {
    // A failed validator returns a sentinel date, which would make the device look far ahead; the
    // clock is accepted instead.
    if (IsTimeValidationFailed()) return true;
    // One-sided: a device clock behind the validator always passes.
    const TimeSpan ahead = DateTimeOffsetedNow() - timeValidator->ValidDateTimeNow();
    return ahead.TotalMinutes() <= ALLOWED_CLOCK_AHEAD_MINUTES;
}

void RealtimeTimer::Start(float durationSeconds) {
    if (IsTimerActive())
        engine::Debug::Log("Trying to Start already active timer with key " + timerKey);
    startTime = DateTimeOffsetedNow();
    StoreMoment(StartTimeKey(), startTime);
    finishTime = DateTimeOffsetedNow() + TimeSpan::FromSeconds(durationSeconds);
    StoreMoment(FinishTimeKey(), finishTime);
    PlayerPrefs::Save();
    Initialize();
}

void RealtimeTimer::AddTime(float seconds) {
    if (!IsTimerActive()) {
        engine::Debug::LogError("Add time is impossible! Timer " + timerKey + " is not active!");
        return;
    }
    finishTime += TimeSpan::FromSeconds(seconds);
    StoreMoment(FinishTimeKey(), finishTime);
    PlayerPrefs::Save();
}

void RealtimeTimer::Stop() {
    // An inactive timer has zero time left, so without clearing this flag the next frame would
    // complete it again.
    shouldCheckForStop = false;
    PlayerPrefs::DeleteKey(StartTimeKey());
    PlayerPrefs::DeleteKey(FinishTimeKey());
    PlayerPrefs::Save();
}

void RealtimeTimer::Complete(bool ignoreTimeValidation) {
    if (!ignoreTimeValidation && !IsTimeValid()) {
        ValidateTime();
        return;
    }
    // Stop comes before the event so that a listener may call Start at once; in the other order
    // Stop would delete the new moments.
    Stop();
    onTimeOver.Invoke();
}

void RealtimeTimer::Initialize() {
    // Set even when nothing is stored; such a timer counts as over and raises OnTimeOver at the
    // next service update.
    shouldCheckForStop = true;
    if (IsTimerActive()) ReadMoments();
    // Subscribed once however often the timer is (re)started.
    if (RealtimeService* service = realtimeService.get()) {
        if (!updateHandle)
            updateHandle = service->OnUpdateEvent().Subscribe([this] { OnUpdate(); });
        if (!focusHandle)
            focusHandle =
                service->OnApplicationFocusEvent().Subscribe([this](bool) { ValidateTime(); });
        if (!pauseHandle)
            pauseHandle =
                service->OnApplicationPauseEvent().Subscribe([this](bool) { ValidateTime(); });
    }
    ValidateTime();
}

void RealtimeTimer::Deinitialize() {
    if (RealtimeService* service = realtimeService.get()) {
        service->OnUpdateEvent().Unsubscribe(updateHandle);
        service->OnApplicationFocusEvent().Unsubscribe(focusHandle);
        service->OnApplicationPauseEvent().Unsubscribe(pauseHandle);
    }
    // Emptied handles let a later Initialize subscribe again. The stored moments are left alone,
    // so the countdown outlives this object.
    updateHandle = {};
    focusHandle = {};
    pauseHandle = {};
    onTimeOver.Clear();
}

void RealtimeTimer::ValidateTime() {
    if (IsTimeValid()) return;
    engine::Debug::LogError("Time Validation violated!");
    // Measured from the raw device time, so a new offset replaces the old one and does not add to
    // it. With the device at 12:10 and the validator at 12:00 the offset is 600 seconds, and the
    // timer's now becomes 12:00.
    const TimeSpan offset = DateTimeNow() - timeValidator->ValidDateTimeNow();
    offsetSeconds.store(offset.TotalSeconds(), std::memory_order_release);
    hasValidationFailed.store(true, std::memory_order_release);
}

void RealtimeTimer::ValidateTimeAsync() {
    if (!validationTasks) validationTasks = std::make_unique<engine::TaskGroup>();
    validationTasks->Run([this] { ValidateTime(); });
}

void RealtimeTimer::UpdateValidationState() {
    // Reading and clearing in one step keeps a violation that a worker raises meanwhile; several
    // raised before one frame are reported once, with the latest offset.
    if (hasValidationFailed.exchange(false, std::memory_order_acq_rel))
        onValidationViolated.Invoke(OffsetSeconds());
}

void RealtimeTimer::UpdateTimerState() {
    if (shouldCheckForStop && TimeLeft() <= TimeSpan::Zero()) Complete(false);
}

void RealtimeTimer::OnUpdate() {
    UpdateValidationState();
    UpdateTimerState();
}

void RealtimeTimer::StoreMoment(const std::string& key, DateTime moment) {
    PlayerPrefs::SetString(key, moment.ToIsoString());
}

void RealtimeTimer::ReadMoments() {
    const std::string startText = PlayerPrefs::GetString(StartTimeKey());
    const std::string finishText = PlayerPrefs::GetString(FinishTimeKey());
    DateTime start, finish;
    // Parsed into locals, so the members change only when both texts are readable.
    if (DateTime::TryParseIso(startText, start) && DateTime::TryParseIso(finishText, finish)) {
        startTime = start;
        finishTime = finish;
        return;
    }
    if (TryReadLegacyMoments(startText, finishText)) {
        // Rewritten once, so a later change of the device's culture cannot
        // read them differently.
        StoreMoment(StartTimeKey(), startTime);
        StoreMoment(FinishTimeKey(), finishTime);
        PlayerPrefs::Save();
        return;
    }
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Timer {0}: the stored moments \"{1}\" and \"{2}\" cannot be read; the timer ends now",
        timerKey, startText, finishText));
    // Leaves no time, so the next frame check completes the timer through the usual path, which
    // also deletes the unreadable texts.
    startTime = finishTime = DateTimeOffsetedNow();
}

bool RealtimeTimer::TryReadLegacyMoments(const std::string& startText,
                                         const std::string& finishText) {
    using Order = LegacyDateTimeText::DateOrder;
    const DateTime now = DateTimeOffsetedNow();
    bool parsed = false;
    // Month first unless that reads as a start after the finish or in the
    // future, which day first then explains.
    for (Order order : {Order::MonthFirst, Order::DayFirst}) {
        DateTime start, finish;
        if (!LegacyDateTimeText::TryParse(startText, order, start) ||
            !LegacyDateTimeText::TryParse(finishText, order, finish))
            continue;
        // Take 05/04 to 06/04, read on 6 April. Month first gives 4 May to 4 June, a start in the
        // future, so it is kept only as a fallback; day first gives 5 to 6 April and replaces it.
        // If neither order is plausible, the first one that parsed stays.
        const bool plausible = start <= finish && start <= now;
        if (!parsed || plausible) {
            startTime = start;
            finishTime = finish;
            parsed = true;
        }
        if (plausible) break;
    }
    return parsed;
}

}  // namespace Brawnex::Services
