#pragma once
// Scene installer of the player's options: IOptionsController to a new
// OptionsController, single and eager.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class OptionsSystemServiceInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
