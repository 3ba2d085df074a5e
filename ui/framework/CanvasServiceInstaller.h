#pragma once
// Scene installer of the window framework: the canvas service (single,
// eager), the window factory, the controller factory and the transition
// registry (single, eager).

#include "engine/di/MonoInstaller.h"

namespace Brawnex::UI {

class CanvasServiceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;

private:
    void BindServiceControllers();
};

}  // namespace Brawnex::UI
