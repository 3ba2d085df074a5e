#pragma once
// The panel of an ordinary battle-pass stage: its claim button shows while
// the stage is reached and not taken; a tap claims, plays "Taken" on every
// tile and hides the button.

#include "engine/ui/Button.h"
#include "ui/screens/league/LeagueRewardPanelController.h"

namespace Brawnex::UI {

class LeagueRewardPanelSmallController : public LeagueRewardPanelController {
public:
    void AddAction(std::function<void()> action) override;
    void UpdateCupsInfo(float currentCups, bool isReceived) override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        LeagueRewardPanelController::Fields(v);
        v("getButtonClick", getButtonClick);
    }

    engine::Ref<engine::Button> getButtonClick;

private:
    void SetButtonVisible(bool visible);

    engine::EventHandle clickHandle_{};
    bool wired_ = false;
};

}  // namespace Brawnex::UI
