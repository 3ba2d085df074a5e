#pragma once
// The fighter's skin: the wardrobe record it wears and how it dresses the
// visual parts.

#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterComponent.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::Characters {

class ICharacterSkinComponent : public ICharacterComponent {
public:
    virtual const Services::Wardrobe::SkinData& SkinData() const = 0;

    /// Dresses `visualData`'s skinned renderer in SkinData (the skin
    /// components call DressInSkin, fighters/feedback/DressInSkin.h).
    virtual void SetSkin(const CharacterVisualData& visualData) = 0;
};

}  // namespace Brawnex::Characters
