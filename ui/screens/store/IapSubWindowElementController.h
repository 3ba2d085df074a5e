#pragma once
// The go-to-store sub-windows of the wardrobe and the weapon stock: closing
// one shrinks it away; its go-to-store button leaves for the store with the
// overlay transition (nothing, not even a sound, without that transition).
// Made by the canvas service at start-up.

#include <memory>

#include "engine/di/Optional.h"
#include "services/audio/SoundType.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class ICanvasService;

class IapSubWindowElementController : public CanvasWindowElementController {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(engine::Optional<ICanvasService> canvasService,
                   engine::Optional<UiSoundManager> uiSoundManager);

    void OnCloseWardrobeSubWindow();
    void OnCloseWeaponStockSubWindow();
    void OnTransitionToIapWindowFromWardrobe();
    void OnTransitionToIapWindowFromWeaponStock();

private:
    template <class TWindow, class TSubWindow>
    void CloseSubWindow();
    template <class TWindow>
    void TransitionToStore();

    std::shared_ptr<ICanvasService> canvasService;
    std::shared_ptr<UiSoundManager> uiSoundManager;
};

}  // namespace Brawnex::UI
