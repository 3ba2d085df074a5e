#pragma once
// Base of the start-up steps that live in the game scene; keeps the canvas
// service its inject method receives.

#include "engine/core/MonoBehaviour.h"
#include "services/entry/IEntryPointController.h"
#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::Services {

class EntryPointSceneController : public engine::MonoBehaviour, public IEntryPointController {
public:
    void Construct(UI::ICanvasService& canvasService);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }

protected:
    /// Null until injected.
    UI::ICanvasService* canvasService = nullptr;
};

}  // namespace Brawnex::Services
