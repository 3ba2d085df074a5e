#pragma once
// Scene installer kept in the game scene for its place in the installer list;
// it binds nothing (the battle statistics come with BattleServiceInstaller).

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class BattleStatisticServiceInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override {}
};

}  // namespace Brawnex::Services
