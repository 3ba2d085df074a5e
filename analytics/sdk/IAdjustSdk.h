#pragma once
// The Adjust client as its adapter calls it. The app token goes into the
// configuration only and the event tokens into the events: neither is ever
// logged.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Services::Analytics {

enum class AdjustEnvironment : int32_t { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel : int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7,
};

struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool allowSuppressLogLevel = false;
};

struct AdjustEvent {
    std::string eventToken;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    int adImpressionsCount = 0;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

struct AdjustAttribution {
    std::string network;
    std::string campaign;
    std::string creative;
};

class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;
    /// The client's own log lines go to `logDelegate`; attribution changes to
    /// `attributionChanged`.
    virtual void start(const AdjustConfig& config,
                       std::function<void(const AdjustAttribution&)> attributionChanged,
                       std::function<void(const std::string&)> logDelegate) = 0;
    virtual void trackEvent(const AdjustEvent& event) = 0;
    virtual void trackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace Brawnex::Services::Analytics
