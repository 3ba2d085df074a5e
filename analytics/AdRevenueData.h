#pragma once
// The revenue of one ad impression, built by an ad provider and copied by value
// through the analytics service to the providers that report ad revenue.

#include <cstdint>
#include <map>
#include <string>

#include "analytics/Decimal.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex::Services::Analytics {

class AdRevenueData {
public:
    /// The ad's format; the AppMetrica adapter passes the number on unchanged.
    enum class AdTypeEnum : int32_t {
        Native = 0,
        Banner = 1,
        Rewarded = 2,
        Interstitial = 3,
        Mrec = 4,
        Other = 5,
    };

    /// The amount as given; `AdType` Other, every other field empty.
    AdRevenueData(Decimal adRevenue, std::string currency);
    /// A not-a-number or infinite amount counts as 0; the rest is kept to 15
    /// significant digits. An amount beyond the decimal range is logged and
    /// counts as 0.
    AdRevenueData(double adRevenue, std::string currency);
    /// The amount in millionths of the currency.
    AdRevenueData(int64_t adRevenueMicros, std::string currency);

    /// `value` when it is finite, else `fallback`.
    static double GetFiniteDoubleOrDefault(double value, double fallback);

    const Decimal& AdRevenue() const { return adRevenue_; }
    void SetAdRevenue(Decimal value) { adRevenue_ = value; }
    const std::string& Currency() const { return currency_; }
    void SetCurrency(std::string value) { currency_ = std::move(value); }
    AdTypeEnum AdType() const { return adType_; }
    void SetAdType(AdTypeEnum value) { adType_ = value; }
    const std::string& AdNetwork() const { return adNetwork_; }
    void SetAdNetwork(std::string value) { adNetwork_ = std::move(value); }
    const std::string& AdUnitId() const { return adUnitId_; }
    void SetAdUnitId(std::string value) { adUnitId_ = std::move(value); }
    const std::string& AdUnitName() const { return adUnitName_; }
    void SetAdUnitName(std::string value) { adUnitName_ = std::move(value); }
    const std::string& AdPlacementId() const { return adPlacementId_; }
    void SetAdPlacementId(std::string value) { adPlacementId_ = std::move(value); }
    const std::string& AdPlacementName() const { return adPlacementName_; }
    void SetAdPlacementName(std::string value) { adPlacementName_ = std::move(value); }
    const std::string& Precision() const { return precision_; }
    void SetPrecision(std::string value) { precision_ = std::move(value); }
    const std::map<std::string, std::string>& Payload() const { return payload_; }
    void SetPayload(std::map<std::string, std::string> value) { payload_ = std::move(value); }

private:
    Decimal adRevenue_;
    std::string currency_;
    AdTypeEnum adType_ = AdTypeEnum::Other;
    std::string adNetwork_;
    std::string adUnitId_;
    std::string adUnitName_;
    std::string adPlacementId_;
    std::string adPlacementName_;
    std::string precision_;
    std::map<std::string, std::string> payload_;
};

}  // namespace Brawnex::Services::Analytics
