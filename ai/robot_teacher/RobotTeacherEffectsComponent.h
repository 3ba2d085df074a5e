#pragma once
// RobotTeacherEffectsComponent: the robot teacher shows no fighter effects;
// every request does nothing.

#include "fighters/contracts/components/ICharacterEffectsComponent.h"

namespace Brawnex::AI {

class RobotTeacherEffectsComponent final : public Characters::ICharacterEffectsComponent<> {
public:
    void ActivateDeathEffect(Characters::DeathType::Type) override {}
    void ActivateCharacterSkinEffect(VisualEffectType) override {}
    void Initialize() override {}
    void DeInitialize() override {}
};

}  // namespace Brawnex::AI
