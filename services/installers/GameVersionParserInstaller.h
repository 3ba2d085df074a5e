#pragma once
// Binds the store-page version parser behind IGameVersionStoreParser as a
// single instance created when the container is built.

#include "engine/di/Installer.h"

namespace Brawnex::Services {

class GameVersionParserInstaller : public engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
