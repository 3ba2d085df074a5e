#pragma once
// A reward panel made by the league slider controller and the stage it shows
// (none for the hidden league's closing panel's rewards).

#include <memory>

#include "engine/core/Ref.h"
#include "services/league/Stage.h"
#include "ui/screens/league/LeagueRewardPanelController.h"

namespace Brawnex::UI {

class LeaguePanelsData {
public:
    LeaguePanelsData(engine::Ref<LeagueRewardPanelController> panel,
                     std::shared_ptr<League::Stage> stage)
        : panelController_(std::move(panel)), stage_(std::move(stage)) {}

    LeagueRewardPanelController* panelController() const { return panelController_.get(); }
    const std::shared_ptr<League::Stage>& stage() const { return stage_; }

private:
    engine::Ref<LeagueRewardPanelController> panelController_;
    std::shared_ptr<League::Stage> stage_;
};

}  // namespace Brawnex::UI
