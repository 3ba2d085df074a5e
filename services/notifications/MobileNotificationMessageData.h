#pragma once
// One authored notification message (a settings asset): its localization
// terms, its deep link, when it is scheduled and the group it competes in.
// The title term is the message's identity in the saved records, the
// analytics and the check for the notification that opened the game.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/AssetRefCodec.h"
#include "services/notifications/MobileNotificationTrigger.h"

namespace Brawnex::MobileNotifications {

class MobileNotificationMessageData : public engine::SettingsAsset {
public:
    /// Deep-link values the main menu acts on.
    static constexpr const char* MAIN_MENU_LINK = "MainMenu";
    static constexpr const char* LEAGUE_LINK = "League";
    static constexpr const char* FREE_ROULETTE_POPUP_LINK = "FreeRoulettePopup";
    static constexpr const char* RARE_ROULETTE_POPUP_LINK = "RareRoulettePopup";

    const std::string& TitleKey() const { return titleKey; }
    const std::string& MessageKey() const { return messageKey; }
    /// Offered to the main menu when this message opened the game.
    const std::string& RetrieveCustomDataString() const { return retrieveCustomDataString; }
    /// Null: never scheduled.
    MobileNotificationTrigger* NotificationTrigger() const { return notificationTrigger.get(); }
    /// 0: always considered; another value: one message of the group is drawn.
    int32_t MessageGroupIndex() const { return messageGroupIndex; }
    const std::string& ChannelId() const { return channelId; }
    const std::string& Identifier() const { return identifier; }
    const std::string& CategoryIdentifier() const { return categoryIdentifier; }
    const std::string& ThreadIdentifier() const { return threadIdentifier; }

    template <class V>
    void Fields(V& v) {
        v("titleKey", titleKey);
        v("messageKey", messageKey);
        v("retrieveCustomDataString", retrieveCustomDataString);
        v("notificationTrigger", notificationTrigger);
        v("messageGroupIndex", messageGroupIndex);
        v("channelId", channelId);
        v("identifier", identifier);
        v("categoryIdentifier", categoryIdentifier);
        v("threadIdentifier", threadIdentifier);
    }

    std::string titleKey;
    std::string messageKey;
    std::string retrieveCustomDataString;
    engine::AssetRef<MobileNotificationTrigger> notificationTrigger;
    int32_t messageGroupIndex = 0;
    std::string channelId;
    std::string identifier;
    std::string categoryIdentifier;
    std::string threadIdentifier;
};

/// The authored messages, in the order they are considered.
using MobileNotificationMessages = std::vector<engine::AssetRef<MobileNotificationMessageData>>;

}  // namespace Brawnex::MobileNotifications
