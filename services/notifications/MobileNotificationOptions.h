#pragma once
// How notifications look on the device: whether titles and bodies are
// translated, the icons' resource names and the channels to register.

#include <string>
#include <vector>

#include "services/notifications/AndroidMobileNotificationChannelData.h"

namespace Brawnex::MobileNotifications {

class MobileNotificationOptions {
public:
    /// Off: the localization terms themselves are the texts.
    bool UseLocalization() const { return useLocalization; }
    const std::string& SmallIconTag() const { return smallIconTag; }
    const std::string& LargeIconTag() const { return largeIconTag; }
    const std::vector<AndroidMobileNotificationChannelData>& AndroidChannelDatas() const {
        return androidChannelDatas;
    }

    template <class V>
    void Fields(V& v) {
        v("useLocalization", useLocalization);
        v("smallIconTag", smallIconTag);
        v("largeIconTag", largeIconTag);
        v("androidChannelDatas", androidChannelDatas);
    }

    bool useLocalization = false;
    std::string smallIconTag = "small_icon_id";
    std::string largeIconTag = "large_icon_id";
    std::vector<AndroidMobileNotificationChannelData> androidChannelDatas;
};

}  // namespace Brawnex::MobileNotifications
