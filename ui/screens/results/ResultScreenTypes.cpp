/*
 * Ties the result screens' classes to string type names in two registries. Components, both plain
 * behaviours and window elements, go through RegisterInjectableComponent, while window controllers
 * go to CanvasElementControllerFactory. Each entry gives the class, a base type it is registered
 * against and its name.
 */
#include "ui/screens/results/ResultScreenTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/ConfettiCanvasElementController.h"
#include "ui/screens/results/BattleResultInfoPanel.h"
#include "ui/screens/results/ConfettiCanvasElement.h"
#include "ui/screens/results/FlaresController.h"
#include "ui/screens/results/IntermediateCompleteBattleCanvasElement.h"
#include "ui/screens/results/IntermediateCompleteBattleCanvasElementController.h"
#include "ui/screens/results/PlayerResultsSubstrateBattleEnd.h"
#include "ui/screens/results/PlayerResultsSubstrateIntermediate.h"
#include "ui/screens/results/RewardMultipleButtonVisual.h"

namespace Brawnex::UI {

void RegisterResultScreenTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterInjectableComponent;
    // The names are plain literals: renaming a C++ class leaves its string as it was, so whatever
    // looks a type up by name depends on these exact spellings.
    RegisterInjectableComponent<BattleResultInfoPanel, MonoBehaviour>(
        "Brawnex.UI.BattleResultInfoPanel");
    // The base given here need not be the direct one: this class derives from
    // PlayerResultsSubstrate but is registered against MonoBehaviour, as is the intermediate row.
    RegisterInjectableComponent<PlayerResultsSubstrateBattleEnd, MonoBehaviour>(
        "Brawnex.UI.PlayerResultsSubstrateBattleEnd");
    RegisterInjectableComponent<PlayerResultsSubstrateIntermediate, MonoBehaviour>(
        "Brawnex.UI.PlayerResultsSubstrateIntermediate");
    RegisterInjectableComponent<RewardMultipleButtonVisual, MonoBehaviour>(
        "Brawnex.UI.RewardMultipleButtonVisual");
    RegisterInjectableComponent<FlaresController, MonoBehaviour>("Brawnex.UI.FlaresController");
    RegisterInjectableComponent<IntermediateCompleteBattleCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.IntermediateCompleteBattleCanvasElement");
    RegisterInjectableComponent<ConfettiCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.ConfettiCanvasElement");
    using Factory = CanvasElementControllerFactory;
    // Window elements and controllers are registered separately, so a new pair needs an entry in
    // both registries, under two distinct names.
    Factory::Register<IntermediateCompleteBattleCanvasElementController,
                      CanvasWindowElementController>(
        "Brawnex.UI.IntermediateCompleteBattleCanvasElementController");
    Factory::Register<ConfettiCanvasElementController, CanvasWindowElementController>(
        "Brawnex.UI.ConfettiCanvasElementController");
}

}  // namespace Brawnex::UI
