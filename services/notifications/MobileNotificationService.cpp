/*
 * Decides which authored messages become reminders and when, and reports to analytics how earlier
 * ones fared. Construct stores the dependencies and runs Initialize, which finds the message that
 * opened the game; Start relies on that result, so it has to come later. Pausing or quitting
 * rebuilds the schedule through SetupNotifications, SendNotification and ScheduleNotification, and
 * regaining focus cancels it. ScheduleNotification also records title and time in the sent record,
 * which the next Start reads and empties.
 */
#include "services/notifications/MobileNotificationService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "analytics/contracts/MobileNotificationAnalyticsController.h"
#include "engine/calendar/LocalTime.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/platform/LocalNotifications.h"
#include "services/economy/ICurrencyService.h"
#include "services/notifications/ActiveLeagueRewardsNotificationTrigger.h"
#include "services/notifications/FreeRouletteAccessNotificationTrigger.h"
#include "services/notifications/GameUpdateNotificationTrigger.h"
#include "services/notifications/HoursAfterGameNotificationTrigger.h"
#include "services/notifications/NeedCupsNotificationTrigger.h"
#include "services/notifications/RareRouletteAccessNotificationTrigger.h"
#include "services/notifications/SpecialTimeNotificationTrigger.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersInstaller.h"
#include "ui/screens/contracts/ILeagueAvailableRewards.h"

namespace Brawnex::MobileNotifications {

namespace {

constexpr int64_t kTicksPerMinute = engine::DateTime::kTicksPerSecond * 60;

// None, an empty string and blanks all count as blank, as all_of is true for an empty range. The
// unsigned char parameter matters because isspace is undefined for negative values.
bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(),
                                [](unsigned char c) { return std::isspace(c) != 0; });
}

// A device without a notification center counts as having no permission.
bool HasNotificationPermission() {
    const auto* center = engine::LocalNotifications::Instance();
    return center && center->HasPermission();
}

/// Today (local) at hour:minute with the seconds of `now`; a moment that has
/// already passed moves to the same time tomorrow.
engine::DateTime TodayAt(engine::DateTime now, int32_t hour, int32_t minute) {
    // At 14:10:25 a request for 13:30 gives 13:30:25, which has passed, so it becomes 13:30:25
    // tomorrow; at 09:00:05 it gives 13:30:05 today.
    const engine::DateTime time = engine::DateTime::FromTicks(
        now.Date().Ticks() + (int64_t{hour} * 60 + minute) * kTicksPerMinute +
        now.Ticks() % kTicksPerMinute);
    // The comparison is strict: asking for the current minute gives exactly `now`, and that moves
    // to tomorrow instead of firing at once.
    return time > now ? time : time + engine::TimeSpan::FromDays(1);
}

/// Today at an hour and a minute drawn from the trigger's window.
engine::DateTime DrawnTimeToday(engine::DateTime now, const DrawnTimeNotificationTrigger& trigger) {
    // Hour and minute are drawn independently, so the window is not one continuous span. Hours 10
    // to 12 with minutes 0 to 30 can give 10:29 or 11:05, but never 10:45.
    const int hour = engine::Random::Range(trigger.StartHoursTimeNotification(),
                                           trigger.EndHoursTimeNotification());
    const int minute = engine::Random::Range(trigger.StartMinutesTimeNotification(),
                                             trigger.EndMinutesTimeNotification());
    return TodayAt(now, hour, minute);
}

// Drops the fraction toward zero, so 99.9 counts as 99 and does not reach a threshold of 100.
int WholeBalance(const Currency::ICurrencyService& currency, Currency::CurrencyType type) {
    return static_cast<int>(std::trunc(currency.GetCurrencyValue(type)));
}

}  // namespace

// Keeps the addresses of the arguments, so they must outlive this service. Initialize stays last
// because it reads the preferences, providers, options and messages stored above it.
void MobileNotificationService::Construct(
    Currency::ICurrencyService& currency, Services::IPreferenceManager& preferences,
    Services::Analytics::IAnalyticsService& analyticsService,
    const MobileNotificationProviders& notificationProviders,
    const MobileNotificationOptions& notificationOptions,
    const MobileNotificationMessages& notificationMessages,
    const StoreButtonsDataInstaller::RouletteTable& storeRouletteSettings,
    const League::LeagueProgressInstaller::LeagueProgress& leagues,
    const Services::RealtimeTimersControl& timers,
    engine::Optional<UI::ILeagueAvailableRewards> leagueRewards) {
    currencyService = &currency;
    preferenceManager = &preferences;
    providers = &notificationProviders;
    options = &notificationOptions;
    messages = &notificationMessages;
    leagueProgress = &leagues;
    realtimeTimers = &timers;
    // An optional dependency: SendNotification tests it for null and then skips the league
    // reminder.
    leagueAvailableRewards = leagueRewards.Get();

    StoreButtonsDataInstaller::StoreRouletteData rare;
    if (storeRouletteSettings.TryGetValue(Roulette::RouletteType::Rare, rare))
        rareRouletteGemsCost = rare.GemsCost;
    else
        engine::Debug::LogError(
            "MobileNotificationService: the store settings have no Rare roulette price; the "
            "rare-roulette notification is never scheduled");

    analyticsController =
        analyticsService
            .GetAnalyticsController<Services::Analytics::MobileNotificationAnalyticsController>();
    Initialize();
}

// Off until Initialize has loaded the record, even though a new record starts with notifications
// on.
bool MobileNotificationService::IsActive() const {
    return saveData && saveData->IsActive();
}

bool MobileNotificationService::IsDebug() const {
    return saveData && saveData->IsDebug();
}

// With `value` false SetupNotifications returns at once, so the explicit cancel is what removes
// the reminders already scheduled. The event comes last, when listeners can read the new state and
// the schedule is done.
void MobileNotificationService::SetIsActive(bool value) {
    if (!saveData) return;
    saveData->SetIsActive(value);
    preferenceManager->SaveValue(saveData);
    DeInitializeNotifications();
    SetupNotifications();
    onSetNotificationState.Invoke();
}

void MobileNotificationService::SetIsDebug(bool value) {
    if (!saveData) return;
    saveData->SetIsDebug(value);
    preferenceManager->SaveValue(saveData);
}

void MobileNotificationService::Initialize() {
    if (!preferenceManager) return;
    saveData = preferenceManager->LoadValue<MobileNotificationSaveData>();
    // Both results of an earlier run are cleared, since the loop below writes them only when a
    // payload matches.
    clickedMessageData = nullptr;
    lastClickedNotificationReturnedResult.reset();

    for (const auto& provider : *providers) {
        if (!provider) continue;
        std::optional<std::string> lastNotificationData;
        provider->Initialize(*this, *options, lastNotificationData);
        if (IsNullOrWhiteSpace(lastNotificationData)) continue;
        // The search does not stop at a match: if several messages share the title, or several
        // providers return a payload, the last match wins.
        for (const auto& message : *messages) {
            if (!message || message->TitleKey() != *lastNotificationData) continue;
            clickedMessageData = message.get();
            lastClickedNotificationReturnedResult = message->RetrieveCustomDataString();
        }
    }

    // Remembers the permission at set-up, so CheckNotificationRefusal can tell a permission lost
    // during this session from one that was never there.
    wasGetPermissionEarly = HasNotificationPermission();
    isInitialized = true;
}

void MobileNotificationService::DeInitializeNotifications() {
    if (!providers) return;
    for (const auto& provider : *providers)
        if (provider) provider->DeInitializeNotifications();
}

// Builds the whole schedule anew. Cancelling first keeps repeated calls, such as a pause followed
// by a quit, from piling up duplicates.
void MobileNotificationService::SetupNotifications() {
    if (!IsActive()) return;
    DeInitializeNotifications();

    // A vector of pairs keeps the groups in the order in which the messages first name them.
    std::vector<std::pair<int32_t, std::vector<const MobileNotificationMessageData*>>> groups;
    for (const auto& message : *messages) {
        if (!message) continue;
        const int32_t group = message->MessageGroupIndex();
        if (group == 0) {
            SendNotification(*message);
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& entry) { return entry.first == group; });
        if (it == groups.end()) it = groups.insert(groups.end(), {group, {}});
        // A message listed twice is entered once, so it does not get a double chance in the draw.
        if (std::find(it->second.begin(), it->second.end(), message.get()) == it->second.end())
            it->second.push_back(message.get());
    }
    for (const auto& [group, members] : groups) {
        // The upper bound is exclusive, and a group is never empty because it is created just
        // before its first member is added. The draw comes before the trigger's condition is
        // tested: if the drawn message's condition fails, the group sends nothing this time.
        const int index = engine::Random::Range(0, static_cast<int>(members.size()));
        SendNotification(*members[static_cast<size_t>(index)]);
    }
}

// Picks the rule by the trigger's concrete type and schedules only if the rule's condition holds
// now. A type without a branch here is ignored silently, so a new trigger needs its own branch.
void MobileNotificationService::SendNotification(const MobileNotificationMessageData& message) {
    const MobileNotificationTrigger* trigger = message.NotificationTrigger();
    if (!trigger) return;
    const engine::DateTime now = engine::LocalTime::Now();

    if (const auto* league = dynamic_cast<const ActiveLeagueRewardsNotificationTrigger*>(trigger)) {
        if (leagueAvailableRewards && leagueAvailableRewards->AvailableRewardsCount() > 0)
            ScheduleNotification(
                message,
                TodayAt(now, league->HoursTimeNotification(), league->MinutesTimeNotification()),
                league->RepeatHoursDelay());
    } else if (dynamic_cast<const FreeRouletteAccessNotificationTrigger*>(trigger)) {
        const auto* timer =
            realtimeTimers->GetRealtimeTimer(Services::RealtimeTimersInstaller::ROULETTES_TIMER);
        // The finish is in UTC while `now` is local, so only the remaining span is carried over:
        // with a finish at 12:00 UTC, 10:00 UTC now and 13:00 on the local clock, the message is
        // set for 15:00 local.
        if (timer && timer->IsTimerActive())
            ScheduleNotification(message, now + (timer->FinishTime() - engine::DateTime::UtcNow()),
                                 0);
    } else if (dynamic_cast<const GameUpdateNotificationTrigger*>(trigger)) {
        // Never scheduled.
    } else if (const auto* cups = dynamic_cast<const NeedCupsNotificationTrigger*>(trigger)) {
        const int balance = WholeBalance(*currencyService, Currency::CurrencyType::Cups);
        const int margin = cups->CupsForNextLeagueMax();
        const auto* league = leagueProgress->GetLeagueDataByLeagueType(
            leagueProgress->GetLeagueTypeByCups(static_cast<float>(balance)));
        // Holds when the balance is within the margin of the current league's upper score and,
        // less the margin, still below the last league's needed cups. With margin 50, upper score
        // 500 and last league at 3000, a balance of 460 passes (410 < 3000, 510 >= 500), while 440
        // fails (490 < 500). A missing league also fails, before it is dereferenced.
        if (balance - margin < leagueProgress->GetNeededCupsOfLastAccessLeague() && league &&
            balance + margin >= league->LeagueScoreMaxValue())
            ScheduleNotification(message, DrawnTimeToday(now, *cups), cups->RepeatHoursDelay());
    } else if (const auto* hours =
                   dynamic_cast<const HoursAfterGameNotificationTrigger*>(trigger)) {
        // Counted from the moment the schedule is built, so each new pause pushes the reminder
        // back.
        ScheduleNotification(
            message, now + engine::TimeSpan::FromHours(hours->HoursForNextNotification()), 0);
    } else if (const auto* rare =
                   dynamic_cast<const RareRouletteAccessNotificationTrigger*>(trigger)) {
        // The price is inclusive: a balance equal to the cost is enough. Without a known price the
        // first test fails.
        if (rareRouletteGemsCost &&
            WholeBalance(*currencyService, Currency::CurrencyType::Gems) >= *rareRouletteGemsCost)
            ScheduleNotification(message, DrawnTimeToday(now, *rare), rare->RepeatHoursDelay());
    } else if (const auto* special = dynamic_cast<const SpecialTimeNotificationTrigger*>(trigger)) {
        // No condition applies, but each rebuild draws a new time.
        ScheduleNotification(message, DrawnTimeToday(now, *special), special->RepeatHoursDelay());
    }
}

void MobileNotificationService::ScheduleNotification(const MobileNotificationMessageData& message,
                                                     engine::DateTime time, int32_t repeatHours) {
    for (const auto& provider : *providers)
        if (provider) provider->SetNotification(message, time, true, repeatHours);
    // Stored in UTC because Start compares it with UtcNow.
    auto& record = SentSaveData();
    // The first moment scheduled for a title stands until the next start.
    record.SentNotifications().emplace(message.TitleKey(), engine::LocalTime::ToUtc(time));
    preferenceManager->SaveValue(sentSaveData);
}

SentNotificationsSaveData& MobileNotificationService::SentSaveData() {
    // Loaded on demand, since scheduling can happen before Start has read the record.
    if (!sentSaveData) sentSaveData = preferenceManager->LoadValue<SentNotificationsSaveData>();
    return *sentSaveData;
}

void MobileNotificationService::Start() {
    if (!preferenceManager) return;
    sentSaveData = preferenceManager->LoadValue<SentNotificationsSaveData>();
    startGameTime = engine::DateTime::UtcNow();
    started = true;

    auto& sent = sentSaveData->SentNotifications();
    if (analyticsController) {
        const std::string openedTitle = clickedMessageData ? clickedMessageData->TitleKey() : "";
        for (const auto& [title, time] : sent) {
            // A moment still ahead of this start has not been reached, so its title is not
            // reported.
            if (time > startGameTime) continue;
            // For a time of 12:00, a start at 12:40 from that message reports it as opened and as
            // quick; a start at 13:00 reports only the opening, as a full hour is excluded.
            const bool opened = clickedMessageData && title == openedTitle;
            analyticsController->SendMessageOpeningNotification(title, opened);
            // Opened within the hour it was shown.
            if (opened && (startGameTime - time) < engine::TimeSpan::FromHours(1))
                analyticsController->SendMessageSpeedNotifications(title);
        }
        analyticsController->SendMessagesDeliveredNotificationsRating();
    }
    // The emptied map is saved with the next scheduling.
    sent.clear();
}

// Reports a refusal only if permission was there at Initialize, is gone now, and the session is
// still young enough.
void MobileNotificationService::CheckNotificationRefusal() {
    // Before Start there is no valid startGameTime to measure from.
    if (!started || !analyticsController) return;
    const double minutes = (engine::DateTime::UtcNow() - startGameTime).TotalMinutes();
    // Whole minutes are compared, so the limit itself still counts: a limit of 5 would accept 5
    // min 59 s and reject 6 min.
    if (std::floor(minutes) > REFUSAL_CHECK_MINUTES || !wasGetPermissionEarly ||
        HasNotificationPermission())
        return;
    analyticsController->SendMessageRefusalKey(clickedMessageData ? clickedMessageData->TitleKey()
                                                                  : std::string());
}

// Resuming is not handled here; the reminders are cancelled when focus returns.
void MobileNotificationService::OnApplicationPause(bool paused) {
    if (paused) SetupNotifications();
}

void MobileNotificationService::OnApplicationFocus(bool hasFocus) {
    // Checked on gaining and on losing focus, as permission may have changed while the player was
    // elsewhere.
    CheckNotificationRefusal();
    // Losing focus cancels nothing, so reminders set by a pause survive whichever of the two calls
    // comes first.
    if (hasFocus) DeInitializeNotifications();
}

// The refusal check needs only the permission state and the clock; the rebuild then replaces
// whatever an earlier pause scheduled.
void MobileNotificationService::OnApplicationQuit() {
    CheckNotificationRefusal();
    SetupNotifications();
}

}  // namespace Brawnex::MobileNotifications
