#pragma once
// The base of the store's roulette popups, over the store's overlay: the
// currency service, the resource analytics and the roulette window's
// controller that a spin needs. PlayRoulette starts the spin.

#include <memory>

#include "engine/di/Optional.h"
#include "ui/screens/main_menu/PopupWindowController.h"

namespace Brawnex::Currency {
class ICurrencyService;
}
namespace Brawnex::Services::Analytics {
class GameAnalyticsResourceAnalyticsController;
class IAnalyticsService;
}  // namespace Brawnex::Services::Analytics

namespace Brawnex::UI {

class RouletteCanvasWindowElementController;
class StoreCanvasWindow;

class StoreRouletteInfoPopupController : public PopupWindowController {
public:
    void ConstructAdded(engine::Optional<Currency::ICurrencyService> currencyService,
                        engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                        engine::Optional<RouletteCanvasWindowElementController>
                            rouletteCanvasWindowElementController);

    /// The store window's overlay.
    BlackoutCanvasWindowElement* blackoutCanvasWindowElement() const override;
    virtual void PlayRoulette() = 0;

protected:
    StoreCanvasWindow* Store() const;

    Services::Analytics::GameAnalyticsResourceAnalyticsController*
        gameAnalyticsResourceAnalyticsController = nullptr;
    std::shared_ptr<RouletteCanvasWindowElementController> rouletteCanvasWindowElementController;
    std::shared_ptr<Currency::ICurrencyService> currencyService;
    std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService_;
};

}  // namespace Brawnex::UI
