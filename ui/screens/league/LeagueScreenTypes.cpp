/*
 * Puts the league map's classes into the engine's component registry and the slider controller
 * into the canvas element controller factory. Each entry pairs a class with a second class, which
 * for the panels and tiles is a more general league class, and with its full name as a string. A
 * league class that serves as the second class of another entry is itself registered earlier in
 * the function, so new entries should keep that order.
 */
#include "ui/screens/league/LeagueScreenTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/screens/league/LeagueHandlePositionMover.h"
#include "ui/screens/league/LeagueRewardPanelSmallController.h"
#include "ui/screens/league/LeagueSliderControlCanvasElement.h"
#include "ui/screens/league/LeagueSliderControlCanvasElementController.h"
#include "ui/screens/main_menu/LeagueProgressPanel.h"

namespace Brawnex::UI {

void RegisterLeagueScreenTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterInjectableComponent;
    RegisterInjectableComponent<LeagueSliderControlCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.LeagueSliderControlCanvasElement");
    RegisterInjectableComponent<LeagueProgressBar, MonoBehaviour>("Brawnex.UI.LeagueProgressBar");
    RegisterInjectableComponent<LeagueSliderSeparator, MonoBehaviour>(
        "Brawnex.UI.LeagueSliderSeparator");
    RegisterInjectableComponent<LeagueHandlePositionMover, MonoBehaviour>(
        "Brawnex.UI.LeagueHandlePositionMover");
    RegisterInjectableComponent<BattlePassInfoPanelLeagueNameSubstrate, MonoBehaviour>(
        "Brawnex.UI.BattlePassInfoPanelLeagueNameSubstrate");
    RegisterInjectableComponent<LeagueRewardPanelSubstrateVisual, MonoBehaviour>(
        "Brawnex.UI.LeagueRewardPanelSubstrateVisual");
    RegisterInjectableComponent<LeagueRewardPanelSubstrate, MonoBehaviour>(
        "Brawnex.UI.LeagueRewardPanelSubstrate");
    RegisterInjectableComponent<LeagueRewardPanelController, MonoBehaviour>(
        "Brawnex.UI.LeagueRewardPanelController");
    // The small and big panels name LeagueRewardPanelController as their second class, not
    // MonoBehaviour. The map code holds both sizes through that one type.
    RegisterInjectableComponent<LeagueRewardPanelSmallController, LeagueRewardPanelController>(
        "Brawnex.UI.LeagueRewardPanelSmallController");
    RegisterInjectableComponent<LeagueRewardPanelBigController, LeagueRewardPanelController>(
        "Brawnex.UI.LeagueRewardPanelBigController");

    // The tiles: a class per reward kind, each with a big-panel and a small-panel variant.
    RegisterInjectableComponent<LeagueRewardSubstrateControl, MonoBehaviour>(
        "Brawnex.UI.LeagueRewardSubstrateControl");
// One use makes three registrations: the tile for the kind, then its big-panel and small-panel
// variants, which both name the kind's tile as their second class. The class name and the string
// are built from the same token, so they can't drift apart. Currency, for example, gives
// LeagueRewardSubstrateCurrencyControl, LeagueRewardSubstrateCurrencyBigPanelControl and
// LeagueRewardSubstrateCurrencySmallPanelControl.
#define LEAGUE_TILE(Kind)                                                                   \
    RegisterInjectableComponent<LeagueRewardSubstrate##Kind##Control,                       \
                                LeagueRewardSubstrateControl>(                              \
        "Brawnex.UI.LeagueRewardSubstrate" #Kind "Control");                                \
    RegisterInjectableComponent<LeagueRewardSubstrate##Kind##BigPanelControl,               \
                                LeagueRewardSubstrate##Kind##Control>(                      \
        "Brawnex.UI.LeagueRewardSubstrate" #Kind "BigPanelControl");                        \
    RegisterInjectableComponent<LeagueRewardSubstrate##Kind##SmallPanelControl,             \
                                LeagueRewardSubstrate##Kind##Control>(                      \
        "Brawnex.UI.LeagueRewardSubstrate" #Kind "SmallPanelControl");
    // A new kind needs its three classes declared under this naming pattern before it can be added
    // here.
    LEAGUE_TILE(Currency)
    LEAGUE_TILE(Roulette)
    LEAGUE_TILE(Skin)
    LEAGUE_TILE(Weapon)
    LEAGUE_TILE(Location)
#undef LEAGUE_TILE

    // The main menu's league widget.
    RegisterInjectableComponent<LeagueProgressPanel, ExpendableElementsTarget>(
        "Brawnex.UI.LeagueProgressPanel");

    // The controller is not a component, so it goes through the canvas element factory with its
    // own base class.
    CanvasElementControllerFactory::Register<LeagueSliderControlCanvasElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.LeagueSliderControlCanvasElementController");
}

}  // namespace Brawnex::UI
