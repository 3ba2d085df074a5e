#pragma once
// Binds the scene's PreferenceManager (found in the scene hierarchy, inactive
// objects included) behind IPreferenceManager only, as a single instance
// looked up at the first request: in practice by the first service that loads
// saved data while the container builds the game scene.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class PreferenceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
