/*
 * Picks a computer fighter's skin, puts it on and starts its effect. Initialize drives it all:
 * ApplySkin settles skinData_, SetSkin dresses the body from it, and the effect type is read from
 * it last.
 */
#include "ai/components/AiCharacterSkinComponent.h"

#include <string>

#include "ai/contracts/AiInputParameters.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/feedback/DressInSkin.h"
#include "fighters/parameters/CharacterAiSkinsSettings.h"
#include "library/extensions/Extensions.h"
#include "library/pools/RandomObjectPool.h"
#include "services/battle/BattleIntermediateData.h"

namespace Brawnex::Characters {

AiCharacterSkinComponent::AiCharacterSkinComponent(
    Wardrobe& wardrobeService, const IDataHoldable<CharacterVisualData>& visualDataHoldable,
    const CharacterAiSkinsSettings& characterAiSkinsSettings, ICharacterEntity& characterEntity,
    BattleIntermediateData& battleIntermediateData, const AiInputParameters& aiInputParameters)
    : wardrobeService(wardrobeService),
      visualData(visualDataHoldable.Data()),
      characterAiSkinsSettings(characterAiSkinsSettings),
      characterEntity(characterEntity),
      battleIntermediateData(battleIntermediateData),
      aiInputParameters(aiInputParameters) {}

void AiCharacterSkinComponent::Initialize() {
    // Must come before the effect, since it fills the skinData_ that the effect type is read from.
    ApplySkin();
    if (ICharacterEffectsComponent<>* effects = characterEntity.CharacterEffectsComponent())
        effects->ActivateCharacterSkinEffect(skinData_.visualEffectType);
}

void AiCharacterSkinComponent::ApplySkin() {
    Services::Wardrobe::SkinData skin;
    // The configured skin is tested first, so a stored skin is reused only by kinds with random
    // skins.
    if (!aiInputParameters.IsRandomSkin())
        skin = wardrobeService.GetSkinData(aiInputParameters.SkinGroupName(),
                                           aiInputParameters.SkinName());
    else if (!battleIntermediateData.SkinData.skinName.empty())
        skin = battleIntermediateData.SkinData;
    else if (!GetAccessibleSkinData(skin))
        return;
    skinData_ = skin;
    // Stored for configured skins too. A later random-skin fighter on this record finds the name
    // set and skips the draw.
    battleIntermediateData.SkinData = skin;
    SetSkin(visualData);
}

bool AiCharacterSkinComponent::GetAccessibleSkinData(Services::Wardrobe::SkinData& skin) const {
    Module::General::RandomObjectPool<std::string> pool;
    const auto& odds = characterAiSkinsSettings.AiSkinsProbabilities;
    // The table is keyed by chance with the group name as value, so the key doubles as the item's
    // chance in the pool.
    for (const float chance : odds.Keys()) pool.AddItem(odds.Get(chance), chance);
    std::string groupName;
    if (!pool.TryTake(groupName)) {
        engine::Debug::LogError("The AI skin odds name no skin group; the fighter keeps its look");
        return false;
    }
    const auto& database = wardrobeService.SkinsDatabase();
    const auto group = database.find(groupName);
    // The end test must stay first, because group may not be dereferenced when the name was not
    // found.
    if (group == database.end() || group->second.empty()) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "The AI skin group \"{0}\" is not in the wardrobe or holds no skin; the fighter "
            "keeps its look",
            groupName));
        return false;
    }
    // The index has to stay below the group's size: with 3 skins, stepping 3 from begin would
    // reach end. The empty group was turned away above.
    const int index = engine::Random::Range(0, static_cast<int>(group->second.size()));
    skin = std::next(group->second.begin(), index)->second;
    return true;
}

void AiCharacterSkinComponent::SetSkin(const CharacterVisualData& visualData) {
    DressInSkin(visualData, skinData_);
}

}  // namespace Brawnex::Characters
