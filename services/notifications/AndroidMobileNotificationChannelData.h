/*
 * Plain value record: the defaults below hold until a visitor passed to Fields overwrites them,
 * and the Android provider copies the values one by one into an engine channel through the const
 * getters.
 */
#pragma once
// One notification channel the player can tune on the device (authored in the
// notification options); messages name theirs by channelId.

#include <string>

#include "engine/platform/LocalNotifications.h"

namespace Brawnex::MobileNotifications {

class AndroidMobileNotificationChannelData {
public:
    const std::string& ChannelId() const { return channelId; }
    const std::string& ChannelName() const { return channelName; }
    const std::string& ChannelDescription() const { return channelDescription; }
    engine::NotificationImportance Importance() const { return importance; }
    engine::LockScreenVisibility LockScreenVisibility() const { return lockScreenVisibility; }
    bool EnableVibration() const { return enableVibration; }

    template <class V>
    void Fields(V& v) {
        // The quoted names are the keys the visitor receives, so renaming one also means renaming
        // it in the authored data.
        v("channelId", channelId);
        v("channelName", channelName);
        v("channelDescription", channelDescription);
        v("importance", importance);
        v("lockScreenVisibility", lockScreenVisibility);
        v("enableVibration", enableVibration);
    }

    // Compared with a message's own ChannelId when that message is scheduled; both sides have to
    // hold the same text.
    std::string channelId;
    std::string channelName;
    std::string channelDescription;
    engine::NotificationImportance importance = engine::NotificationImportance::Default;
    engine::LockScreenVisibility lockScreenVisibility = engine::LockScreenVisibility::Public;
    bool enableVibration = true;
};

}  // namespace Brawnex::MobileNotifications
