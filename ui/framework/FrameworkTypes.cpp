/*
 * Binds the window framework's classes to the string names they are looked up by. Registration
 * takes two routes: windows, parts and installers that live in scenes or assets go through the
 * engine's component and record helpers, while element controllers go through
 * CanvasElementControllerFactory. Each call also names a base class, and the framework's own bases
 * are registered ahead of the types that name them. The function has to run before anything asks
 * for one of these types by name.
 */
#include "ui/framework/FrameworkTypes.h"

#include "engine/di/MonoInstaller.h"
#include "engine/di/SceneInjectors.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "ui/framework/LoadingScreenCanvasWindow.h"
#include "ui/framework/AdBannerCanvasWindowElement.h"
#include "ui/framework/AdBannerCanvasWindowElementController.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/CanvasServiceInstaller.h"
#include "ui/framework/CanvasServiceScriptableInstaller.h"
#include "ui/framework/FighterIndicatorsCanvasElementController.h"
#include "ui/framework/FighterInfoPanelCanvasElementController.h"
#include "ui/framework/GameCanvasWindowElementController.h"
#include "ui/framework/GameControlButtonsCanvasElementController.h"
#include "ui/framework/GameplayMarkersCanvasElementController.h"
#include "ui/framework/HulkInfoPanelCanvasElementController.h"
#include "ui/framework/TextMessageIndicatorsCanvasElementController.h"
#include "ui/framework/WeaponMarkersCanvasElementController.h"
#include "ui/framework/HintCanvasElementController.h"
#include "ui/framework/ScreenOverlayPanel.h"
#include "ui/framework/StartBattleTimerCanvasWindowElementController.h"
#include "ui/framework/TransitionCanvasWindow.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElement.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"
#include "ui/framework/TutorialCanvasWindowElementController.h"
#include "ui/framework/contracts/FrameworkWindowNames.h"
#include "ui/framework/windows/AdBannerCanvasWindow.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/framework/windows/GameCanvasWindow.h"
#include "ui/framework/windows/GameResultCanvasWindow.h"
#include "ui/framework/windows/ReviveMenuCanvasWindow.h"
#include "ui/framework/windows/ShopCanvasWindow.h"
#include "ui/framework/windows/StartBattleTimerCanvasWindow.h"

namespace Brawnex::UI {

void RegisterFrameworkTypes() {
    // The loading screen sits directly on MonoBehaviour and uses the plain component call, so it
    // does not depend on the CanvasWindow registrations that follow.
    engine::RegisterComponent<LoadingScreenCanvasWindow, engine::MonoBehaviour>(
        "Brawnex.UI.LoadingScreenCanvasWindow");
    using engine::RegisterInjectableComponent;
    // Bases.
    RegisterInjectableComponent<CanvasWindow, engine::MonoBehaviour>("Brawnex.UI.CanvasWindow");
    // Placed after CanvasWindow, its base, and before the windows further down that name it as
    // theirs.
    RegisterInjectableComponent<AnimatedCanvasWindow, CanvasWindow>(
        "Brawnex.UI.AnimatedCanvasWindow");
    RegisterInjectableComponent<CanvasWindowElement, engine::MonoBehaviour>(
        "Brawnex.UI.CanvasWindowElement");
    // The two controller bases are not components, so they go straight into the type registry
    // under a name alone. The factory calls below refer to them as base types.
    auto& types = engine::TypeRegistry::Instance();
    types.Register<CanvasWindowElementController>("Brawnex.UI.CanvasWindowElementController");
    types.Register<ITransitionWindowElementController>(
        "Brawnex.UI.ITransitionWindowElementController");

    // Transitions, in the order the registry lists them.
    RegisterInjectableComponent<TransitionCanvasWindow, CanvasWindow>(
        "Brawnex.UI.TransitionCanvasWindow");
    // The overlay transition has two halves: this part, which is a component, and a controller of
    // the matching name registered through the factory just below.
    RegisterInjectableComponent<TransitionOverlayCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.TransitionOverlayCanvasWindowElement");
    // The name has no UI segment, unlike the overlay controller's below. The string is the key the
    // class is found by, so tidying it would break whatever refers to it.
    CanvasElementControllerFactory::Register<TransitionCrossFadeCanvasWindowElementController,
                                             ITransitionWindowElementController>(
        "Brawnex.TransitionCrossFadeCanvasWindowElementController");
    // Both transitions are registered as ITransitionWindowElementController rather than
    // CanvasWindowElementController, which keeps them distinct from ordinary element controllers.
    // A new transition belongs here under the same base.
    CanvasElementControllerFactory::Register<TransitionOverlayCanvasWindowElementController,
                                             ITransitionWindowElementController>(
        "Brawnex.UI.TransitionOverlayCanvasWindowElementController");

    // Shared window parts.
    RegisterInjectableComponent<ScreenOverlayPanel, engine::MonoBehaviour>(
        "Brawnex.UI.ScreenOverlayPanel");
    // First of the controllers registered under the general CanvasWindowElementController base,
    // which the remaining factory calls use too.
    CanvasElementControllerFactory::Register<HintCanvasElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.HintCanvasElementController");

    // The framework's windows.
    RegisterInjectableComponent<GameCanvasWindow, CanvasWindow>(
        FrameworkWindowNames::GameCanvasWindow);
    // The base argument has to follow the class's real parent: the timer, revive, result and shop
    // windows name AnimatedCanvasWindow, while the game, fly-in and banner windows name
    // CanvasWindow directly.
    RegisterInjectableComponent<StartBattleTimerCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.StartBattleTimerCanvasWindow");
    RegisterInjectableComponent<ReviveMenuCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.ReviveMenuCanvasWindow");
    RegisterInjectableComponent<GameResultCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.GameResultCanvasWindow");
    RegisterInjectableComponent<ExpendableElementsCanvasWindow, CanvasWindow>(
        "Brawnex.UI.ExpendableElementsCanvasWindow");
    RegisterInjectableComponent<AdBannerCanvasWindow, CanvasWindow>(
        "Brawnex.UI.AdBannerCanvasWindow");
    // The ad banner takes three entries: its window, this part inside it and the controller below.
    // The first two are components, the last comes from the factory.
    RegisterInjectableComponent<AdBannerCanvasWindowElement, CanvasWindowElement>(
        "Brawnex.UI.AdBannerCanvasWindowElement");
    CanvasElementControllerFactory::Register<AdBannerCanvasWindowElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.AdBannerCanvasWindowElementController");
    // Only a controller is registered for the tutorial here, with no window of its own beside it.
    CanvasElementControllerFactory::Register<TutorialCanvasWindowElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.TutorialCanvasWindowElementController");
    RegisterInjectableComponent<ShopCanvasWindow, AnimatedCanvasWindow>(
        "Brawnex.UI.ShopCanvasWindow");

    // The battle's controllers.
    CanvasElementControllerFactory::Register<GameCanvasWindowElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.GameCanvasWindowElementController");
    // Works with StartBattleTimerCanvasWindow, registered above as a component; the two are
    // separate types and need separate names.
    CanvasElementControllerFactory::Register<StartBattleTimerCanvasWindowElementController,
                                             CanvasWindowElementController>(
        "Brawnex.UI.StartBattleTimerCanvasWindowElementController");

    // The battle HUD's controllers.
    using Factory = CanvasElementControllerFactory;
    using Base = CanvasWindowElementController;
    // From here on the calls are the same as the factory calls above, only shortened by the two
    // local aliases.
    Factory::Register<TextMessageIndicatorsCanvasElementController, Base>(
        "Brawnex.UI.TextMessageIndicatorsCanvasElementController");
    Factory::Register<WeaponMarkersCanvasElementController, Base>(
        "Brawnex.UI.WeaponMarkersCanvasElementController");
    // This controller subscribes to battle events in its constructor, so it follows battles from
    // the moment it is created.
    Factory::Register<FighterIndicatorsCanvasElementController, Base>(
        "Brawnex.UI.FighterIndicatorsCanvasElementController");
    // By contrast, this one does nothing on creation; its panels and subscriptions wait for
    // Initialize.
    Factory::Register<FighterInfoPanelCanvasElementController, Base>(
        "Brawnex.UI.FighterInfoPanelCanvasElementController");
    Factory::Register<GameplayMarkersCanvasElementController, Base>(
        "Brawnex.UI.GameplayMarkersCanvasElementController");
    Factory::Register<HulkInfoPanelCanvasElementController, Base>(
        "Brawnex.UI.HulkInfoPanelCanvasElementController");
    Factory::Register<GameControlButtonsCanvasElementController, Base>(
        "Brawnex.UI.GameControlButtonsCanvasElementController");

    // Settings and installers.
    engine::RegisterRecord<CanvasServiceScriptableInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.UI.CanvasServiceScriptableInstaller");
    // The installer is a component placed in a scene, hence MonoInstaller; its scriptable
    // counterpart above is an asset and is registered as a record.
    engine::RegisterComponent<CanvasServiceInstaller, engine::MonoInstaller>(
        "Brawnex.UI.CanvasServiceInstaller");
}

}  // namespace Brawnex::UI
