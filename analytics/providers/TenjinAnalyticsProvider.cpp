/*
 * Sends events, ad revenue and sales to the Tenjin client, creating its instance on first need.
 * EnsureInstance guards each of these paths, so it does not matter whether a connect or an event
 * comes first.
 */
#include "analytics/providers/TenjinAnalyticsProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"

namespace Brawnex::Services::Analytics {

namespace {
constexpr const char* kNotSupported = "Tenjin now is not supported!";

// An empty text counts as blank too, as all_of is true for an empty range. The unsigned char
// parameter keeps negative char values away from isspace, for which they are undefined.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

bool TenjinAnalyticsProvider::EnsureInstance() {
    if (!sdk_) return false;
    if (tenjinInstance) return true;
    // The key is chosen once; later changes to the settings have no effect on an existing
    // instance.
    apiKey = IsBlank(settings.ApiKeyAndroid) ? ANDROID_KEY : settings.ApiKeyAndroid;
    sdk_->GetInstance(apiKey);
    tenjinInstance = true;
    // Store type and opt-in are set right after creation, so they are in place before the first
    // Connect or event.
    sdk_->SetAppStoreType(settings.StoreType);
    if (settings.IsOptInParams) sdk_->OptInParams({"advertising_id", "platform"});
    return true;
}

void TenjinAnalyticsProvider::Connect() {
    if (EnsureInstance()) sdk_->Connect();
}

void TenjinAnalyticsProvider::OnApplicationFocus(bool focused) {
    if (focused) Connect();
}

void TenjinAnalyticsProvider::SendConversationValue(int, ConversationType) {}

void TenjinAnalyticsProvider::SendEvent(const std::string& eventName) {
    if (EnsureInstance()) sdk_->SendEvent(eventName);
}

void TenjinAnalyticsProvider::SendEvent(const std::string& eventName, const std::string& value) {
    if (EnsureInstance()) sdk_->SendEvent(eventName, value);
}

void TenjinAnalyticsProvider::SendEvent(const std::string&, const AnalyticsValues&) {
    engine::Debug::LogError(kNotSupported);
}

void TenjinAnalyticsProvider::SendEvent(const std::string&, const AnalyticsPairs&) {
    engine::Debug::LogError(kNotSupported);
}

void TenjinAnalyticsProvider::SendAdRevenue(const std::string& eventName, AdRevenueData revenue) {
    // The amount goes out as text, without a conversion to double.
    if (EnsureInstance()) sdk_->SendEvent(eventName, revenue.AdRevenue().ToString());
}

void TenjinAnalyticsProvider::SendRevenue(const std::string&, RevenueData revenue,
                                          const AnalyticsValues&) {
    if (!EnsureInstance()) return;
    sdk_->Transaction(revenue.ProductID(), revenue.Currency(), revenue.Quantity(), revenue.Price(),
                      revenue.TransactionID(), revenue.Data(), revenue.Signature());
}

}  // namespace Brawnex::Services::Analytics
