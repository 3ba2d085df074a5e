#pragma once
// The window framework's settings asset
// (settings/CanvasServiceScriptableInstaller.json): the canvas service's
// settings, the revive offer's and the HUD damage numbers', each bound as an
// instance.

#include "engine/di/ScriptableObjectInstaller.h"
#include "ui/framework/CanvasWindowsSettings.h"
#include "ui/framework/ReviveCanvasParameters.h"
#include "ui/screens/contracts/TextMessageIndicatorParameters.h"

namespace Brawnex::UI {

class CanvasServiceScriptableInstaller : public engine::ScriptableObjectInstaller {
public:
    CanvasWindowsSettings canvasWindowsSettings;
    ReviveCanvasParameters reviveCanvasParameters;
    TextMessageIndicatorParameters textMessageIndicatorParameters;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("canvasWindowsSettings", canvasWindowsSettings);
        v("reviveCanvasParameters", reviveCanvasParameters);
        v("textMessageIndicatorParameters", textMessageIndicatorParameters);
    }
};

}  // namespace Brawnex::UI
