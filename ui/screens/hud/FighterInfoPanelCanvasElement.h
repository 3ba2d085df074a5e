#pragma once
// The battle HUD's head-panel part: the parent of every fighter's head panel. It hands its
// controller its places when the window initialises it.

#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/FighterInfoPanelCanvasElementController.h"

namespace Brawnex::UI {

class FighterInfoPanelCanvasElement final : public CanvasWindowElement {
public:
    void ConstructFighterInfoPanelController(FighterInfoPanelCanvasElementController& value) {
        controller = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&FighterInfoPanelCanvasElement::ConstructFighterInfoPanelController};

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
    FighterInfoPanelCanvasElementController* controller = nullptr;
};

}  // namespace Brawnex::UI
