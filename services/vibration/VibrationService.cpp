/*
 * Looks up the vibration option on each call, so a change applies to the next punch, and plays 200
 * ms on the platform device. Without a device, start-up and playing do nothing.
 */
#include "services/vibration/VibrationService.h"

#include "engine/log/Debug.h"
#include "engine/platform/Vibration.h"
#include "library/extensions/Extensions.h"
#include "services/options/VibrationOption.h"

namespace Brawnex::Vibration {

VibrationService::VibrationService(Options::IOptionsController& optionsController)
    : optionsController(optionsController) {
    if (auto* device = engine::Vibration::Instance()) device->Initialize();
}

bool VibrationService::IsVibrationActive() const {
    const auto option = optionsController.GetOption<Options::VibrationOption>();
    // A missing option counts as off.
    return option && option->IsActive;
}

void VibrationService::PlayVibration(VibrationType type) {
    if (!IsVibrationActive()) return;
    switch (type) {
        case VibrationType::GetPunch:
            if (auto* device = engine::Vibration::Instance())
                device->Vibrate(PUNCH_VIBRATION_MILLISECONDS);
            return;
    }
    // Reached only by a value outside the enum, such as a cast number.
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Unknown vibration type: {0}", engine::EnumName(type)));
}

}  // namespace Brawnex::Vibration
