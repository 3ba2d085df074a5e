/*
 * Wires the window framework together: CanvasService takes the window and controller factories in
 * its constructor and the transition registry through Construct, so all three are bound beside it.
 */
#include "ui/framework/CanvasServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "ui/framework/CanvasService.h"
#include "ui/framework/CanvasWindowFactory.h"
#include "ui/framework/TransitionController.h"

namespace Brawnex::UI {

void CanvasServiceInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.BindInterfacesAndSelfTo<CanvasService>().AsSingle().NonLazy();
    // Calls on CanvasWindow::Factory end in CanvasWindowFactory::Create.
    c.BindFactory<const CanvasWindow*, engine::Transform*, CanvasWindow, CanvasWindow::Factory>()
        .FromFactory<CanvasWindowFactory>();
    c.Bind<CanvasElementControllerFactory>().AsSingle();
    BindServiceControllers();
}

void CanvasServiceInstaller::BindServiceControllers() {
    Container().BindInterfacesAndSelfTo<TransitionController>().AsSingle().NonLazy();
}

}  // namespace Brawnex::UI
