#include "ui/UiTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/screens/SortingButton.h"
#include "ui/screens/StartBattleTimerCanvasWindowElement.h"
#include "ui/screens/WeaponStockSortingButton.h"
#include "ui/screens/contracts/ScreenWindowNames.h"
#include "ui/screens/hud/CharacterEnemyMarker.h"
#include "ui/screens/hud/CharacterInfoPanelControl.h"
#include "ui/screens/hud/EnemiesAliveIndicator.h"
#include "ui/screens/hud/FighterIndicatorsCanvasElement.h"
#include "ui/screens/hud/FighterInfoPanelCanvasElement.h"
#include "ui/screens/hud/GameControlButtonsCanvasElement.h"
#include "ui/screens/hud/GameplayMarkersCanvasElement.h"
#include "ui/screens/hud/HulkInfoPanelCanvasElement.h"
#include "ui/screens/hud/HulkInfoPanelControl.h"
#include "ui/screens/hud/StickVisualController.h"
#include "ui/screens/hud/TextMessageIndicatorController.h"
#include "ui/screens/hud/TextMessageIndicatorsCanvasElement.h"
#include "ui/screens/hud/WeaponMarker.h"
#include "ui/screens/hud/WeaponMarkersCanvasElement.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElement.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElementController.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElement.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElementController.h"
#include "ui/screens/results/VictoryTutorialCanvasWindowElementControl.h"
#include "ui/screens/roulette/RouletteArrow.h"
#include "ui/screens/roulette/SpinMessageDescriptionController.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/GamePlaceResultCanvasWindow.h"
#include "ui/screens/windows/IntermediateCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"
#include "ui/screens/windows/TutorialCanvasWindow.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"
#include "ui/screens/windows/VictoryTutorialCanvasWindow.h"
#include "ui/screens/windows/WardrobeCanvasWindow.h"
#include "ui/screens/windows/WeaponStockCanvasWindow.h"

namespace Brawnex::UI {

namespace {

void RegisterScreenWindows() {
    using engine::RegisterInjectableComponent;
    namespace Names = ScreenWindowNames;
    RegisterInjectableComponent<MainMenuCanvasWindow, AnimatedCanvasWindow>(
        Names::MainMenuCanvasWindow);
    RegisterInjectableComponent<VictoryCanvasWindow, GameResultCanvasWindow>(
        Names::VictoryCanvasWindow);
    RegisterInjectableComponent<DefeatCanvasWindow, GameResultCanvasWindow>(
        Names::DefeatCanvasWindow);
    RegisterInjectableComponent<IntermediateCanvasWindow, GameResultCanvasWindow>(
        "Brawnex.UI.IntermediateCanvasWindow");
    RegisterInjectableComponent<GamePlaceResultCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.GamePlaceResultCanvasWindow");
    RegisterInjectableComponent<VictoryTutorialCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.VictoryTutorialCanvasWindow");
    RegisterInjectableComponent<WardrobeCanvasWindow, ShopCanvasWindow>(
        "Brawnex.UI.WardrobeCanvasWindow");
    RegisterInjectableComponent<WeaponStockCanvasWindow, ShopCanvasWindow>(
        "Brawnex.UI.WeaponStockCanvasWindow");
    RegisterInjectableComponent<LeagueCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.LeagueCanvasWindow");
    RegisterInjectableComponent<StoreCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.StoreCanvasWindow");
    RegisterInjectableComponent<FighterPreviewCanvasWindow, CanvasWindow>(
        "Brawnex.UI.FighterPreviewCanvasWindow");
    RegisterInjectableComponent<TutorialCanvasWindow, CanvasWindow>(
        "Brawnex.UI.TutorialCanvasWindow");
}

void RegisterResultScreens() {
    using Factory = CanvasElementControllerFactory;
    Factory::Register<DefeatCompleteBattleCanvasElementController, CanvasWindowElementController>(
        "Brawnex.UI.DefeatCompleteBattleCanvasElementController");
    Factory::Register<VictoryCompleteBattleCanvasElementController, CanvasWindowElementController>(
        "Brawnex.UI.VictoryCompleteBattleCanvasElementController");
    Factory::Register<VictoryTutorialCanvasWindowElementControl, CanvasWindowElementController>(
        "Brawnex.UI.VictoryTutorialCanvasWindowElementControl");
    engine::RegisterInjectableComponent<DefeatCompleteBattleCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.DefeatCompleteBattleCanvasElement");
    engine::RegisterInjectableComponent<VictoryCompleteBattleCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.VictoryCompleteBattleCanvasElement");
}

void RegisterBattleHud() {
    using engine::RegisterInjectableComponent;
    using engine::MonoBehaviour;
    RegisterInjectableComponent<CharacterInfoPanelControl, MonoBehaviour>(
        "Brawnex.UI.CharacterInfoPanelControl");
    RegisterInjectableComponent<CharacterEnemyMarker, MonoBehaviour>(
        "Brawnex.UI.CharacterEnemyMarker");
    RegisterInjectableComponent<WeaponMarker, MonoBehaviour>("Brawnex.UI.WeaponMarker");
    RegisterInjectableComponent<HulkInfoPanelControl, MonoBehaviour>(
        "Brawnex.UI.HulkInfoPanelControl");
    RegisterInjectableComponent<EnemiesAliveIndicator, MonoBehaviour>(
        "Brawnex.UI.EnemiesAliveIndicator");
    RegisterInjectableComponent<TextMessageIndicatorController, MonoBehaviour>(
        "Brawnex.UI.TextMessageIndicatorController");
    RegisterInjectableComponent<StickVisualController, MonoBehaviour>(
        "Brawnex.UI.StickVisualController");
    RegisterInjectableComponent<FighterInfoPanelCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.FighterInfoPanelCanvasElement");
    RegisterInjectableComponent<FighterIndicatorsCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.FighterIndicatorsCanvasElement");
    RegisterInjectableComponent<GameplayMarkersCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.GameplayMarkersCanvasElement");
    RegisterInjectableComponent<WeaponMarkersCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.WeaponMarkersCanvasElement");
    RegisterInjectableComponent<HulkInfoPanelCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.HulkInfoPanelCanvasElement");
    RegisterInjectableComponent<TextMessageIndicatorsCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.TextMessageIndicatorsCanvasElement");
    RegisterInjectableComponent<GameControlButtonsCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.GameControlButtonsCanvasElement");
}

}  // namespace

void RegisterUiTypes() {
    RegisterFrameworkTypes();
    RegisterScreenWindows();
    RegisterResultScreens();
    RegisterBattleHud();
    engine::RegisterComponent<SortingButton, engine::MonoBehaviour>("Brawnex.UI.SortingButton");
    engine::RegisterComponent<WeaponStockSortingButton, SortingButton>(
        "Brawnex.UI.WeaponStockSortingButton");
    engine::RegisterInjectableComponent<StartBattleTimerCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.StartBattleTimerCanvasWindowElement");
    engine::RegisterInjectableComponent<RouletteArrow, engine::MonoBehaviour>(
        "Brawnex.UI.RouletteArrow");
    engine::RegisterInjectableComponent<SpinMessageDescriptionController, engine::MonoBehaviour>(
        "Brawnex.UI.SpinMessageDescriptionController");
}

}  // namespace Brawnex::UI
