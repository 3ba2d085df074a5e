#pragma once
// Binds the store-page version parser behind IGameVersionStoreParser as a
// single instance created when the container is built.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class GameVersionParserInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
