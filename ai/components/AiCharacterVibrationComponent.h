#pragma once
// AiCharacterVibrationComponent: hits on a computer fighter never vibrate the
// device.

#include "fighters/contracts/components/ICharacterVibrationComponent.h"

namespace Brawnex::Characters {

class AiCharacterVibrationComponent final : public ICharacterVibrationComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}
    void ActivatePunchVibration() override {}
};

}  // namespace Brawnex::Characters
