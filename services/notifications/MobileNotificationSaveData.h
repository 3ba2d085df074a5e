#pragma once
// The notification switches, saved under
// "Brawnex.MobileNotifications.MobileNotificationSaveData". Notifications
// are on in a new record; the service's IsActive setter turns them off.

namespace Brawnex::MobileNotifications {

class MobileNotificationSaveData {
public:
    bool IsDebug() const { return isDebug; }
    void SetIsDebug(bool value) { isDebug = value; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    template <class V>
    void Fields(V& v) {
        v("isDebug", isDebug);
        v("isActive", isActive);
    }

private:
    bool isDebug = false;
    bool isActive = true;
};

}  // namespace Brawnex::MobileNotifications
