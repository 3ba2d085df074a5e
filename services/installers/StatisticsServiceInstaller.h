#pragma once
// Scene installer of the player's statistics: StatisticsService behind its
// interfaces and its own type, single and eager (it ticks every frame).

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class StatisticsServiceInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
