#pragma once
// The league window: the map of the season's stages (its slider part and the
// league slider controller behind it), the currency bar the claimed rewards
// fly into, and the new-league presentation, played at once or deferred to
// the next show (only the deferred one reports the league progression). It
// offers the league tutorial its hooks: the return button, the map's close
// action and the currency buttons.

#include <functional>
#include <memory>
#include <string>

#include "analytics/contracts/IAnalyticsService.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/LeagueProgressInstaller.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/screens/contracts/ILeagueTutorialWindow.h"

namespace Brawnex::UI {

class LeagueCanvasWindow : public AnimatedCanvasWindow, public ILeagueTutorialWindow {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;

    void Construct(engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<LeagueProgress> leagueProgressData);

    /// Shows animated; then plays a deferred new-league presentation and reports it.
    void Show(bool immediately, Callback callback = {}) override;
    void SetPlayOpenNewLeagueAnimation() { shouldNewLeagueWindowAnimationPlay = true; }
    void PlayOpenNewLeagueAnimation();
    bool ShouldNewLeagueWindowAnimationPlay() const { return shouldNewLeagueWindowAnimationPlay; }
    void SetParameterOtherRewardExist(bool value);
    void SetParameterLocationRewardExist(bool value);
    bool IsScrollEffect() const;
    void SetIsScrollEffect(bool value);
    void SendEventAnalytics();

    engine::Transform* ReturnToMainMenuButtonTransform() const override {
        return returnToMainMenuButtonTransform.get();
    }
    std::function<void()> GetLeagueWindowCloseAction() override;
    void SetButtonsInteractableStatuses(bool interactable) override;
    bool CurrencyButtonsInteractable() const { return currencyButtonsInteractable; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("returnToMainMenuButtonTransform", returnToMainMenuButtonTransform);
        v("newLeagueAppearAnimationName", newLeagueAppearAnimationName);
        v("isOtherRewardExistParameterName", isOtherRewardExistParameterName);
        v("isLocationRewardExistParameterName", isLocationRewardExistParameterName);
    }

    engine::Ref<engine::Transform> returnToMainMenuButtonTransform;
    std::string newLeagueAppearAnimationName = "NewLeagueAppear";
    std::string isOtherRewardExistParameterName = "IsOtherRewardExist";
    std::string isLocationRewardExistParameterName = "IsLocationRewardExist";

private:
    void PlayNewLeagueState();

    bool shouldNewLeagueWindowAnimationPlay = false;
    bool currencyButtonsInteractable = true;
    std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService;
    std::shared_ptr<Currency::ICurrencyService> currencyService;
    std::shared_ptr<LeagueProgress> leagueProgressData;
};

}  // namespace Brawnex::UI
