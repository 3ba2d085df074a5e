#pragma once
// The match search's arena reel part: when the window begins to show, the
// controller hands the reel its arena and listens for its stop.

#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/battle/MapSearchingCanvasWindowElementController.h"
#include "ui/screens/battle/MatchLocationIconContainerControl.h"

namespace Brawnex::UI {

class MapSearchingCanvasWindowElement : public CanvasWindowElement {
public:
    void ConstructMapSearchingController(MapSearchingCanvasWindowElementController& controller) {
        mapSearchingController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&MapSearchingCanvasWindowElement::ConstructMapSearchingController};

    void OnCanvasWindowShowBegin() override {
        if (mapSearchingController && locationsContainer)
            mapSearchingController->RefreshMapList(*locationsContainer);
    }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("locationsContainer", locationsContainer);
    }

    engine::Ref<MatchLocationIconContainerControl> locationsContainer;

private:
    MapSearchingCanvasWindowElementController* mapSearchingController = nullptr;
};

}  // namespace Brawnex::UI
