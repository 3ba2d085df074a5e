#pragma once
// PlayerCharacterSkinComponent: dresses the player's fighter in the skin worn
// in the wardrobe (slot 8). The skin is put on at construction, before any
// component is initialised; its particle effect starts at initialisation.

#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterSkinComponent.h"
#include "services/wardrobe/IWardrobeService.h"

namespace Brawnex::Characters {

class PlayerCharacterSkinComponent : public ICharacterSkinComponent {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&,
                                      Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>&,
                                      IDataHoldable<CharacterVisualData>&>;

    PlayerCharacterSkinComponent(
        ICharacterEntity& characterEntity,
        Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>& wardrobeService,
        IDataHoldable<CharacterVisualData>& characterVisualDataHoldable);

    const Services::Wardrobe::SkinData& SkinData() const override { return skinData; }
    void SetSkinData(const Services::Wardrobe::SkinData& value) { skinData = value; }
    void SetSkin(const CharacterVisualData& visualData) override;

    /// Takes the worn skin from the wardrobe and puts it on.
    void ApplySkin();
    /// Starts the skin's effect on the fighter's effects component.
    void Initialize() override;
    void DeInitialize() override {}

private:
    Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>& wardrobeService;
    const CharacterVisualData& visualData;
    ICharacterEntity& characterEntity;
    Services::Wardrobe::SkinData skinData;
};

}  // namespace Brawnex::Characters
