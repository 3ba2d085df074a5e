/*
 * Takes the worn skin from the wardrobe and dresses the fighter in it during construction, then
 * passes the skin's effect type to the effects component in Initialize.
 */
#include "fighters/feedback/PlayerCharacterSkinComponent.h"

#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/feedback/DressInSkin.h"

namespace Brawnex::Characters {

PlayerCharacterSkinComponent::PlayerCharacterSkinComponent(
    ICharacterEntity& characterEntity,
    Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>& wardrobeService,
    IDataHoldable<CharacterVisualData>& characterVisualDataHoldable)
    : wardrobeService(wardrobeService),
      visualData(characterVisualDataHoldable.Data()),
      characterEntity(characterEntity) {
    // A virtual call made during construction runs this class's SetSkin, even if a subclass
    // overrides it.
    ApplySkin();
}

void PlayerCharacterSkinComponent::ApplySkin() {
    // Must come before SetSkin, which reads skinData and not its argument for the skin.
    skinData = wardrobeService.GetPlayerSkinData();
    SetSkin(visualData);
}

void PlayerCharacterSkinComponent::Initialize() {
    if (ICharacterEffectsComponent<>* effects = characterEntity.CharacterEffectsComponent())
        effects->ActivateCharacterSkinEffect(skinData.SkinVisualEffectType());
}

void PlayerCharacterSkinComponent::SetSkin(const CharacterVisualData& visualData) {
    DressInSkin(visualData, skinData);
}

}  // namespace Brawnex::Characters
