/*
 * Execute sees only the version change and Construct only the balances, so isConversionDue carries
 * the decision from one to the other. Execute must therefore run first.
 */
#include "services/economy/CurrencyConversionVersionHandler.h"

#include "library/version/VersionHandler.h"

namespace Brawnex::Currency {

void CurrencyConversionVersionHandler::Execute(const Module::General::VersionChangeInfo& info) {
    const int32_t version =
        Module::General::VersionHandler::AppVersionToInt(currencyConversionVersion);
    if (info.LastVersionNumber < version && info.CurrentVersionNumber >= version &&
        info.ComparisonResult == Module::General::VersionComparisonResult::Upgrade)
        isConversionDue = true;
}

void CurrencyConversionVersionHandler::Construct(ICurrencyService& currencyService) {
    if (!isConversionDue) return;
    const float gems = currencyService.GetCurrencyValue(CurrencyType::Gems);
    // The gems are read before being zeroed; 120 gems add 120 coins.
    currencyService.SetCurrencyValue({{CurrencyType::Gems, 0.0f}});
    currencyService.AddCurrencyValue(std::vector<CurrencyValue>{{CurrencyType::Coins, gems}});
    isConversionDue = false;
}

}  // namespace Brawnex::Currency
