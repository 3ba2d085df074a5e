#pragma once
// CharacterNonWeaponComponent: the weapon slot (10) of every fighter kind,
// which starts a battle bare-handed.

#include "fighters/contracts/components/ICharacterWeaponComponent.h"

namespace Brawnex::Characters {

class CharacterNonWeaponComponent : public ICharacterWeaponComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}
};

}  // namespace Brawnex::Characters
