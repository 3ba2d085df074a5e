#pragma once
// AiCharacterSkinComponent: a computer fighter's skin. A kind with random
// skins draws a skin group by the AI skin odds and a skin of that group on the
// first stage of a battle and keeps it in the fighter's stage record for the
// later stages; a kind without wears its configured skin. The skin dresses the
// fighter (the contract's SetSkin) and switches on the skin's effect once, when
// the fighter's components are initialised.
//
// A drawn group that is missing from the wardrobe or holds no skin is logged
// and the fighter keeps the template's look. Main thread.

#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/components/ICharacterSkinComponent.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex {
class BattleIntermediateData;
}

namespace Brawnex::Characters {

class AiInputParameters;
class ICharacterEntity;
struct CharacterAiSkinsSettings;

class AiCharacterSkinComponent final : public ICharacterSkinComponent {
public:
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;
    using Inject = engine::InjectCtor<Wardrobe&, const IDataHoldable<CharacterVisualData>&,
                                      const CharacterAiSkinsSettings&, ICharacterEntity&,
                                      BattleIntermediateData&, const AiInputParameters&>;

    AiCharacterSkinComponent(Wardrobe& wardrobeService,
                             const IDataHoldable<CharacterVisualData>& visualDataHoldable,
                             const CharacterAiSkinsSettings& characterAiSkinsSettings,
                             ICharacterEntity& characterEntity,
                             BattleIntermediateData& battleIntermediateData,
                             const AiInputParameters& aiInputParameters);

    /// Chooses, stores and puts on the skin, then switches on its effect.
    void Initialize() override;
    void DeInitialize() override {}

    const Services::Wardrobe::SkinData& SkinData() const override { return skinData_; }
    void SetSkinData(const Services::Wardrobe::SkinData& value) { skinData_ = value; }
    void SetSkin(const CharacterVisualData& visualData) override;

private:
    void ApplySkin();
    /// A skin of a group drawn by the AI skin odds; false (logged) when the
    /// drawn group is missing or empty.
    bool GetAccessibleSkinData(Services::Wardrobe::SkinData& skin) const;

    Wardrobe& wardrobeService;
    const CharacterVisualData& visualData;
    const CharacterAiSkinsSettings& characterAiSkinsSettings;
    ICharacterEntity& characterEntity;
    BattleIntermediateData& battleIntermediateData;
    const AiInputParameters& aiInputParameters;
    Services::Wardrobe::SkinData skinData_;
};

}  // namespace Brawnex::Characters
