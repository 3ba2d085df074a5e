#pragma once
// Bases for test doubles of the analytics service and of the controller
// contracts: every operation does nothing, so a double overrides only what its
// test looks at.

#include <typeindex>

#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::test {

class AnalyticsServiceStub : public Services::Analytics::IAnalyticsService {
public:
    using Mask = Services::Analytics::AnalyticsProviderType;
    using Values = Services::Analytics::AnalyticsValues;
    using Pairs = Services::Analytics::AnalyticsPairs;

    void SendEvent(Mask, const std::string&) override {}
    void SendEvent(Mask, const std::string&, const std::string&) override {}
    void SendEventConcat(Mask, const std::string&, const std::string&) override {}
    void SendEvent(Mask, const std::string&, const Values&) override {}
    void SendEvent(Mask, const std::string&, const Pairs&) override {}
    void SendAdRevenue(Mask, const std::string&,
                       const Services::Analytics::AdRevenueData&) override {}
    void SendRevenue(Mask, const std::string&, const Services::Analytics::RevenueData&,
                     const Values&) override {}

protected:
    Services::Analytics::IAnalyticsController* GetAnalyticsControllerByType(
        std::type_index) override {
        return nullptr;
    }
};

/// A controller contract's double, fetched under the contract's type.
template <class Contract>
class ControllerStub : public Contract {
public:
    Services::Analytics::IAnalyticsService* AnalyticsService() const override { return service_; }
    Services::IPreferenceManager* PreferenceManager() const override { return nullptr; }
    void SetupService(Services::Analytics::IAnalyticsService& service) override {
        service_ = &service;
    }
    std::type_index ControllerType() const override { return typeid(Contract); }

private:
    Services::Analytics::IAnalyticsService* service_ = nullptr;
};

}  // namespace Brawnex::test
