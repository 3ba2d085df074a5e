/*
 * Shows the cups balance under a cap. League progress fixes maxCups, and label writes go through
 * UpdateCups, which applies the cap to the text. The running value in currentCurrencyValue is what
 * arriving icons add to.
 */
#include "ui/screens/main_menu/CupsCounterVisual.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

void CupsCounterVisual::ConstructLeagueProgress(const LeagueProgress& leagueProgress) {
    // The cap must be set first: maxCups starts at 0, and the minimum below would then turn a
    // positive balance into 0.
    SetMaxCups(leagueProgress);
    const float balance = currencyService ? currencyService->GetCurrencyValue(Type()) : 0.0f;
    currentCurrencyValue = std::min(balance, maxCups);
}

void CupsCounterVisual::SetMaxCups(const LeagueProgress& leagueProgress) {
    if (leagueProgress.SawLeagueWithRewards() &&
        leagueProgress.MaximumPossibleLeague() != League::LeagueType::Type::Royal)
        maxCups = static_cast<float>(leagueProgress.HiddenLeagueData().LeagueScoreMaxValue());
    else
        maxCups = static_cast<float>(leagueProgress.GetNeededCupsOfLastAccessLeague());
}

void CupsCounterVisual::UpdateCurrencyCounterVisual(int cupsValue, bool) {
    // Zero means reread the balance, so 1200.7 becomes 1200. Another value goes to the label
    // without being added to the running value, which stays unchanged.
    if (cupsValue == 0) {
        const float balance = currencyService ? currencyService->GetCurrencyValue(Type()) : 0.0f;
        cupsValue = static_cast<int>(std::trunc(balance));
        currentCurrencyValue = static_cast<float>(cupsValue);
    }
    UpdateCups(cupsValue);
}

void CupsCounterVisual::SetCurrencyCounterValueVisual(int value) {
    currentCurrencyValue = static_cast<float>(value);
    UpdateCups(value);
}

void CupsCounterVisual::UpdateCups(int cups) {
    engine::Text* text = currencyCounterText.get();
    if (!text) return;
    // With maxCups at 1000, 999 shows as 999, while 1000 and 1200 both show as 1000.
    const int shown = IsMaxCups(cups) ? static_cast<int>(maxCups) : cups;
    text->SetText(isIconInText
                      ? Module::General::SafeStringFormat(leagueScoreTextKey, shown)
                      : std::to_string(shown));
}

engine::Vector3 CupsCounterVisual::GetExpendableElementsTargetPosition(CurrencyType type) {
    if (engine::RectTransform* rect = cupsIconRectTransform.get()) return rect->transform()->position();
    return CurrencyCounterVisual::GetExpendableElementsTargetPosition(type);
}

void CupsCounterVisual::OnElementFlewIn(CurrencyType, int count) {
    PlayBounce();
    // The sum is kept uncapped; only the text written next is limited.
    currentCurrencyValue += static_cast<float>(count);
    UpdateCups(static_cast<int>(std::trunc(currentCurrencyValue)));
}

}  // namespace Brawnex::UI
