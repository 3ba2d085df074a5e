#pragma once
// The Tenjin adapter: connects its client on the first frame and again each
// time the application regains focus; the client's instance is made once, for
// the API key of the settings (or the build's fallback key when that is
// blank). Plain and valued events and ad revenue become client events, sale
// revenue a transaction; the map and pair forms are not supported.

#include <string>

#include "analytics/ConversationType.h"
#include "analytics/providers/AnalyticsProvider.h"
#include "analytics/sdk/ITenjinSdk.h"

namespace Brawnex::Services::Analytics {

class TenjinAnalyticsProvider final : public AnalyticsProvider {
public:
    struct Settings {
        /// The app store the client reports for.
        std::string StoreType = "googleplay";
        std::string ApiKeyAndroid;
        std::string ApiKeyIos;
        /// iOS builds only.
        bool RequestATT = false;
        /// Opts the client's "advertising_id" and "platform" parameters in.
        bool IsOptInParams = true;

        template <class V>
        void Fields(V& v) {
            v("StoreType", StoreType);
            v("ApiKeyAndroid", ApiKeyAndroid);
            v("ApiKeyIos", ApiKeyIos);
            v("RequestATT", RequestATT);
            v("IsOptInParams", IsOptInParams);
        }
    };

    Settings settings;
    /// The build's fallback keys: settings of the build, never literals.
    std::string ANDROID_KEY;
    std::string IOS_KEY;

    void Construct(ITenjinSdk& sdk) { sdk_ = &sdk; }

    void InitializeOnStart() override { Connect(); }
    void OnApplicationFocus(bool focused) override;

    /// Makes the instance when there is none yet, then connects it.
    void Connect();
    /// Accepted and dropped.
    void SendConversationValue(int conversationValue, ConversationType conversationType);

    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendEvent(const std::string& eventName, const AnalyticsPairs& data) override;
    /// An event under `eventName` with the amount's decimal text as its value.
    void SendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    void SendRevenue(const std::string& eventName, RevenueData revenue,
                     const AnalyticsValues& values) override;

    /// The key the instance is made for.
    const std::string& ApiKey() const { return apiKey; }

    template <class V>
    void Fields(V& v) {
        AnalyticsProvider::Fields(v);
        v("settings", settings);
        v("ANDROID_KEY", ANDROID_KEY);
        v("IOS_KEY", IOS_KEY);
    }

private:
    /// Whether the client's instance exists; makes it first when it does not
    /// (an event that arrives before the first connect is not lost).
    bool EnsureInstance();

    ITenjinSdk* sdk_ = nullptr;
    std::string apiKey;
    /// Whether the client's instance has been made.
    bool tenjinInstance = false;
};

}  // namespace Brawnex::Services::Analytics
