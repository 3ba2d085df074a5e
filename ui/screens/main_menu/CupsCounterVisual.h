#pragma once
// The cups balance, capped at the last reachable league (or the hidden league
// once the table's rewarded leagues have been seen), written whole, through
// a format text when the cup icon is drawn inside it. It never pops.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "services/league/LeagueProgressInstaller.h"
#include "ui/screens/main_menu/CurrencyCounterVisual.h"

namespace Brawnex::UI {

class CupsCounterVisual final : public CurrencyCounterVisual {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;

    /// Runs after Construct: the cap, then the shown value from the balance.
    void ConstructLeagueProgress(const LeagueProgress& leagueProgress);
    static constexpr auto InjectMethods = std::tuple{&CurrencyCounterVisual::Construct,
                                                     &CupsCounterVisual::ConstructLeagueProgress};

    CurrencyType Type() const override { return CurrencyType::Cups; }
    /// The go-to-store button of a cups counter is not wired.
    void Initialize() override {}
    /// cupsValue 0: the balance, whole, kept as the shown value; else shown only.
    void UpdateCurrencyCounterVisual(int cupsValue, bool withAnimation) override;
    void SetCurrencyCounterValueVisual(int value) override;
    engine::Vector3 GetExpendableElementsTargetPosition(CurrencyType type) override;
    void OnElementFlewIn(CurrencyType type, int count) override;

    void SetMaxCups(const LeagueProgress& leagueProgress);
    bool IsMaxCups(int value) const { return maxCups <= static_cast<float>(value); }
    /// Writes `cups`, capped.
    void UpdateCups(int cups);
    float MaxCups() const { return maxCups; }

    template <class V>
    void Fields(V& v) {
        CurrencyCounterVisual::Fields(v);
        v("isIconInText", isIconInText);
        v("cupsIconRectTransform", cupsIconRectTransform);
        v("leagueScoreTextKey", leagueScoreTextKey);
    }

    /// The value goes into leagueScoreTextKey's placeholder.
    bool isIconInText = true;
    engine::Ref<engine::RectTransform> cupsIconRectTransform;
    /// One placeholder for the value ("{0} <sprite=...>").
    std::string leagueScoreTextKey = "{0}";

private:
    float maxCups = 0;
};

}  // namespace Brawnex::UI
