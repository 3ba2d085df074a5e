#pragma once
// The store's back button: the close sound, the fighter preview back at its
// menu spot and shown at once, then the delayed cross-fade from the store to
// the main menu (both switched at once). Made by the canvas service at
// start-up; the store's buttons part receives it.

#include <memory>

#include "engine/di/Optional.h"
#include "services/audio/SoundType.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class ICanvasService;

class StoreButtonsWindowController : public CanvasWindowElementController {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(engine::Optional<ICanvasService> canvasService,
                   engine::Optional<UiSoundManager> uiSoundManager);

    /// Without a canvas service: "Can't get access to canvas service!".
    void OnReturnToMainMenu();

private:
    std::shared_ptr<ICanvasService> canvasService;
    std::shared_ptr<UiSoundManager> uiSoundManager;
};

}  // namespace Brawnex::UI
