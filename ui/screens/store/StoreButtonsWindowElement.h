#pragma once
// The store's back button: off from each show's start until
// buttonsActivationDuration after its end (an unscaled delay), off from the
// hide's start; a tap returns to the main menu.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/framework/CanvasWindowElement.h"

namespace Brawnex::UI {

class StoreButtonsWindowController;

class StoreButtonsWindowElement : public CanvasWindowElement {
public:
    void ConstructController(StoreButtonsWindowController& controller) {
        storeButtonsWindowController = &controller;
    }
    static constexpr auto InjectMethods = std::tuple{&StoreButtonsWindowElement::ConstructController};

    void Initialize() override;
    void DeInitialize() override;
    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowShowEnd() override;
    void OnCanvasWindowHideBegin() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("backButton", backButton);
        v("buttonsActivationDuration", buttonsActivationDuration);
    }

    engine::Ref<engine::Button> backButton;
    /// s after the show's end before the back button is on.
    float buttonsActivationDuration = 1.0f;

private:
    void SetBackButtonInteractable(bool value);

    StoreButtonsWindowController* storeButtonsWindowController = nullptr;
    engine::Tween tween;
    engine::EventHandle backClick_{};
    bool wired_ = false;
};

}  // namespace Brawnex::UI
