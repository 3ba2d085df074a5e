#pragma once
// The store window's part that holds every store button: it has them
// initialised once, reports the store opened at each show, and keeps the
// buttons off from the show's start to its end and from the hide's start.

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElement.h"

namespace Brawnex::UI {

class StoreButton;
class StoreCanvasWindowElementController;

class StoreCanvasWindowElement : public CanvasWindowElement {
public:
    void ConstructController(StoreCanvasWindowElementController& controller) {
        storeCanvasWindowElementController = &controller;
    }
    static constexpr auto InjectMethods = std::tuple{&StoreCanvasWindowElement::ConstructController};

    void Initialize() override;
    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowShowEnd() override;
    void OnCanvasWindowHideBegin() override;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("iapButtons", iapButtons);
    }

    std::vector<engine::Ref<StoreButton>> iapButtons;

private:
    void SetButtonsInteractable(bool value);

    StoreCanvasWindowElementController* storeCanvasWindowElementController = nullptr;
};

}  // namespace Brawnex::UI
