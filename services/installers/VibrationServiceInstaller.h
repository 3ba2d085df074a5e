#pragma once
// Scene installer of the device vibration: IVibrationService to a new
// VibrationService, single and eager.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class VibrationServiceInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
