#pragma once
// The store of currency packs and roulettes. A window shown through the canvas service; its parts
// come with its screen. Whoever opens it names the section to scroll to.

#include "engine/core/Ref.h"
#include "services/economy/RouletteType.h"
#include "services/economy/StoreScrollController.h"
#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class StoreCanvasWindow : public AnimatedCanvasWindow {
public:
    using ScrollTarget = StoreScrollController::ScrollTarget;

    /// The section the store scrolls to when it shows next.
    void SetStoreScrollTarget(ScrollTarget target) {
        scrollTarget_ = target;
        if (StoreScrollController* scroll = storeScrollController.get())
            scroll->SetScrollTarget(target);
    }
    ScrollTarget StoreScrollTarget() const { return scrollTarget_; }
    /// The roulette popup to open when the store shows next.
    void SetOpenRoulettePopupOnEnable(Roulette::RouletteType type) { rouletteOnEnable_ = type; }
    Roulette::RouletteType OpenRoulettePopupOnEnable() const { return rouletteOnEnable_; }

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("storeScrollController", storeScrollController);
    }

    engine::Ref<StoreScrollController> storeScrollController;

private:
    ScrollTarget scrollTarget_ = ScrollTarget::None;
    Roulette::RouletteType rouletteOnEnable_ = Roulette::RouletteType::None;
};

}  // namespace Brawnex::UI
