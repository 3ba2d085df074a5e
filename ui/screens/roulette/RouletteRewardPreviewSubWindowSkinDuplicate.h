#pragma once
// The duplicate-skin panel: the owned skin crushed into its payback amount;
// apply flies the payback into its target, then applies the reward. The crush
// animation calls OnSkinAppear and OnSkinDisappear.

#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/ui/Text.h"
#include "services/audio/SoundType.h"
#include "ui/framework/ExpendableElementsTarget.h"
#include "ui/screens/roulette/RouletteRewardPreviewSubWindowSkin.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class FighterPreviewCanvasWindow;

class RouletteRewardPreviewSubWindowSkinDuplicate : public RouletteRewardPreviewSubWindow,
                                                    public engine::AnimationEventReceiver {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    /// Looks the fighter preview window up once.
    void ConstructFighterPreviewController(ICanvasService& canvasService,
                                           engine::Optional<UiSoundManager> sounds);
    static constexpr auto InjectMethods = std::tuple{
        &RouletteRewardPreviewSubWindow::Construct,
        &RouletteRewardPreviewSubWindowSkinDuplicate::ConstructFighterPreviewController};

    /// Also takes the crush animation's events "OnSkinAppear" and
    /// "OnSkinDisappear" (its animator sits on the panel's object).
    void Awake() override;
    void OnEnable() override;
    void OnApplyButtonClicked() override;
    void OnSkinAppear();
    void OnSkinDisappear();

    template <class V>
    void Fields(V& v) {
        RouletteRewardPreviewSubWindow::Fields(v);
        v("expendableElementsSpawnTransform", expendableElementsSpawnTransform);
        v("expendableElementsTarget", expendableElementsTarget);
        v("rewardCountTemplate", rewardCountTemplate);
        v("rewardCountText", rewardCountText);
        v("rouletteSkinRewardIconControllers", rouletteSkinRewardIconControllers);
        v("crushAnimator", crushAnimator);
        v("animationStartName", animationStartName);
        v("duplicateSound", duplicateSound);
        v("rewardSound", rewardSound);
    }

    engine::Ref<engine::Transform> expendableElementsSpawnTransform;
    engine::Ref<ExpendableElementsTarget> expendableElementsTarget;
    std::string rewardCountTemplate = "+{0}";
    engine::Ref<engine::Text> rewardCountText;
    RouletteSkinIcons rouletteSkinRewardIconControllers;
    engine::Ref<engine::Animator> crushAnimator;
    std::string animationStartName = "Crush";
    Audio::SoundType duplicateSound = Audio::SoundType::None;
    Audio::SoundType rewardSound = Audio::SoundType::None;

private:
    FighterPreviewCanvasWindow* fighterPreviewController = nullptr;
    std::shared_ptr<UiSoundManager> uiSoundManager;
};

}  // namespace Brawnex::UI
