#pragma once
// Ad and sale revenue for Adjust, under the Adjust event token of the running
// platform (chosen at start; with none, both reports send nothing).

#include <string>

#include "analytics/AdRevenueData.h"
#include "analytics/RevenueData.h"
#include "analytics/controllers/AnalyticsController.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Services::Analytics {

class AdjustIapAnalyticsController final : public AnalyticsController {
public:
    /// The event token per platform (engine::Application::platform()): a
    /// setting of the build.
    Module::General::SerializableDictionary<std::string, std::string> tokens;
    AnalyticsProviderType adjustProviderType = AnalyticsProviderType::Adjust;

    /// Chooses the running platform's token.
    void Initialize() override;

    void SendAdRevenue(const AdRevenueData& revenue);
    void SendRevenue(const RevenueData& revenue);

    /// The running platform's token; empty when there is none.
    const std::string& Token() const { return token; }

    template <class V>
    void Fields(V& v) {
        AnalyticsController::Fields(v);
        v("tokens", tokens);
        v("adjustProviderType", adjustProviderType);
    }

private:
    std::string token;
};

}  // namespace Brawnex::Services::Analytics
