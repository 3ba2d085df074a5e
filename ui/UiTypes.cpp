/*
 * Records the game's UI classes with the engine under fixed text names, pairing components and
 * controllers with a base class. RegisterUiTypes is the entry point: it runs the framework's
 * registration, then the local helpers, then the functions of further screens, with a few single
 * types in between. Windows and elements go through the engine's component calls, while element
 * controllers go through CanvasElementControllerFactory, which also stores how to build them. All
 * of it has to run before CanvasService::Initialize, because that method creates the controllers
 * and transitions registered by then.
 */
#include "ui/UiTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/screens/SortingButton.h"
#include "ui/screens/StartBattleTimerCanvasWindowElement.h"
#include "ui/screens/WeaponStockSortingButton.h"
#include "ui/screens/battle/BattleScreenTypes.h"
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
#include "ui/screens/main_menu/AdRewardSkinButtonController.h"
#include "ui/screens/main_menu/AdRewardSkinController.h"
#include "ui/screens/main_menu/AdRewardSkinControllerInstaller.h"
#include "ui/screens/main_menu/AttentionPopup.h"
#include "ui/screens/main_menu/MainMenuAdRewardSkinPopupController.h"
#include "ui/screens/main_menu/BlackoutCanvasWindowElement.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElementController.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/main_menu/MobileNotificationPopupController.h"
#include "ui/screens/main_menu/SettingsScreenTypes.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/DynamicScrollFitter.h"
#include "ui/screens/main_menu/SlicedSlider.h"
#include "ui/screens/main_menu/TapToStartMessagePanelControl.h"
#include "ui/screens/main_menu/UiAspectRatioManager.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElement.h"
#include "ui/screens/results/ResultScreenTypes.h"
#include "ui/screens/results/DefeatCompleteBattleCanvasElementController.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElement.h"
#include "ui/screens/results/VictoryCompleteBattleCanvasElementController.h"
#include "ui/screens/results/VictoryTutorialCanvasWindowElementControl.h"
#include "ui/screens/roulette/RouletteArrow.h"
#include "ui/screens/roulette/RouletteScreenTypes.h"
#include "ui/screens/league/LeagueScreenTypes.h"
#include "ui/screens/roulette/SpinMessageDescriptionController.h"
#include "ui/screens/store/StoreScreenTypes.h"
#include "ui/screens/upgrades/UpgradesTypes.h"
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

// Registering a window makes its type known but creates nothing: CanvasService takes the windows
// it creates from CanvasWindowsSettings.
void RegisterScreenWindows() {
    using engine::RegisterInjectableComponent;
    namespace Names = ScreenWindowNames;
    // The template arguments are the class and its base, and the string is the name it is known
    // by. The compiler doesn't compare class and string, so renaming the C++ class leaves the name
    // as it was, and changing the text breaks a lookup by the old one. The first three names come
    // from ScreenWindowNames, so other code can share the constants.
    RegisterInjectableComponent<MainMenuCanvasWindow, AnimatedCanvasWindow>(
        Names::MainMenuCanvasWindow);
    RegisterInjectableComponent<VictoryCanvasWindow, GameResultCanvasWindow>(
        Names::VictoryCanvasWindow);
    RegisterInjectableComponent<DefeatCanvasWindow, GameResultCanvasWindow>(
        Names::DefeatCanvasWindow);
    // From here on the names are literals. This window has GameResultCanvasWindow as its base,
    // like victory and defeat, while GamePlaceResultCanvasWindow below is recorded under
    // AnimatedCanvasWindow despite its similar name.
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
    // This window and the tutorial one name CanvasWindow itself as their base, not
    // AnimatedCanvasWindow as several windows above do.
    RegisterInjectableComponent<FighterPreviewCanvasWindow, CanvasWindow>(
        "Brawnex.UI.FighterPreviewCanvasWindow");
    RegisterInjectableComponent<TutorialCanvasWindow, CanvasWindow>(
        "Brawnex.UI.TutorialCanvasWindow");
}

void RegisterResultScreens() {
    using Factory = CanvasElementControllerFactory;
    // Controllers are built by the container, so they go through the factory: Register adds the
    // type to the registry and stores a recipe for it, and CanvasService::CreateElementControllers
    // later makes one of each. Without a recipe, Create would log an error and return null.
    Factory::Register<DefeatCompleteBattleCanvasElementController, CanvasWindowElementController>(
        "Brawnex.UI.DefeatCompleteBattleCanvasElementController");
    Factory::Register<VictoryCompleteBattleCanvasElementController, CanvasWindowElementController>(
        "Brawnex.UI.VictoryCompleteBattleCanvasElementController");
    // Ends in Control yet is a factory controller like the two above, whereas the Control types of
    // the battle HUD are MonoBehaviour components. The base argument decides, not the suffix.
    Factory::Register<VictoryTutorialCanvasWindowElementControl, CanvasWindowElementController>(
        "Brawnex.UI.VictoryTutorialCanvasWindowElementControl");
    // An element is a component and needs its own entry besides that of its controller; neither
    // registration implies the other.
    engine::RegisterInjectableComponent<DefeatCompleteBattleCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.DefeatCompleteBattleCanvasElement");
    engine::RegisterInjectableComponent<VictoryCompleteBattleCanvasElement, CanvasWindowElement>(
        "Brawnex.UI.VictoryCompleteBattleCanvasElement");
    // Registration of the result screens is split between this function and that one, so look in
    // both before adding a type.
    RegisterResultScreenTypes();
}

// Two groups by base: first MonoBehaviour parts, then CanvasWindowElement types. None of them
// passes through the controller factory, so CreateElementControllers doesn't make them.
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
    // This type and StickVisualController are called controllers but are MonoBehaviour components.
    // The factory's static_assert accepts only types derived from CanvasWindowElementController or
    // ITransitionWindowElementController.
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

void RegisterMainMenuScreens() {
    using engine::RegisterComponent;
    using engine::RegisterInjectableComponent;
    // Listed ahead of the four counters that name it as their base; a new counter belongs below
    // this line to keep that order.
    RegisterInjectableComponent<ExpendableElementsTarget, engine::MonoBehaviour>(
        "Brawnex.UI.ExpendableElementsTarget");
    RegisterInjectableComponent<CoinsCounterVisual, ExpendableElementsTarget>(
        "Brawnex.UI.CoinsCounterVisual");
    RegisterInjectableComponent<GemsCounterVisual, ExpendableElementsTarget>(
        "Brawnex.UI.GemsCounterVisual");
    RegisterInjectableComponent<TicketsCounterVisual, ExpendableElementsTarget>(
        "Brawnex.UI.TicketsCounterVisual");
    RegisterInjectableComponent<CupsCounterVisual, ExpendableElementsTarget>(
        "Brawnex.UI.CupsCounterVisual");
    RegisterInjectableComponent<CurrencyCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.CurrencyCanvasWindowElement");
    RegisterInjectableComponent<BlackoutCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.BlackoutCanvasWindowElement");
    RegisterInjectableComponent<ChangeMenuButtonsWindowElement, CanvasWindowElement>(
        "Brawnex.UI.ChangeMenuButtonsWindowElement");
    RegisterInjectableComponent<MainMenuPopupsWindowElement, CanvasWindowElement>(
        "Brawnex.UI.MainMenuPopupsWindowElement");
    // Base of the popups, again listed first. Three derived types follow at once, and the fourth,
    // the free-skin popup, comes further down with the rest of its feature.
    RegisterInjectableComponent<PopupWindowController, engine::MonoBehaviour>(
        "Brawnex.UI.PopupWindowController");
    RegisterInjectableComponent<MainMenuNotEnoughGemsPopupController, PopupWindowController>(
        "Brawnex.UI.MainMenuNotEnoughGemsPopupController");
    RegisterInjectableComponent<MainMenuNotEnoughCoinsPopupController, PopupWindowController>(
        "Brawnex.UI.MainMenuNotEnoughCoinsPopupController");
    RegisterInjectableComponent<MobileNotificationPopupController, PopupWindowController>(
        "Brawnex.UI.MobileNotificationPopupController");
    // The free-skin offer.
    engine::RegisterRecord<AdRewardSkinController::AdRewardSkinProgressData>(
        "Brawnex.UI.AdRewardSkinController+AdRewardSkinProgressData");
    // The record name above joins the outer and the nested type with a plus sign, the .NET way of
    // writing nested names, not the C++ one. AdRewardSkinController itself has no entry in this
    // function; only its progress record and this installer do.
    RegisterComponent<AdRewardSkinControllerInstaller, engine::MonoInstaller>(
        "Brawnex.UI.AdRewardSkinControllerInstaller");
    RegisterInjectableComponent<AdRewardSkinButtonController, engine::MonoBehaviour>(
        "Brawnex.UI.AdRewardSkinButtonController");
    RegisterInjectableComponent<MainMenuAdRewardSkinPopupController, PopupWindowController>(
        "Brawnex.UI.MainMenuAdRewardSkinPopupController");
    CanvasElementControllerFactory::Register<ChangeMenuButtonsWindowElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.ChangeMenuButtonsWindowElementController");
    // The last five types use RegisterComponent, not the injectable form. Check which of the two
    // calls a type needs before copying a neighbouring line.
    RegisterComponent<AttentionPopup, engine::MonoBehaviour>("Brawnex.UI.AttentionPopup");
    RegisterComponent<TapToStartMessagePanelControl, engine::MonoBehaviour>(
        "Brawnex.UI.TapToStartMessagePanelControl");
    RegisterComponent<UiAspectRatioManager, engine::MonoBehaviour>(
        "Brawnex.UI.UiAspectRatioManager");
    RegisterComponent<DynamicScrollFitter, engine::MonoBehaviour>(
        "Brawnex.UI.DynamicScrollFitter");
    RegisterComponent<SlicedSlider, engine::MonoBehaviour>("Brawnex.UI.SlicedSlider");
}

}  // namespace

void RegisterUiTypes() {
    // The framework goes first, since the screens' types build on its classes. A new screen module
    // needs its own call in this function, or its types stay unregistered.
    RegisterFrameworkTypes();
    RegisterScreenWindows();
    RegisterResultScreens();
    RegisterBattleHud();
    RegisterMainMenuScreens();
    RegisterSettingsScreenTypes();
    RegisterUpgradesTypes();
    engine::RegisterComponent<SortingButton, engine::MonoBehaviour>("Brawnex.UI.SortingButton");
    // Names SortingButton, registered just above, as its base, so the pair keeps that order.
    engine::RegisterComponent<WeaponStockSortingButton, SortingButton>(
        "Brawnex.UI.WeaponStockSortingButton");
    engine::RegisterInjectableComponent<StartBattleTimerCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.StartBattleTimerCanvasWindowElement");
    // This type and the next are registered singly, apart from RegisterRouletteScreenTypes below;
    // both are MonoBehaviour components, the second in spite of its Controller name.
    engine::RegisterInjectableComponent<RouletteArrow, engine::MonoBehaviour>(
        "Brawnex.UI.RouletteArrow");
    engine::RegisterInjectableComponent<SpinMessageDescriptionController, engine::MonoBehaviour>(
        "Brawnex.UI.SpinMessageDescriptionController");
    RegisterRouletteScreenTypes();
    RegisterStoreScreenTypes();
    RegisterLeagueScreenTypes();
    RegisterBattleScreenTypes();
}

}  // namespace Brawnex::UI
