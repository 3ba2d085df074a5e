#pragma once
// Plays the device vibration for a received punch while the vibration option
// is on, through the engine's vibration device. Bound as a single, eager
// instance behind IVibrationService.

#include <cstdint>
#include <tuple>

#include "engine/di/Inject.h"
#include "services/options/IOptionsController.h"
#include "services/vibration/IVibrationService.h"

namespace Brawnex::Vibration {

class VibrationService : public IVibrationService {
public:
    using Inject = engine::InjectCtor<Options::IOptionsController&>;
    using Contracts = std::tuple<IVibrationService>;

    /// Milliseconds of a received punch.
    static constexpr int64_t PUNCH_VIBRATION_MILLISECONDS = 200;

    explicit VibrationService(Options::IOptionsController& optionsController);

    bool IsVibrationActive() const override;
    void PlayVibration(VibrationType type) override;

private:
    Options::IOptionsController& optionsController;
};

}  // namespace Brawnex::Vibration
