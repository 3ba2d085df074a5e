#pragma once
// The tutorial victory window's logic: the tutorial match opens no ordinary
// result window, so this control opens the tutorial victory window
// kOpenWindowDelay seconds (unscaled) after that battle ends, whatever its
// result (a lost tutorial battle still leads to the menu), by a cross-fade
// from the battle HUD. UnloadScene takes the camera to the menus and unloads
// the arena, as the window's tap leaves for the menu.
//
// Made by the canvas service; the services are optional so that a scene
// composed without a battle still builds its windows. Main thread only.

#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "world/contracts/camera/ICameraController.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::UI {

class VictoryTutorialCanvasWindowElementControl final : public CanvasWindowElementController {
public:
    /// As the result windows' default delay.
    static constexpr float kOpenWindowDelay = 1.0f;

    ~VictoryTutorialCanvasWindowElementControl() override;

    void Construct(ICanvasService& canvasService, engine::Optional<IBattleService> battleService,
                   engine::Optional<ILocationsService> locationsService,
                   engine::Optional<ICameraController> cameraController);

    void UnloadScene();
    bool IsWindowOpenPending() const { return delayOpenWindowTween.IsActive(); }

private:
    void OnBattleEnd(IBattleContext& context);
    void OpenWindow();

    ICanvasService* canvasService = nullptr;
    engine::Optional<IBattleService> battleService;
    engine::Optional<ILocationsService> locationsService;
    engine::Optional<ICameraController> cameraController;
    engine::Tween delayOpenWindowTween;
    engine::EventHandle endHandle{};
};

}  // namespace Brawnex::UI
