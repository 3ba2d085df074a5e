#include "analytics/providers/GameAnalyticsAnalyticsProvider.h"

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex::Services::Analytics {

void GameAnalyticsAnalyticsProvider::InitializeOnStart() {
    // The tracking-authorisation request comes first on iOS builds only; every
    // answer to it initialises the client the same way.
    if (sdk_) sdk_->Initialize();
}

void GameAnalyticsAnalyticsProvider::SendRevenue(const std::string& eventName,
                                                 RevenueData revenue,
                                                 const AnalyticsValues& values) {
    if (!sdk_) return;
    const double cents = std::round(revenue.Price() * DOLLAR_TO_CENTS);
    // A price whose cents are no whole number of the client's range is dropped.
    if (!std::isfinite(cents) || cents < std::numeric_limits<int>::min() ||
        cents > std::numeric_limits<int>::max()) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Price <b>{0}</b> cannot be sent in cents!",
            Module::General::DoubleToText(revenue.Price())));
        return;
    }
    sdk_->NewBusinessEventGooglePlay(revenue.Currency(), static_cast<int>(cents), eventName, revenue.ProductID(),
                                     businessEventCartType, revenue.Data(), revenue.Signature(),
                                     values);
}

}  // namespace Brawnex::Services::Analytics
