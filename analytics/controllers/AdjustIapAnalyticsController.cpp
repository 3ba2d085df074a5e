/*
 * Forwards ad and sale revenue with the running platform's token in place of an event name.
 * Initialize looks the token up and has to run before the first report, since an empty token makes
 * both senders return without sending.
 */
#include "analytics/controllers/AdjustIapAnalyticsController.h"

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Services::Analytics {

// ---- Adjust ---------------------------------------------------------------------------------

void AdjustIapAnalyticsController::Initialize() {
    const std::string platform = engine::Application::platform();
    if (tokens.ContainsKey(platform)) {
        token = tokens.Get(platform);
        return;
    }
    // Drops a token left by an earlier call, so a platform without an entry sends nothing.
    token.clear();
    engine::Debug::Log(Module::General::SafeStringFormat(
        "Adjust hasn't token for working with {0} platform", platform));
}

void AdjustIapAnalyticsController::SendAdRevenue(const AdRevenueData& revenue) {
    if (token.empty()) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendAdRevenue(adjustProviderType, token, revenue);
}

void AdjustIapAnalyticsController::SendRevenue(const RevenueData& revenue) {
    if (token.empty()) return;
    if (IAnalyticsService* service = AnalyticsService())
        service->SendRevenue(adjustProviderType, token, revenue, {});
}

}  // namespace Brawnex::Services::Analytics
