#pragma once
// Scene installer of the game scene: binds the arena service behind its
// interfaces and its own type, a single instance made when the container is
// built (it needs the arena table, the battle pass, the league table, the
// battle service and the currency service bound before it).

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Locations {

class LocationsServiceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Locations
