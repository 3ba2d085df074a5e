/*
 * Turns the authored options and messages into calls on the device's notification center, which is
 * fetched again wherever it is needed; without a center nothing is registered, cancelled or sent.
 * Initialize has to run first, because it stores the options SetNotification reads and registers
 * the channels it looks up. A message's title term goes out as intent data and comes back through
 * GetLastNotificationRetrieveCustomData, where the service matches it to the message again. The
 * subscription to received notifications lasts from Initialize until Unsubscribe.
 */
#include "services/notifications/AndroidMobileNotificationProvider.h"

#include "engine/calendar/LocalTime.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/platform/LocalNotifications.h"
#include "library/log/CustomDebug.h"
#include "services/notifications/MobileNotificationMessageData.h"
#include "services/notifications/MobileNotificationOptions.h"

namespace Brawnex::MobileNotifications {

void AndroidMobileNotificationProvider::Initialize(
    IMobileNotificationService& notificationService, const MobileNotificationOptions& options,
    std::optional<std::string>& lastNotificationData) {
    // Cleared ahead of the early return, so a caller on a device without a center sees no payload
    // instead of an old one.
    lastNotificationData.reset();
    mobileNotificationService = &notificationService;
    mobileNotificationOptions = &options;

    auto* center = engine::LocalNotifications::Instance();
    if (!center) return;
    center->Initialize();
    for (const auto& channelData : options.AndroidChannelDatas()) CreateChannel(channelData);

    // Drops the handler of an earlier Initialize; otherwise its handle would be overwritten and
    // each notification would be handled twice.
    Unsubscribe();
    receivedHandle = center->OnNotificationReceived.Subscribe(
        [this](const engine::PostedNotification& notification) {
            OnNotificationReceived(notification);
        });

    // The payload is taken before the cancelling, so the result does not depend on what the center
    // keeps afterwards.
    lastNotificationData = GetLastNotificationRetrieveCustomData();
    DeInitializeNotifications();
}

void AndroidMobileNotificationProvider::DeInitializeNotifications() {
    auto* center = engine::LocalNotifications::Instance();
    if (!center) return;
    center->CancelAllDisplayedNotifications();
    center->CancelAllNotifications();
    center->CancelAllScheduledNotifications();
}

std::optional<std::string>
AndroidMobileNotificationProvider::GetLastNotificationRetrieveCustomData() {
    auto* center = engine::LocalNotifications::Instance();
    if (!center) return std::nullopt;
    const auto intent = center->GetLastNotificationIntent();
    if (!intent) return std::nullopt;
    // Empty intent data is passed on as it is, not as none; the service treats both as no payload.
    return intent->notification.intentData;
}

void AndroidMobileNotificationProvider::CreateChannel(
    const AndroidMobileNotificationChannelData& channelData) {
    auto* center = engine::LocalNotifications::Instance();
    if (!center) return;
    engine::NotificationChannel channel;
    channel.id = channelData.ChannelId();
    channel.name = channelData.ChannelName();
    channel.description = channelData.ChannelDescription();
    channel.importance = channelData.Importance();
    channel.lockScreenVisibility = channelData.LockScreenVisibility();
    channel.enableVibration = channelData.EnableVibration();
    // These three settings are the same for every channel, since the authored data has no field
    // for them.
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableLights = false;
    center->RegisterNotificationChannel(channel);
}

void AndroidMobileNotificationProvider::SetNotification(
    const MobileNotificationMessageData& messageData, engine::DateTime time, bool /*isExactTime*/,
    int32_t repeatHours) {
    auto* center = engine::LocalNotifications::Instance();
    if (!center) return;
    engine::Notification notification;
    // The terms themselves are the texts unless translation is switched on, which includes the
    // case where no options are stored yet.
    notification.title = messageData.TitleKey();
    notification.text = messageData.MessageKey();
    if (mobileNotificationOptions && mobileNotificationOptions->UseLocalization()) {
        const auto& localization = engine::LocalizationManager::Get();
        notification.title = localization.GetTranslation(messageData.TitleKey());
        notification.text = localization.GetTranslation(messageData.MessageKey());
    }
    if (mobileNotificationOptions) {
        notification.smallIcon = mobileNotificationOptions->SmallIconTag();
        notification.largeIcon = mobileNotificationOptions->LargeIconTag();
    }
    // The given time is local wall-clock time, the center gets UTC: 13:30 at UTC+2 is handed over
    // as 11:30.
    notification.fireTime = engine::LocalTime::ToUtc(time);
    // Zero leaves the interval at its default; 24 repeats the message daily.
    if (repeatHours != 0) notification.repeatInterval = engine::TimeSpan::FromHours(repeatHours);
    // The term and not the translated title, because the service compares the payload with
    // TitleKey() and a change of language must not break that match.
    notification.intentData = messageData.TitleKey();

    const engine::NotificationChannel channel =
        center->GetNotificationChannel(messageData.ChannelId());
    center->SendNotification(notification, channel.id);
}

void AndroidMobileNotificationProvider::OnNotificationReceived(
    const engine::PostedNotification& notification) {
    using Module::General::CustomDebug;
    // When Enable is false the branch is dropped at compile time and the text is never built.
    if constexpr (CustomDebug::Enable) {
        CustomDebug::Log(
            "Notification received : " + std::to_string(notification.id) + "\n" +
            "\n Notification received: " + "\n .Title: " + notification.notification.title +
            "\n .Body: " + notification.notification.text +
            "\n .Channel: " + notification.channelId);
    }
}

void AndroidMobileNotificationProvider::Unsubscribe() {
    if (!receivedHandle) return;
    if (auto* center = engine::LocalNotifications::Instance())
        center->OnNotificationReceived.Unsubscribe(receivedHandle);
    // Cleared even when the center is gone, so a second call returns at the first check.
    receivedHandle = {};
}

void AndroidMobileNotificationProvider::OnDestroy() {
    Unsubscribe();
}

}  // namespace Brawnex::MobileNotifications
