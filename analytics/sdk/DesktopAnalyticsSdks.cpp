/*
 * Stands in for the outside analytics clients on desktop by turning each call into a service name,
 * an operation name and a list of named texts. Every method ends in Record, which hands that to
 * the shared sink; nothing is sent to a service here. Arguments such as keys, tokens and receipts
 * are left out on purpose, so a new method has to choose what it records. Only the Firebase check
 * does more: it also answers its caller through a completion.
 */
#include "analytics/sdk/DesktopAnalyticsSdks.h"

#include "analytics/AnalyticsValueText.h"
#include "engine/core/Engine.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex::Services::Analytics {

namespace {

using Module::General::DoubleToText;

/// "{key: value, ...}" in key order.
template <class Map, class F>
std::string MapText(const Map& values, F&& text) {
    // Two entries a=1 and b=2 give "{a: 1, b: 2}", and an empty map gives "{}".
    std::string out = "{";
    for (const auto& [key, value] : values) {
        // A size above 1 means that an entry already follows the brace. This holds even for an
        // empty key and value, since ": " is still added.
        if (out.size() > 1) out += ", ";
        out += key + ": " + text(value);
    }
    return out + "}";
}

// Typed values need AnalyticsValueText; maps that already hold strings call MapText with a lambda
// that returns the text unchanged.
std::string ValuesText(const AnalyticsValues& values) {
    return MapText(values, [](const AnalyticsValue& v) { return AnalyticsValueText(v); });
}

}  // namespace

void DesktopSdkBase::Record(const char* service, const char* operation,
                            std::vector<std::pair<std::string, std::string>> arguments) const {
    // Without a sink the call is dropped. The argument list is taken by value and moved on, so
    // callers can pass a temporary without a further copy.
    if (sink_) sink_->Record(SdkCall{service, operation, std::move(arguments)});
}

// ---- AppMetrica -------------------------------------------------------------------

void DesktopAppMetricaSdk::ReportEvent(const std::string& message,
                                       const AnalyticsValues& parameters) {
    Record("AppMetrica", "ReportEvent", {{"message", message}, {"parameters", ValuesText(parameters)}});
}

// Recorded as a call of its own, so each event of the AppMetrica adapter shows up as ReportEvent
// followed by this.
void DesktopAppMetricaSdk::SendEventsBuffer() { Record("AppMetrica", "SendEventsBuffer"); }

void DesktopAppMetricaSdk::ReportAdRevenue(const AdRevenueData& r) {
    // The amount is written by its own ToString and the ad type as its number, not its name.
    Record("AppMetrica", "ReportAdRevenue",
           {{"adRevenue", r.AdRevenue().ToString()},
            {"currency", r.Currency()},
            {"adType", std::to_string(static_cast<int32_t>(r.AdType()))},
            {"adNetwork", r.AdNetwork()},
            {"adUnitId", r.AdUnitId()},
            {"adUnitName", r.AdUnitName()},
            {"adPlacementId", r.AdPlacementId()},
            {"adPlacementName", r.AdPlacementName()},
            {"precision", r.Precision()},
            {"payload", MapText(r.Payload(), [](const std::string& v) { return v; })}});
}

// The payload is not recorded either.
void DesktopAppMetricaSdk::ReportRevenue(const AppMetricaRevenue& r) {
    // The receipt's data and signature stay out of the log.
    Record("AppMetrica", "ReportRevenue",
           {{"price", DoubleToText(r.price)},
            {"currency", r.currency},
            {"productID", r.productID},
            {"quantity", std::to_string(r.quantity)},
            {"transactionID", r.receiptTransactionID}});
}

// ---- AppsFlyer ----------------------------------------------------------------------

void DesktopAppsFlyerSdk::sendEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& eventValues) {
    // A single-value event from the adapter, {"3": ""}, is recorded as "{3: }".
    Record("AppsFlyer", "sendEvent",
           {{"eventName", eventName},
            {"eventValues", MapText(eventValues, [](const std::string& v) { return v; })}});
}

// ---- Tenjin ---------------------------------------------------------------------------

void DesktopTenjinSdk::GetInstance(const std::string&) {
    // The key parameter is left unnamed and is not recorded, so the log shows only that an
    // instance was requested.
    Record("Tenjin", "GetInstance");
}

void DesktopTenjinSdk::SetAppStoreType(const std::string& storeType) {
    Record("Tenjin", "SetAppStoreType", {{"storeType", storeType}});
}

void DesktopTenjinSdk::OptInParams(const std::vector<std::string>& parameters) {
    std::string list;
    // The separator goes in front of every name but the first: "advertising_id" and "platform"
    // become "advertising_id, platform".
    for (const auto& p : parameters) list += (list.empty() ? "" : ", ") + p;
    Record("Tenjin", "OptInParams", {{"parameters", list}});
}

void DesktopTenjinSdk::Connect() { Record("Tenjin", "Connect"); }

void DesktopTenjinSdk::SendEvent(const std::string& eventName) {
    Record("Tenjin", "SendEvent", {{"eventName", eventName}});
}

void DesktopTenjinSdk::SendEvent(const std::string& eventName, const std::string& eventValue) {
    Record("Tenjin", "SendEvent", {{"eventName", eventName}, {"eventValue", eventValue}});
}

// The two unnamed parameters are the receipt data and signature, which the adapter passes last;
// they are not recorded.
void DesktopTenjinSdk::Transaction(const std::string& productId, const std::string& currencyCode,
                                   int quantity, double unitPrice,
                                   const std::string& transactionId, const std::string&,
                                   const std::string&) {
    Record("Tenjin", "Transaction",
           {{"productId", productId},
            {"currencyCode", currencyCode},
            {"quantity", std::to_string(quantity)},
            {"unitPrice", DoubleToText(unitPrice)},
            {"transactionId", transactionId}});
}

// ---- Firebase ---------------------------------------------------------------------------

void DesktopFirebaseSdk::CheckAndFixDependenciesAsync(
    std::function<void(FirebaseDependencyStatus)> completion) {
    // Recorded before the completion is looked at, so a call without one still appears in the log.
    Record("Firebase", "CheckAndFixDependenciesAsync");
    if (!completion) return;
    const engine::Engine* running = engine::Engine::Current();
    // With no running engine, or one that is shutting down, no task is started and the completion
    // runs right here on the caller's thread. A caller must therefore not hold a lock that its
    // completion takes; FirebaseProvider holds none when it asks.
    if (!running || running->shuttingDown()) {
        completion(FirebaseDependencyStatus::Available);
        return;
    }
    // The group is made on the first check that needs it and reused by later ones.
    if (!tasks_) tasks_ = std::make_unique<engine::TaskGroup>();
    // The completion is moved into the task, so it must not be used in this method after this
    // point. The desktop check has nothing to repair and reports Available on both paths.
    tasks_->Run([completion = std::move(completion)] {
        completion(FirebaseDependencyStatus::Available);
    });
}

void DesktopFirebaseSdk::LogEvent(const std::string& name, const std::string& parameterName,
                                  double parameterValue) {
    // The adapter's start event is recorded with name "test" and parameterName "user".
    Record("Firebase", "LogEvent",
           {{"name", name}, {"parameterName", parameterName},
            {"parameterValue", DoubleToText(parameterValue)}});
}

// ---- Adjust -------------------------------------------------------------------------------

void DesktopAdjustSdk::start(const AdjustConfig& config,
                             std::function<void(const AdjustAttribution&)>,
                             std::function<void(const std::string&)>) {
    // The app token is the client's alone.
    Record("Adjust", "start",
           {{"environment", engine::EnumName(config.environment)},
            {"logLevel", engine::EnumName(config.logLevel)},
            {"allowSuppressLogLevel", config.allowSuppressLogLevel ? "True" : "False"}});
}

void DesktopAdjustSdk::trackEvent(const AdjustEvent& event) {
    // The event token is a setting of the build: it stays out of the log.
    std::vector<std::pair<std::string, std::string>> args;
    // Tests whether a revenue was set, not its size, so a sale at 0 is still recorded with its
    // currency. A plain event has neither a revenue nor a transaction id and is recorded without
    // arguments.
    if (event.revenue) {
        args.emplace_back("revenue", DoubleToText(*event.revenue));
        args.emplace_back("currency", event.currency);
    }
    if (!event.transactionId.empty()) args.emplace_back("transactionId", event.transactionId);
    Record("Adjust", "trackEvent", std::move(args));
}

// The count is the number of impressions the amount covers; the Adjust adapter sends 1 per call.
void DesktopAdjustSdk::trackAdRevenue(const AdjustAdRevenue& r) {
    Record("Adjust", "trackAdRevenue",
           {{"source", r.source},
            {"revenue", DoubleToText(r.revenue)},
            {"currency", r.currency},
            {"adImpressionsCount", std::to_string(r.adImpressionsCount)},
            {"adRevenueNetwork", r.adRevenueNetwork},
            {"adRevenueUnit", r.adRevenueUnit},
            {"adRevenuePlacement", r.adRevenuePlacement}});
}

// ---- GameAnalytics ----------------------------------------------------------------------

void DesktopGameAnalyticsSdk::Initialize() { Record("GameAnalytics", "Initialize"); }

// Both progression parts are recorded even when empty, so the argument list keeps its shape.
void DesktopGameAnalyticsSdk::NewProgressionEvent(const std::string& status,
                                                  const std::string& progression01,
                                                  const std::string& progression02) {
    Record("GameAnalytics", "NewProgressionEvent",
           {{"status", status}, {"progression01", progression01},
            {"progression02", progression02}});
}

void DesktopGameAnalyticsSdk::NewResourceEvent(const std::string& flow,
                                               const std::string& currency, float amount,
                                               const std::string& itemType,
                                               const std::string& itemId) {
    // The amount is a float and gets the float conversion: 0.1f widened to double is about
    // 0.1000000015, which would bring digits the caller never gave.
    Record("GameAnalytics", "NewResourceEvent",
           {{"flow", flow}, {"currency", currency}, {"amount", Module::General::FloatToText(amount)},
            {"itemType", itemType}, {"itemId", itemId}});
}

// The amount is in whole cents, as GameAnalyticsAnalyticsProvider rounds the price times 100: a
// price of 4.99 is recorded as 499.
void DesktopGameAnalyticsSdk::NewBusinessEventGooglePlay(
    const std::string& currency, int amount, const std::string& itemType,
    const std::string& itemId, const std::string& cartType, const std::string&,
    const std::string&, const AnalyticsValues& customFields) {
    // The receipt and its signature stay out of the log.
    Record("GameAnalytics", "NewBusinessEventGooglePlay",
           {{"currency", currency}, {"amount", std::to_string(amount)}, {"itemType", itemType},
            {"itemId", itemId}, {"cartType", cartType}, {"customFields", ValuesText(customFields)}});
}

}  // namespace Brawnex::Services::Analytics
