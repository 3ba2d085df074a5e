#pragma once
// The device vibration as the player fighter's vibration component sees it.

#include "services/vibration/VibrationType.h"

namespace Brawnex::Vibration {

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    /// The vibration option is on.
    virtual bool IsVibrationActive() const = 0;
    /// Vibrates for `type` when the option is on.
    virtual void PlayVibration(VibrationType type) = 0;
};

}  // namespace Brawnex::Vibration
