/*
 * Keeps channels and notifications in memory and passes channel, schedule and cancel requests on
 * to a backend when one is set. A channel has to be registered before SendNotification accepts it.
 * An accepted notification waits in scheduled_ until DeliverDue copies it to displayed_ and raises
 * the event, or TapNotification makes it the opening intent; its id stays the same throughout. The
 * opening intent and the permission come from the backend if there is one, otherwise from the
 * members here.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

std::string Describe(const PostedNotification& posted) {
    const Notification& n = posted.notification;
    std::string text = "#" + std::to_string(posted.id) + " \"" + n.title + "\" on channel \"" +
                       posted.channelId + "\" for " + n.fireTime.ToIsoString();
    if (n.repeatInterval) {
        const double hours = n.repeatInterval->TotalHours();
        // Whole hours print as hours, anything else as seconds: 90 minutes gives 1.5, which
        // differs from its floor of 1.
        text += hours == std::floor(hours)
                    ? ", every " + std::to_string(static_cast<long long>(hours)) + " h"
                    : ", every " + std::to_string(n.repeatInterval->TotalSeconds()) + " s";
    }
    return text;
}

}  // namespace

LocalNotifications::LocalNotifications(Engine& /*engine*/) {}

LocalNotifications* LocalNotifications::Instance() {
    Engine* engine = Engine::Current();
    // Null during shutdown as well, so callers have to check the result even when an engine
    // exists.
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<LocalNotifications>();
}

void LocalNotifications::Initialize() {
    if (backend_ && !initialized_) backend_->Initialize();
    // Set without a backend too, so that SetBackend knows to initialize one plugged in later.
    initialized_ = true;
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Debug::LogError("LocalNotifications: a channel without an id was refused");
        return;
    }
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it == channels_.end())
        channels_.push_back(channel);
    else
        *it = channel;
    if (backend_) backend_->RegisterChannel(channel);
}

NotificationChannel LocalNotifications::GetNotificationChannel(const std::string& id) const {
    for (const auto& channel : channels_)
        if (channel.id == id) return channel;
    return {};
}

int LocalNotifications::SendNotification(const Notification& notification,
                                         const std::string& channelId) {
    // The lookup signals "not found" by an empty id, which no registered channel can have because
    // RegisterNotificationChannel refuses it.
    if (channelId.empty() || GetNotificationChannel(channelId).id.empty()) {
        Debug::LogError("LocalNotifications: \"" + notification.title +
                        "\" was refused: the channel \"" + channelId + "\" is not registered");
        return -1;
    }
    if (notification.repeatInterval && *notification.repeatInterval <= TimeSpan::Zero()) {
        Debug::LogError("LocalNotifications: \"" + notification.title +
                        "\" was refused: its repeat interval is not positive");
        return -1;
    }
    // The id is taken only after both checks, so a refused request uses none up and the first
    // accepted one gets 1.
    PostedNotification posted{++lastId_, channelId, notification};
    Debug::Log("LocalNotifications: scheduled " + Describe(posted));
    scheduled_.push_back(posted);
    if (backend_) backend_->Schedule(posted);
    return posted.id;
}

void LocalNotifications::CancelAllDisplayedNotifications() {
    displayed_.clear();
    if (backend_) backend_->CancelAllDisplayed();
}

void LocalNotifications::CancelAllScheduledNotifications() {
    if (!scheduled_.empty())
        Debug::Log("LocalNotifications: cancelled " + std::to_string(scheduled_.size()) +
                   " scheduled");
    scheduled_.clear();
    if (backend_) backend_->CancelAllScheduled();
}

void LocalNotifications::CancelAllNotifications() {
    CancelAllDisplayedNotifications();
    CancelAllScheduledNotifications();
}

std::optional<PostedNotification> LocalNotifications::GetLastNotificationIntent() const {
    if (backend_) return backend_->LastIntent();
    return intent_;
}

bool LocalNotifications::HasPermission() const {
    return backend_ ? backend_->HasPermission() : permission_;
}

void LocalNotifications::DeliverDue(DateTime utcNow) {
    // Listeners run after the scan and over this local copy, so one that schedules or cancels
    // cannot invalidate the iteration.
    std::vector<PostedNotification> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->notification.fireTime > utcNow) {
            ++it;
            continue;
        }
        // Copied before fireTime moves on, so the shown notification keeps the moment it was due.
        due.push_back(*it);
        if (const auto& interval = it->notification.repeatInterval) {
            // The next moment of the series after now.
            const double periods = std::floor((utcNow - it->notification.fireTime).TotalSeconds() /
                                              interval->TotalSeconds()) +
                                   1.0;
            // Jumps over missed moments, so a long gap shows the notification once. Due at 10:00
            // every hour and delivered at 12:30: floor(2.5) + 1 = 3 periods, next at 13:00. At
            // exactly 12:00 it is also 3, so the new time lies after now. SendNotification's check
            // for a positive interval keeps the divisor above zero.
            it->notification.fireTime += *interval * periods;
            ++it;
        } else {
            it = scheduled_.erase(it);
        }
    }
    for (const auto& posted : due) {
        Debug::Log("LocalNotifications: shown " + Describe(posted));
        displayed_.push_back(posted);
        OnNotificationReceived.Invoke(posted);
    }
}

bool LocalNotifications::TapNotification(int id) {
    for (auto* list : {&scheduled_, &displayed_}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const PostedNotification& p) { return p.id == id; });
        if (it == list->end()) continue;
        // Copied before the erase below, which invalidates the iterator; the log line therefore
        // reads intent_.
        intent_ = *it;
        // A repeating one not shown yet stays in its series.
        if (list == &displayed_ || !it->notification.repeatInterval) list->erase(it);
        Debug::Log("LocalNotifications: opened by " + Describe(*intent_));
        return true;
    }
    return false;
}

void LocalNotifications::SetBackend(std::shared_ptr<Backend> backend) {
    backend_ = std::move(backend);
    if (backend_ && initialized_) backend_->Initialize();
}

}  // namespace engine
