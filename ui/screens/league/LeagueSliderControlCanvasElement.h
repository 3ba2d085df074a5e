#pragma once
// The league window's map part: the scroll content, the progress bar, the
// panel templates and the layout values the league slider controller builds
// from, and the return button. It forwards to the controller: the build once
// when the canvas makes its windows, the refresh when the window begins to
// show. The return button is tappable only while the window is fully shown.

#include <functional>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/league/LeagueProgressBar.h"
#include "ui/screens/league/LeagueRewardPanelBigController.h"

namespace Brawnex::UI {

class LeagueSliderControlCanvasElementController;

class LeagueSliderControlCanvasElement : public CanvasWindowElement {
public:
    void ConstructLeagueSliderController(LeagueSliderControlCanvasElementController& controller) {
        leagueSliderController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&LeagueSliderControlCanvasElement::ConstructLeagueSliderController};

    void Initialize() override;
    void DeInitialize() override;
    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowShowEnd() override;
    void OnCanvasWindowHideBegin() override;

    std::function<void()> GetLeagueWindowCloseAction() const;
    bool IsScrollEffect() const;
    void SetIsScrollEffect(bool value);
    LeagueSliderControlCanvasElementController* Controller() const { return leagueSliderController; }

    LeagueRewardPanelController* RewardSmallPanelControlTemplate() const {
        return rewardSmallPanelControlTemplate.get();
    }
    LeagueRewardPanelController* RewardBigPanelControlTemplate() const {
        return rewardBigPanelControlTemplate.get();
    }
    LeagueProgressBar* ProgressBar() const { return progressBar.get(); }
    engine::Transform* RewardsSubstrate() const { return rewardsSubstrate.get(); }
    engine::RectTransform* ContentTransform() const { return contentTransform.get(); }
    float AddedContentHeightDown() const { return addedContentHeightDown; }
    float AddedContentHeightUp() const { return addedContentHeightUp; }
    float DistanceBetweenRewards() const { return distanceBetweenRewards; }
    float ScrollEffectDuration() const { return scrollEffectDuration; }
    LeagueRewardPanelBigController* NewLeaguePanel() const { return newLeaguePanel.get(); }
    engine::Button* ReturnToMainMenuButton() const { return returnToMainMenuButton.get(); }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("returnToMainMenuButton", returnToMainMenuButton);
        v("contentTransform", contentTransform);
        v("progressBar", progressBar);
        v("rewardsSubstrate", rewardsSubstrate);
        v("rewardSmallPanelControlTemplate", rewardSmallPanelControlTemplate);
        v("rewardBigPanelControlTemplate", rewardBigPanelControlTemplate);
        v("newLeaguePanel", newLeaguePanel);
        v("addedContentHeightDown", addedContentHeightDown);
        v("addedContentHeightUp", addedContentHeightUp);
        v("distanceBetweenRewards", distanceBetweenRewards);
        v("scrollEffectDuration", scrollEffectDuration);
    }

    engine::Ref<engine::Button> returnToMainMenuButton;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<LeagueProgressBar> progressBar;
    engine::Ref<engine::Transform> rewardsSubstrate;
    engine::Ref<LeagueRewardPanelController> rewardSmallPanelControlTemplate;
    engine::Ref<LeagueRewardPanelController> rewardBigPanelControlTemplate;
    engine::Ref<LeagueRewardPanelBigController> newLeaguePanel;
    float addedContentHeightDown = 500;
    float addedContentHeightUp = -380;
    /// Height of one layout step of the bar (canvas units).
    float distanceBetweenRewards = 200;
    /// s
    float scrollEffectDuration = 1;

private:
    void SetCloseInteractable(bool value);

    LeagueSliderControlCanvasElementController* leagueSliderController = nullptr;
    engine::EventHandle closeHandle_{};
    bool wired_ = false;
};

}  // namespace Brawnex::UI
