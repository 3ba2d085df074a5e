#pragma once
// The store of coin packs and roulettes: one scrolling window. Whoever opens
// it names the section to scroll to and, when a roulette popup should open
// with it, that roulette (both before the show); each show jumps to the
// current target, which stays until changed, and consumes the popup request.

#include "engine/core/Ref.h"
#include "services/economy/RouletteType.h"
#include "services/economy/StoreScrollController.h"
#include "ui/framework/AnimatedCanvasWindow.h"

namespace Brawnex::UI {

class BlackoutCanvasWindowElement;
class CurrencyCanvasWindowElement;
class StorePopupsInfoWindowsElement;

class StoreCanvasWindow : public AnimatedCanvasWindow {
public:
    using ScrollTarget = StoreScrollController::ScrollTarget;

    /// The animated show, then the jump to the current target.
    void Show(bool immediately, Callback callback = {}) override;

    /// The section the store scrolls to when it shows next.
    void SetStoreScrollTarget(ScrollTarget target) {
        scrollTarget_ = target;
        if (StoreScrollController* scroll = storeScrollController.get())
            scroll->SetScrollTarget(target);
    }
    ScrollTarget StoreScrollTarget() const { return scrollTarget_; }
    /// Jumps to the current target now.
    void Scroll();
    /// The roulette popup to open when the store shows next; kept by the
    /// popups part (by the window itself when it has none).
    void SetOpenRoulettePopupOnEnable(Roulette::RouletteType type);
    /// The pending popup request (None once a show consumed it).
    Roulette::RouletteType OpenRoulettePopupOnEnable() const;

    /// The store's currency bar, popups part and popups' overlay; null when
    /// it has none.
    UI::CurrencyCanvasWindowElement* CurrencyBar() const;
    StorePopupsInfoWindowsElement* Popups() const;
    BlackoutCanvasWindowElement* Blackout() const;

    template <class V>
    void Fields(V& v) {
        AnimatedCanvasWindow::Fields(v);
        v("storeScrollController", storeScrollController);
    }

    engine::Ref<StoreScrollController> storeScrollController;

private:
    template <class T>
    T* FindPart() const {
        for (const auto& element : canvasWindowElements)
            if (auto* t = dynamic_cast<T*>(element.get())) return t;
        return nullptr;
    }

    ScrollTarget scrollTarget_ = ScrollTarget::None;
    Roulette::RouletteType rouletteOnEnable_ = Roulette::RouletteType::None;
};

}  // namespace Brawnex::UI
