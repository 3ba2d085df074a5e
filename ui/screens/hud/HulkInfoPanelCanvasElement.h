#pragma once
// The battle HUD's giant-power part: the parent of the giant-power panels. It hands its controller
// its places when the window initialises it.

#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/HulkInfoPanelCanvasElementController.h"

namespace Brawnex::UI {

class HulkInfoPanelCanvasElement final : public CanvasWindowElement {
public:
    void ConstructHulkInfoPanelController(HulkInfoPanelCanvasElementController& value) {
        controller = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&HulkInfoPanelCanvasElement::ConstructHulkInfoPanelController};

    void Initialize() override {
        if (controller)
            controller->Initialize(infoPanelsSubstrate ? infoPanelsSubstrate->transform()
                                                       : nullptr);
    }
    void DeInitialize() override {
        if (controller) controller->DeInitialize();
    }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("infoPanelsSubstrate", infoPanelsSubstrate);
    }

    engine::Ref<engine::RectTransform> infoPanelsSubstrate;

private:
    HulkInfoPanelCanvasElementController* controller = nullptr;
};

}  // namespace Brawnex::UI
