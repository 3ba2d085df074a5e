/*
 * Declares the panel that shows a won currency amount and hands it over on apply. Enabling the
 * panel fills the text and icon from the preview controller and plays rewardSound; the apply click
 * plays currencyRewardSound and starts the fly-in from the spawn transform to the target. The
 * construct methods supply the controllers and the optional sounds, which both steps use.
 */
#pragma once
// The currency reward panel: the amount and its icon; apply flies the amount
// into its target, then applies the reward.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/ui/Text.h"
#include "services/audio/SoundType.h"
#include "ui/framework/ExpendableElementsTarget.h"
#include "ui/screens/roulette/RouletteCurrencyRewardIconController.h"
#include "ui/screens/roulette/RouletteRewardPreviewSubWindow.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class RouletteRewardPreviewSubWindowCurrency : public RouletteRewardPreviewSubWindow {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void ConstructSounds(engine::Optional<UiSoundManager> sounds) { uiSoundManager = sounds.Get(); }
    // Lists the base Construct beside the panel's own method, so one list covers the shared
    // pointers and the sounds.
    static constexpr auto InjectMethods =
        std::tuple{&RouletteRewardPreviewSubWindow::Construct,
                   &RouletteRewardPreviewSubWindowCurrency::ConstructSounds};

    void OnEnable() override;
    /// Logs "Attempt to apply not CurrencyReward!" for another kind (the button stays off).
    void OnApplyButtonClicked() override;

    template <class V>
    void Fields(V& v) {
        // The base call adds applyButton, which this class does not list itself.
        RouletteRewardPreviewSubWindow::Fields(v);
        v("expendableElementsSpawnTransform", expendableElementsSpawnTransform);
        v("expendableElementsTarget", expendableElementsTarget);
        v("rewardCountText", rewardCountText);
        v("rouletteCurrencyRewardIconController", rouletteCurrencyRewardIconController);
        v("rewardSound", rewardSound);
        v("currencyRewardSound", currencyRewardSound);
    }

    // When unset, the fly-in starts at the panel's own position.
    engine::Ref<engine::Transform> expendableElementsSpawnTransform;
    engine::Ref<ExpendableElementsTarget> expendableElementsTarget;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<RouletteCurrencyRewardIconController> rouletteCurrencyRewardIconController;
    Audio::SoundType rewardSound = Audio::SoundType::None;
    Audio::SoundType currencyRewardSound = Audio::SoundType::None;

private:
    // Stays null when no sound manager is given, so it is tested before each PlaySound.
    std::shared_ptr<UiSoundManager> uiSoundManager;
};

}  // namespace Brawnex::UI
