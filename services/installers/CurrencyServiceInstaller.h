#pragma once
// Binds the CurrencyService behind its interfaces and its own type as a
// single instance created when the container is built, so every balance is
// loaded while the game scene is composed.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class CurrencyServiceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
