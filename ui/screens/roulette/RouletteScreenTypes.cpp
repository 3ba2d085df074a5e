/*
 * Registers the roulette screen's classes by name in two groups. Components go through
 * RegisterInjectableComponent with a base class, and the two element controllers go through
 * CanvasElementControllerFactory. Each call pairs a C++ type with a string, so a new component or
 * controller of this screen needs its own entry here.
 */
#include "ui/screens/roulette/RouletteScreenTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/screens/roulette/RouletteCanvasWindowElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowHeaderElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElement.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"

namespace Brawnex::UI {

void RegisterRouletteScreenTypes() {
    using engine::MonoBehaviour;
    using engine::RegisterInjectableComponent;
    // The string is written out by hand, so renaming a C++ class leaves its registered name
    // unchanged.
    RegisterInjectableComponent<RouletteCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.RouletteCanvasWindow");
    RegisterInjectableComponent<CircularScrollingList, MonoBehaviour>(
        "Brawnex.UI.CircularScrollingList");
    // Registered ahead of the currency and skin icons, which name it as their base.
    RegisterInjectableComponent<RouletteRewardIconController, MonoBehaviour>(
        "Brawnex.UI.RouletteRewardIconController");
    RegisterInjectableComponent<RouletteCurrencyRewardIconController, RouletteRewardIconController>(
        "Brawnex.UI.RouletteCurrencyRewardIconController");
    RegisterInjectableComponent<RouletteSkinRewardIconController, RouletteRewardIconController>(
        "Brawnex.UI.RouletteSkinRewardIconController");
    RegisterInjectableComponent<RouletteRewardIconContainerControl, MonoBehaviour>(
        "Brawnex.UI.RouletteRewardIconContainerControl");
    RegisterInjectableComponent<RouletteCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.RouletteCanvasWindowElement");
    RegisterInjectableComponent<RouletteCanvasWindowHeaderElement, CanvasWindowElement>(
        "Brawnex.UI.RouletteCanvasWindowHeaderElement");
    RegisterInjectableComponent<RouletteCanvasWindowRewardPreviewElement, CanvasWindowElement>(
        "Brawnex.UI.RouletteCanvasWindowRewardPreviewElement");
    // The three panels give MonoBehaviour as their base; their common class
    // RouletteRewardPreviewSubWindow is abstract, because OnApplyButtonClicked is pure virtual,
    // and has no entry of its own.
    RegisterInjectableComponent<RouletteRewardPreviewSubWindowCurrency, MonoBehaviour>(
        "Brawnex.UI.RouletteRewardPreviewSubWindowCurrency");
    RegisterInjectableComponent<RouletteRewardPreviewSubWindowSkin, MonoBehaviour>(
        "Brawnex.UI.RouletteRewardPreviewSubWindowSkin");
    RegisterInjectableComponent<RouletteRewardPreviewSubWindowSkinDuplicate, MonoBehaviour>(
        "Brawnex.UI.RouletteRewardPreviewSubWindowSkinDuplicate");
    using Factory = CanvasElementControllerFactory;
    // These two are controllers, not components placed on objects, so they use the factory with
    // CanvasWindowElementController as the base.
    Factory::Register<RouletteCanvasWindowElementController, CanvasWindowElementController>(
        "Brawnex.UI.RouletteCanvasWindowElementController");
    Factory::Register<RouletteCanvasWindowRewardPreviewElementController,
                      CanvasWindowElementController>(
        "Brawnex.UI.RouletteCanvasWindowRewardPreviewElementController");
}

}  // namespace Brawnex::UI
