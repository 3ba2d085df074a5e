#pragma once
// The notifications scheduled since the last start, saved under
// "Brawnex.MobileNotifications.SentNotificationsSaveData": title term -> the
// moment (UTC) it was first scheduled for, in scheduling order. The next
// start reports them as opened or not and empties the map.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/calendar/DateTime.h"

namespace Brawnex::MobileNotifications {

using SentNotificationsMap = nlohmann::ordered_map<std::string, engine::DateTime>;

class SentNotificationsSaveData {
public:
    const SentNotificationsMap& SentNotifications() const { return sentNotifications; }
    SentNotificationsMap& SentNotifications() { return sentNotifications; }

    template <class V>
    void Fields(V& v) {
        v("sentNotifications", sentNotifications);
    }

private:
    SentNotificationsMap sentNotifications;
};

}  // namespace Brawnex::MobileNotifications
