/*
 * Translates the game's analytics calls into Adjust client objects. Construct has to run before
 * InitializeOnStart, which picks the platform's token, builds the config, starts the client and
 * raises isInitialized; CheckInitialized tests that flag before an event or revenue is tracked.
 * Attribution travels the other way: the client's callback enters OnAttributionChanged, which
 * passes it to a controller found through the analytics service.
 */
#include "analytics/providers/AdjustAnalyticsProvider.h"

#include "analytics/controllers/AdsWatchCountAppMetricaAnalyticsController.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Services::Analytics {

namespace {
using Module::General::SafeStringFormat;

constexpr const char* kEventNotSupported = "Event is not supported for AdjustAnalyticsProvider";

const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// Only the addresses are kept, so both objects must outlive this provider.
void AdjustAnalyticsProvider::Construct(IAdjustSdk& sdk, IAnalyticsService& analyticsService) {
    sdk_ = &sdk;
    analyticsService_ = &analyticsService;
}

void AdjustAnalyticsProvider::InitializeOnStart() {
    const std::string platform = engine::Application::platform();
    // Leaving here keeps isInitialized false, so later tracking calls stop at CheckInitialized.
    if (!appTokens.ContainsKey(platform)) {
        engine::Debug::Log(
            SafeStringFormat("Adjust hasn't token for working with {0} platform", platform));
        return;
    }
    appToken = appTokens.Get(platform);
    // Replaces the environment and log level loaded through Fields; allowSuppressLogLevel is the
    // one start option that keeps its loaded value.
    adjustEnvironment = AdjustEnvironment::Production;
    logLevel = AdjustLogLevel::Suppress;

    config = AdjustConfig{appToken, adjustEnvironment, logLevel, allowSuppressLogLevel};
    // The attribution callback captures this, so the provider must stay alive for as long as the
    // client may call it.
    if (sdk_)
        sdk_->start(
            config, [this](const AdjustAttribution& a) { OnAttributionChanged(a); },
            [](const std::string& message) { engine::Debug::Log("Adjust config: " + message); });

    engine::Debug::LogError(
        "Adjust start with parameters:\n" +
        SafeStringFormat("logLevel = {0},", engine::EnumName(logLevel)) + "\n" +
        SafeStringFormat("adjustEnvironment = {0},", engine::EnumName(adjustEnvironment)) + "\n" +
        SafeStringFormat("allowSuppressLogLevel = {0}", BoolText(allowSuppressLogLevel)));
    isInitialized = true;
}

void AdjustAnalyticsProvider::OnAttributionChanged(const AdjustAttribution& attribution) {
    if (!analyticsService_) return;
    // Looked up anew on each change, so the controller need not exist when the provider is
    // constructed; a null result drops the change.
    adsWatchCountAppMetricaAnalyticsController =
        analyticsService_->GetAnalyticsController<AdsWatchCountAppMetricaAnalyticsController>();
    if (adsWatchCountAppMetricaAnalyticsController)
        adsWatchCountAppMetricaAnalyticsController->SendEventAttributionChanged(
            attribution.network, attribution.campaign, attribution.creative);
}

bool AdjustAnalyticsProvider::CheckInitialized() const {
    // The flag is raised even when there was no client to start, hence the second test on the
    // pointer.
    if (isInitialized && sdk_) return true;
    engine::Debug::LogError("Adjust provider not initialized!");
    return false;
}

void AdjustAnalyticsProvider::SendEvent(const std::string& eventName) {
    if (!CheckInitialized()) return;
    AdjustEvent event;
    // The name is used as the token itself, with no lookup, so callers must pass the event's
    // Adjust token.
    event.eventToken = eventName;
    sdk_->trackEvent(event);
}

void AdjustAnalyticsProvider::SendEvent(const std::string&, const std::string&) {
    engine::Debug::LogError(kEventNotSupported);
}

void AdjustAnalyticsProvider::SendEvent(const std::string&, const AnalyticsValues&) {
    engine::Debug::LogError(kEventNotSupported);
}

void AdjustAnalyticsProvider::SendEvent(const std::string&, const AnalyticsPairs&) {
    engine::Debug::LogError(kEventNotSupported);
}

void AdjustAnalyticsProvider::SendAdRevenue(const std::string&, AdRevenueData revenue) {
    if (!CheckInitialized()) return;
    AdjustAdRevenue adRevenue;
    adRevenue.source = AD_REVENUE_SOURCE;
    adRevenue.revenue = revenue.AdRevenue().ToDouble();
    adRevenue.currency = revenue.Currency();
    // One call stands for one shown ad.
    adRevenue.adImpressionsCount = 1;
    adRevenue.adRevenueNetwork = revenue.AdNetwork();
    adRevenue.adRevenueUnit = revenue.AdUnitId();
    adRevenue.adRevenuePlacement = revenue.AdPlacementName();
    sdk_->trackAdRevenue(adRevenue);
}

void AdjustAnalyticsProvider::SendRevenue(const std::string& eventName, RevenueData revenue,
                                          const AnalyticsValues&) {
    if (!CheckInitialized()) return;
    AdjustEvent event;
    event.eventToken = eventName;
    // Setting the revenue is what tells a sale from a plain event, which leaves it unset.
    event.revenue = revenue.Price();
    event.currency = revenue.Currency();
    event.transactionId = revenue.TransactionID();
    sdk_->trackEvent(event);
}

}  // namespace Brawnex::Services::Analytics
