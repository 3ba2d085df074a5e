#pragma once
// The main menu's navigation: the button bar's store, wardrobe, weapon-stock
// and league buttons cross-fade from the menu to that window (the menu's
// close animation chosen first), and tap to start leaves the menu for the
// match search while the tap-to-start panel is enabled. Made by the canvas
// service at start-up (with or without the interface sounds); the button bar
// receives it.

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/di/Optional.h"
#include "services/audio/SoundType.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class ICanvasService;

class ChangeMenuButtonsWindowElementController : public CanvasWindowElementController {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(ICanvasService& canvasService, engine::Optional<UiSoundManager> uiSoundManager);

    void OnOpenWardrobeWindow();
    void OnOpenWeaponStockWindow();
    void OnOpenLeagueWindow();
    void OnOpenStoreWindow();
    /// Nothing while the tap-to-start panel is disabled.
    void OnStartGame();

    /// The cross-fade from TFrom to TTo (the callback first).
    template <class TFrom, class TTo>
    void PlayOverlayTransition(bool immediatelyFrom, bool immediatelyTo,
                               std::function<void()> callback = {}) {
        PlayOverlayTransition(typeid(TFrom), typeid(TTo), immediatelyFrom, immediatelyTo,
                              std::move(callback));
    }
    void PlayOverlayTransition(std::type_index from, std::type_index to, bool immediatelyFrom,
                               bool immediatelyTo, std::function<void()> callback);

private:
    void PlaySound(Audio::SoundType type);

    ICanvasService* canvasService = nullptr;
    std::shared_ptr<UiSoundManager> uiSoundManager;
};

}  // namespace Brawnex::UI
