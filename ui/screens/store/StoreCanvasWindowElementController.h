#pragma once
// Behind the store window's part: initialises every store button once and
// reports the store opened. Made by the canvas service at start-up.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "ui/framework/CanvasWindowElementController.h"

namespace Brawnex::Services::Analytics {
class IAnalyticsService;
class StoreAnalyticsController;
}  // namespace Brawnex::Services::Analytics

namespace Brawnex::UI {

class StoreButton;

class StoreCanvasWindowElementController : public CanvasWindowElementController {
public:
    void Construct(engine::Optional<Services::Analytics::IAnalyticsService> analyticsService);

    /// Initialize on every button, in order (missing ones skipped).
    void InitializeIapButtons(const std::vector<engine::Ref<StoreButton>>& buttons);
    /// The store-opened analytics event.
    void OnStoreWindowOpen();

private:
    Services::Analytics::StoreAnalyticsController* storeAnalyticsController = nullptr;
    std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService_;
};

}  // namespace Brawnex::UI
