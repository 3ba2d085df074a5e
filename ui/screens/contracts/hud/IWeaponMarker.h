#pragma once
// An off-screen marker pointing at an arena weapon, as the HUD's weapon
// marker controller makes and removes it. Main thread only.

namespace Brawnex {
class ICharacterWeapon;
}

namespace Brawnex::UI {

class IWeaponMarker {
public:
    virtual ~IWeaponMarker() = default;
    virtual void SetupTarget(ICharacterWeapon& target) = 0;
    virtual void DestroyMarker() = 0;
};

}  // namespace Brawnex::UI
