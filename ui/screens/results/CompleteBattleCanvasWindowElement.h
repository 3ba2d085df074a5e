#pragma once
// The part of a single-stage result window: its return button (the plain
// reward), and the result sound when the window begins to show, through the
// variant's controller, which each variant's part receives by injection.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/CanvasWindowElement.h"

namespace Brawnex::UI {

class CompleteBattleCanvasElementController;

class CompleteBattleCanvasWindowElement : public CanvasWindowElement {
public:
    void Initialize() override;
    void DeInitialize() override;
    void OnCanvasWindowShowBegin() override;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("returnButton", returnButton);
    }

    /// Returns to the main menu with the plain reward.
    engine::Ref<engine::Button> returnButton;

protected:
    CompleteBattleCanvasElementController* completeBattleController = nullptr;

private:
    engine::EventHandle returnHandle{};
    bool isWired = false;
};

}  // namespace Brawnex::UI
