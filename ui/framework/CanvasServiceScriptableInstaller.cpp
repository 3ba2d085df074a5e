/*
 * Puts the settings that Fields reads into the container, where CanvasService, for one, takes
 * CanvasWindowsSettings as a shared pointer in its constructor.
 */
#include "ui/framework/CanvasServiceScriptableInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::UI {

void CanvasServiceScriptableInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<CanvasWindowsSettings>().FromInstance(canvasWindowsSettings);
    c.Bind<ReviveCanvasParameters>().FromInstance(reviveCanvasParameters);
    c.Bind<TextMessageIndicatorParameters>().FromInstance(textMessageIndicatorParameters);
}

}  // namespace Brawnex::UI
