#pragma once
// The tutorial progression reports: each operation sends a progression event
// of type "tutor" with its step name and the given status.

#include <cstdint>

#include "analytics/contracts/IAnalyticsService.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex::Services::Analytics {

enum class GAProgressionStatus : uint8_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class GameAnalyticsTutorialAnalyticsController : public virtual IAnalyticsController {
public:
    /// "start_tutor".
    virtual void SendEventTutorialStartTutor(GAProgressionStatus status) = 0;
    /// "cameToArena".
    virtual void SendEventTutorialCameToArena(GAProgressionStatus status) = 0;
    /// "openArena".
    virtual void SendEventTutorialOpenArena(GAProgressionStatus status) = 0;
    /// "goToMenu".
    virtual void SendEventTutorialGoToMenu(GAProgressionStatus status) = 0;
    /// "openLeague".
    virtual void SendEventTutorialLeague(GAProgressionStatus status) = 0;
    /// "returnMenu".
    virtual void SendEventTutorialMainMenu(GAProgressionStatus status) = 0;
    /// "upgradeStrength".
    virtual void SendEventTutorialUpgradeStrength(GAProgressionStatus status) = 0;
};

}  // namespace Brawnex::Services::Analytics
