#pragma once
// Scene installer of the game time: binds its serialised options and the
// GameTimeService behind IGameTimeService, a single instance created when
// the container is built. The scene's container must offer the camera
// controller and the battle service.

#include "engine/di/MonoInstaller.h"
#include "services/time/GameTimeService.h"

namespace Brawnex::Services {

class GameTimeServiceInstaller final : public engine::MonoInstaller {
public:
    GameTimeService::Options options;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("options", options);
    }
};

}  // namespace Brawnex::Services
