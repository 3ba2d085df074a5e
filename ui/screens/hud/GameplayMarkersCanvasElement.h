#pragma once
// The battle HUD's enemy-marker part: the parent of the markers. It hands its controller its places
// when the window initialises it.

#include <tuple>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/GameplayMarkersCanvasElementController.h"

namespace Brawnex::UI {

class GameplayMarkersCanvasElement final : public CanvasWindowElement {
public:
    void ConstructGameplayMarkersController(GameplayMarkersCanvasElementController& value) {
        controller = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&GameplayMarkersCanvasElement::ConstructGameplayMarkersController};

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
    GameplayMarkersCanvasElementController* controller = nullptr;
};

}  // namespace Brawnex::UI
