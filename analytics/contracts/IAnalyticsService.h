#pragma once
// The analytics service: the one door through which the game reports events
// and revenue to the outside analytics and attribution services, and the
// registry of the event controllers. Game services and screens fetch their
// controller once, by its concrete type, and call its report operations; the
// controllers send through the operations below with their provider mask.
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/contracts/AnalyticsProviderType.h"

namespace Brawnex::Services {
class IPreferenceManager;
}

namespace Brawnex::Services::Analytics {

class AdRevenueData;
class RevenueData;
class IAnalyticsService;

/// One parameter value of an event: a text, a flag, a whole or a real number.
using AnalyticsValue = std::variant<std::string, bool, int64_t, double>;
/// A keyed set of event parameters (the dictionary form).
using AnalyticsValues = std::map<std::string, AnalyticsValue>;
/// Ordered key and value pairs (the pairs form).
using AnalyticsPairs = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Base of every analytics event controller. Controller contracts that lower
/// layers call derive from it virtually, so that the implementation can also
/// derive from the analytics layer's controller base.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    /// The service this controller sends through; null until SetupService.
    virtual IAnalyticsService* AnalyticsService() const = 0;
    /// The preference manager this controller saves through; null before injection.
    virtual IPreferenceManager* PreferenceManager() const = 0;
    /// Called once by the analytics service while it is built.
    virtual void SetupService(IAnalyticsService& analyticsService) = 0;
    /// The type the controller is registered and fetched under: its concrete
    /// class, or the controller contract that it implements.
    virtual std::type_index ControllerType() const = 0;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// The registered controller whose concrete type is T, else null (logged).
    template <class T>
    T* GetAnalyticsController() {
        return dynamic_cast<T*>(GetAnalyticsControllerByType(std::type_index(typeid(T))));
    }

    virtual void SendEvent(AnalyticsProviderType mask, const std::string& eventName) = 0;
    virtual void SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                           const std::string& value) = 0;
    /// "<eventName>_<value>" as one event name (the bare name for an empty value).
    virtual void SendEventConcat(AnalyticsProviderType mask, const std::string& eventName,
                                 const std::string& value) = 0;
    virtual void SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                           const AnalyticsValues& values) = 0;
    virtual void SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                           const AnalyticsPairs& data) = 0;
    virtual void SendAdRevenue(AnalyticsProviderType mask, const std::string& eventName,
                               const AdRevenueData& revenue) = 0;
    virtual void SendRevenue(AnalyticsProviderType mask, const std::string& eventName,
                             const RevenueData& revenue, const AnalyticsValues& values) = 0;

protected:
    /// Exact concrete-type lookup behind GetAnalyticsController<T>.
    virtual IAnalyticsController* GetAnalyticsControllerByType(std::type_index concreteType) = 0;
};

}  // namespace Brawnex::Services::Analytics
