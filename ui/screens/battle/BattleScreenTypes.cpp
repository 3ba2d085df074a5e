/*
 * Makes the battle screens' types known to the engine under string names, in two registries: scene
 * components go to the component registry, and the controllers behind window elements go to
 * CanvasElementControllerFactory. Each call gives the concrete type first and its base second. The
 * names are lookup keys, so a renamed class must keep its string or have the users of that string
 * changed with it.
 */
#include "ui/screens/battle/BattleScreenTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/screens/battle/LoadingFighterIconContainerVisual.h"
#include "ui/screens/battle/LoadingFighterIconController.h"
#include "ui/screens/battle/MapSearchingCanvasWindowElement.h"
#include "ui/screens/battle/MatchLocationIconContainerControl.h"
#include "ui/screens/battle/MatchMapIconController.h"
#include "ui/screens/battle/PlayerCounterCanvasWindowElement.h"
#include "ui/screens/battle/ReviveBlockTimerVisual.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"

namespace Brawnex::UI {

void RegisterBattleScreenTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterComponent;
    using engine::RegisterInjectableComponent;
    RegisterComponent<ReviveBlockTimerVisual, MonoBehaviour>("Brawnex.UI.ReviveBlockTimerVisual");
    // The match search.
    RegisterInjectableComponent<WaitingForPlayersCanvasWindow, CanvasWindow>(
        "Brawnex.UI.WaitingForPlayersCanvasWindow");
    // This element and the next each have a controller of the same name plus "Controller",
    // registered with the factory at the end.
    RegisterInjectableComponent<PlayerCounterCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.PlayerCounterCanvasWindowElement");
    RegisterInjectableComponent<MapSearchingCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.MapSearchingCanvasWindowElement");
    // Despite its name this is a MonoBehaviour placed on an object, so it belongs with the
    // components and not with the factory.
    RegisterComponent<LoadingFighterIconController, MonoBehaviour>(
        "Brawnex.UI.LoadingFighterIconController");
    RegisterComponent<LoadingFighterIconContainerVisual, MonoBehaviour>(
        "Brawnex.UI.LoadingFighterIconContainerVisual");
    RegisterComponent<MatchMapIconController, MonoBehaviour>("Brawnex.UI.MatchMapIconController");
    RegisterInjectableComponent<MatchLocationIconContainerControl, MonoBehaviour>(
        "Brawnex.UI.MatchLocationIconContainerControl");
    using Factory = CanvasElementControllerFactory;
    // These derive from CanvasWindowElementController and are not components, hence the separate
    // registry.
    Factory::Register<PlayerCounterCanvasWindowElementController, CanvasWindowElementController>(
        "Brawnex.UI.PlayerCounterCanvasWindowElementController");
    Factory::Register<MapSearchingCanvasWindowElementController, CanvasWindowElementController>(
        "Brawnex.UI.MapSearchingCanvasWindowElementController");
}

}  // namespace Brawnex::UI
