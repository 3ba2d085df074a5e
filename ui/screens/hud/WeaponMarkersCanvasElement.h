#pragma once
// The battle HUD's weapon-marker part: the parent of the markers. It hands its controller its
// places when the window initialises it.

#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/WeaponMarkersCanvasElementController.h"

namespace Brawnex::UI {

class WeaponMarkersCanvasElement final : public CanvasWindowElement {
public:
    void ConstructWeaponMarkersController(WeaponMarkersCanvasElementController& value) {
        controller = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&WeaponMarkersCanvasElement::ConstructWeaponMarkersController};

    void Initialize() override {
        if (controller)
            controller->Initialize(markersParent ? markersParent->transform() : nullptr);
    }
    void DeInitialize() override {}

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("markersParent", markersParent);
    }

    engine::Ref<engine::RectTransform> markersParent;

private:
    WeaponMarkersCanvasElementController* controller = nullptr;
};

}  // namespace Brawnex::UI
