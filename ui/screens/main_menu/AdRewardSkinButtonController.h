/*
 * A component that shares ownership of the offer controller and the sounds but only borrows the
 * canvas service, which must stay alive while taps can arrive. Construct has to supply the offer
 * controller before a check can show the button, since without one the offer counts as
 * unavailable. The enable, disable and destroy hooks look after the delayed check.
 */
#pragma once
// The free-skin offer's button on the main menu's button bar: shown with the
// offered skin's portrait while the offer is available (checked 0.1 s after
// each enable), hidden otherwise; a tap opens the free-skin popup.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "services/audio/SoundType.h"
#include "world/audio/IUiSoundManager.h"

namespace engine {
class Animator;
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Brawnex::UI {

class AdRewardSkinController;
class ICanvasService;

class AdRewardSkinButtonController : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(engine::Optional<AdRewardSkinController> adRewardSkinController,
                   ICanvasService& canvasService, engine::Optional<UiSoundManager> uiSoundManager);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetButtonVisible(bool value);
    void SetButtonInteractable(bool value);
    void OnOpenAdRewardSkinPopupButtonClick();
    bool IsButtonVisible() const;

    // Hands over the base fields first, then the public references and the animation name; the
    // private runtime state stays out.
    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("buttonTransform", buttonTransform);
        v("openAdRewardsSkinPopupButton", openAdRewardsSkinPopupButton);
        v("skinPortraitImage", skinPortraitImage);
        v("buttonAnimator", buttonAnimator);
        v("idleAnimationName", idleAnimationName);
    }

    engine::Ref<engine::Transform> buttonTransform;
    engine::Ref<engine::Button> openAdRewardsSkinPopupButton;
    engine::Ref<engine::Image> skinPortraitImage;
    engine::Ref<engine::Animator> buttonAnimator;
    std::string idleAnimationName = "Idle";

private:
    void UpdateButton();

    std::shared_ptr<AdRewardSkinController> adRewardSkinController;
    ICanvasService* canvasService = nullptr;
    std::shared_ptr<UiSoundManager> uiSoundManager;
    // Restarted by each enable, killed on disable and destroy.
    engine::Tween enableDelay_;
    engine::EventHandle click_{};
    // Set by the first Construct, even with no button to listen to, and cleared on destroy.
    bool wired_ = false;
};

}  // namespace Brawnex::UI
