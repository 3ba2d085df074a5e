#pragma once
// PlayerCharacterVibrationComponent: shakes the device each time the player's
// fighter takes a hit (slot 16). The computer fighters' variant does nothing.

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterVibrationComponent.h"
#include "services/vibration/IVibrationService.h"

namespace Brawnex::Characters {

class PlayerCharacterVibrationComponent : public ICharacterVibrationComponent {
public:
    /// Inject method.
    void Construct(ICharacterEntity& entity, Vibration::IVibrationService& service) {
        characterEntity = &entity;
        vibrationService = &service;
    }

    /// The punch vibration, when the vibration option is on.
    void ActivatePunchVibration() override {
        if (vibrationService) vibrationService->PlayVibration(Vibration::VibrationType::GetPunch);
    }
    void Initialize() override {}
    void DeInitialize() override {}

private:
    ICharacterEntity* characterEntity = nullptr;
    Vibration::IVibrationService* vibrationService = nullptr;
};

}  // namespace Brawnex::Characters
