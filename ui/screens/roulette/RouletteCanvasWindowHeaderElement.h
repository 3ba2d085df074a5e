#pragma once
// The roulette window's header: when the window begins to show, the visual of
// the current roulette type is the only one active.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/RouletteType.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"

namespace Brawnex::UI {

class RouletteCanvasWindowHeaderElement : public CanvasWindowElement {
public:
    void Construct(RouletteCanvasWindowElementController& controller) {
        rouletteCanvasWindowElementController = &controller;
    }

    /// Logs "Not found header visual for roulette type {0}" and changes
    /// nothing when the type has no visual.
    void OnCanvasWindowShowBegin() override;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("headerVisuals", headerVisuals);
    }

    Module::General::SerializableDictionary<Roulette::RouletteType, engine::Ref<engine::GameObject>>
        headerVisuals;

private:
    RouletteCanvasWindowElementController* rouletteCanvasWindowElementController = nullptr;
};

}  // namespace Brawnex::UI
