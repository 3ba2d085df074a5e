#pragma once
// The new-skin panel: the skin's icon by rarity, the fighter preview wearing
// it, a select button (the skin is worn when applied) and apply (no fly-in).

#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "library/containers/SerializableDictionary.h"
#include "services/audio/SoundType.h"
#include "services/roulette/RouletteRewardType.h"
#include "ui/screens/roulette/RouletteRewardPreviewSubWindow.h"
#include "ui/screens/roulette/RouletteSkinRewardIconController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

using RouletteSkinIcons =
    Module::General::SerializableDictionary<Roulette::RouletteRewardType,
                                            engine::Ref<RouletteSkinRewardIconController>>;

/// Shows only the icon of the reward's rarity, given the reward.
void ShowSkinIconOfRarity(const RouletteSkinIcons& icons,
                          const std::shared_ptr<Roulette::RouletteReward>& reward);

class RouletteRewardPreviewSubWindowSkin : public RouletteRewardPreviewSubWindow {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void ConstructSounds(engine::Optional<UiSoundManager> sounds) { uiSoundManager = sounds.Get(); }
    static constexpr auto InjectMethods =
        std::tuple{&RouletteRewardPreviewSubWindow::Construct,
                   &RouletteRewardPreviewSubWindowSkin::ConstructSounds};

    /// Wires apply and select.
    void Awake() override;
    void OnEnable() override;
    void OnApplyButtonClicked() override;
    void OnSelectSkinButtonClicked();

    template <class V>
    void Fields(V& v) {
        RouletteRewardPreviewSubWindow::Fields(v);
        v("selectSkinButton", selectSkinButton);
        v("selectedSkinButton", selectedSkinButton);
        v("rouletteSkinRewardIconControllers", rouletteSkinRewardIconControllers);
        v("rewardSound", rewardSound);
    }

    engine::Ref<engine::Button> selectSkinButton;
    engine::Ref<engine::Button> selectedSkinButton;
    RouletteSkinIcons rouletteSkinRewardIconControllers;
    Audio::SoundType rewardSound = Audio::SoundType::None;

private:
    std::shared_ptr<UiSoundManager> uiSoundManager;
};

}  // namespace Brawnex::UI
