#include "ui/screens/battle/BattleScreenTypes.h"

#include "engine/scene/RegisterComponent.h"
#include "ui/screens/battle/ReviveBlockTimerVisual.h"

namespace Brawnex::UI {

void RegisterBattleScreenTypes() {
    engine::RegisterComponent<ReviveBlockTimerVisual, engine::MonoBehaviour>(
        "Brawnex.UI.ReviveBlockTimerVisual");
}

}  // namespace Brawnex::UI
