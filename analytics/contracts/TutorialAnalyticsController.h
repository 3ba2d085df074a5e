#pragma once
// The tutorial step reports as the tutorials send them. Each step is reported
// once per install: the analytics layer sends the event "tutor_step" with the
// step text as its value and remembers the step in its saved record.

#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services::Analytics {

class TutorialAnalyticsController : public virtual IAnalyticsController {
public:
    /// "tutor_step_arena2_start"; also restarts the report of the seconds played.
    virtual void SendEventTutorialStart() = 0;
    /// Stops the report of the seconds played, then "tutor_step_arena2_victoryinarena".
    virtual void SendEventVictoryInArena() = 0;
    /// "tutor_step_arena2_league".
    virtual void SendEventOpenLeague() = 0;
    /// "tutor_step_arena2_main_menu".
    virtual void SendEventOpenMainMenuAfterLeague() = 0;
    /// "tutor_step_arena2_upgrade".
    virtual void SendEventUpgradeStrengthParameter() = 0;
    /// "tutor_step_arena2_second_battle".
    virtual void SendEventBeginSecondBattle() = 0;
};

}  // namespace Brawnex::Services::Analytics
