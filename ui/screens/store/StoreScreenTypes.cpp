/*
 * Ties the store screen's types to the string names they are known by, in one function that runs
 * straight through without a branch. Components go to RegisterInjectableComponent with their base
 * type, and window controllers go to CanvasElementControllerFactory. The two groups meet at run
 * time: an element from the first is handed a controller from the second, as StoreSubWindowElement
 * is with IapSubWindowElementController. The function keeps no state of its own and has to run
 * before a name it registers is looked up.
 */
#include "ui/screens/store/StoreScreenTypes.h"

#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"
#include "ui/screens/main_menu/MainMenuRouletteButtonController.h"
#include "ui/screens/store/IapSubWindowElementController.h"
#include "ui/screens/store/SpinTextIconVisual.h"
#include "ui/screens/store/StoreButtonCoins.h"
#include "ui/screens/store/StoreButtonsWindowController.h"
#include "ui/screens/store/StoreButtonsWindowElement.h"
#include "ui/screens/store/StoreCanvasWindowElement.h"
#include "ui/screens/store/StoreCanvasWindowElementController.h"
#include "ui/screens/store/StoreCurrencyRouletteButtonControl.h"
#include "ui/screens/store/StoreFreeRouletteButtonControl.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/store/StoreSubWindowElement.h"

namespace Brawnex::UI {

void RegisterStoreScreenTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterInjectableComponent;
    // The second template argument is the base the type is registered under, and the string is its
    // dotted name. That name is plain text which the compiler does not compare with the class, so
    // renaming a class means changing both, together with whatever refers to the old name.
    RegisterInjectableComponent<StoreCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.StoreCanvasWindowElement");
    RegisterInjectableComponent<StoreButtonsWindowElement, CanvasWindowElement>(
        "Brawnex.UI.StoreButtonsWindowElement");
    RegisterInjectableComponent<StorePopupsInfoWindowsElement, CanvasWindowElement>(
        "Brawnex.UI.StorePopupsInfoWindowsElement");
    // StoreSubWindowElement is registered in its own right and also serves as the base of the
    // wardrobe and weapon stock kinds below, which add nothing but their own Initialize.
    RegisterInjectableComponent<StoreSubWindowElement, CanvasWindowElement>(
        "Brawnex.UI.StoreSubWindowElement");
    RegisterInjectableComponent<StoreSubWindowWardrobe, StoreSubWindowElement>(
        "Brawnex.UI.StoreSubWindowWardrobe");
    RegisterInjectableComponent<StoreSubWindowWeaponStock, StoreSubWindowElement>(
        "Brawnex.UI.StoreSubWindowWeaponStock");
    RegisterInjectableComponent<StoreButtonCoins, StoreButtonCurrencyApply>(
        "Brawnex.UI.StoreButtonCoins");
    RegisterInjectableComponent<StoreNotEnoughGemsPopupController, PopupWindowController>(
        "Brawnex.UI.StoreNotEnoughGemsPopupController");
    RegisterInjectableComponent<StoreCurrencyRouletteInfoPopupController,
                                StoreRouletteInfoPopupController>(
        "Brawnex.UI.StoreCurrencyRouletteInfoPopupController");
    RegisterInjectableComponent<StoreFreeRouletteInfoPopupController, StoreRouletteInfoPopupController>(
        "Brawnex.UI.StoreFreeRouletteInfoPopupController");
    RegisterInjectableComponent<StoreCurrencyRouletteButtonControl, StoreRouletteButtonControl>(
        "Brawnex.UI.StoreCurrencyRouletteButtonControl");
    RegisterInjectableComponent<StoreFreeRouletteButtonControl, StoreRouletteButtonControl>(
        "Brawnex.UI.StoreFreeRouletteButtonControl");
    RegisterInjectableComponent<SpinTextIconVisual, MonoBehaviour>("Brawnex.UI.SpinTextIconVisual");
    RegisterInjectableComponent<MainMenuRouletteButtonController, MonoBehaviour>(
        "Brawnex.UI.MainMenuRouletteButtonController");
    using Factory = CanvasElementControllerFactory;
    // Controllers go to the factory instead of the component registration, here all with
    // CanvasWindowElementController as their base.
    Factory::Register<StoreButtonsWindowController, CanvasWindowElementController>(
        "Brawnex.UI.StoreButtonsWindowController");
    Factory::Register<StoreCanvasWindowElementController, CanvasWindowElementController>(
        "Brawnex.UI.StoreCanvasWindowElementController");
    Factory::Register<IapSubWindowElementController, CanvasWindowElementController>(
        "Brawnex.UI.IapSubWindowElementController");
}

}  // namespace Brawnex::UI
