/*
 * Makes the settings and rate-us types known to the engine under fixed name strings. One function
 * does it all, sending records, a canvas element controller and components each to their own
 * registry call, and giving each component its base type. The strings are written out by hand, so
 * renaming a class leaves its registered name unchanged.
 */
#include "ui/screens/main_menu/SettingsScreenTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"
#include "services/save/SaveKeys.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/screens/main_menu/GameVersionTextController.h"
#include "ui/screens/main_menu/MainMenuRateUsElementController.h"
#include "ui/screens/main_menu/MainMenuRateUsPopupController.h"
#include "ui/screens/main_menu/OptionsCanvasWindowElement.h"
#include "ui/screens/main_menu/RateUsSettings.h"
#include "ui/screens/main_menu/SetPlayerNamePanel.h"

namespace Brawnex::UI {

void RegisterSettingsScreenTypes() {
    using engine::RegisterComponent;
    using engine::RegisterInjectableComponent;
    // This record goes under its save key, while the settings record below goes under a type name.
    engine::RegisterRecord<RateUsSaveData>(Services::SaveKeys::RateUsSaveData);
    engine::RegisterRecord<RateUsSettings>("Brawnex.UI.RateUsSettings");
    // A controller goes to the canvas factory, not to the component registration used below, with
    // CanvasWindowElementController as its base.
    CanvasElementControllerFactory::Register<MainMenuRateUsElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.MainMenuRateUsElementController");
    RegisterInjectableComponent<MainMenuRateUsPopupController, NotEnoughCurrencyPopupController>(
        "Brawnex.UI.MainMenuRateUsPopupController");
    // The abstract base is known to the type registry only.
    engine::TypeRegistry::Instance().Register<SettingsButton, engine::MonoBehaviour>(
        "Brawnex.UI.SettingsButton");
    // The four concrete buttons name SettingsButton as their base, and it is registered just above
    // them.
    RegisterInjectableComponent<AudioSettingsButton, SettingsButton>(
        "Brawnex.UI.AudioSettingsButton");
    RegisterInjectableComponent<VibrationSettingsButton, SettingsButton>(
        "Brawnex.UI.VibrationSettingsButton");
    RegisterInjectableComponent<LanguageSettingsButton, SettingsButton>(
        "Brawnex.UI.LanguageSettingsButton");
    RegisterInjectableComponent<OpenUrlSettingsButton, SettingsButton>(
        "Brawnex.UI.OpenUrlSettingsButton");
    RegisterInjectableComponent<OptionsPanelControl, engine::MonoBehaviour>(
        "Brawnex.UI.OptionsPanelControl");
    RegisterInjectableComponent<OptionsPopupController, PopupWindowController>(
        "Brawnex.UI.OptionsPopupController");
    // The class adds no members of its own; the separate name tells it apart from its base,
    // registered just before.
    RegisterInjectableComponent<MainMenuOptionsPopupController, OptionsPopupController>(
        "Brawnex.UI.MainMenuOptionsPopupController");
    RegisterInjectableComponent<OptionsCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.OptionsCanvasWindowElement");
    RegisterInjectableComponent<SetPlayerNamePanel, engine::MonoBehaviour>(
        "Brawnex.UI.SetPlayerNamePanel");
    // The only component here registered through the plain, non-injectable call.
    RegisterComponent<GameVersionTextController, engine::MonoBehaviour>(
        "Brawnex.UI.GameVersionTextController");
}

}  // namespace Brawnex::UI
