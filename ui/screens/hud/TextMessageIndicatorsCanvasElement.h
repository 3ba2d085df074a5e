#pragma once
// The battle HUD's damage-number part: the numbers are made under its own canvas. It hands its
// controller its places when the window initialises it.

#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/TextMessageIndicatorsCanvasElementController.h"

namespace Brawnex::UI {

class TextMessageIndicatorsCanvasElement final : public CanvasWindowElement {
public:
    void ConstructTextMessageIndicatorsController(
        TextMessageIndicatorsCanvasElementController& value) {
        controller = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&TextMessageIndicatorsCanvasElement::ConstructTextMessageIndicatorsController};

    void Initialize() override {
        if (controller) controller->Initialize(Canvas());
    }
    void DeInitialize() override {
        if (controller) controller->DeInititalize();
    }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
    }

private:
    TextMessageIndicatorsCanvasElementController* controller = nullptr;
};

}  // namespace Brawnex::UI
