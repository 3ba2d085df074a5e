#pragma once
// The base of every element controller: the logic behind window parts, made
// by the canvas service at start-up and bound as a single instance of its own
// type, so parts and other controllers receive it from the container. A
// controller reaches its window through ICanvasService::GetWindow<T> and the
// window's GetCanvasWindowElement<T>.

#include <memory>
#include <typeindex>

#include "engine/di/PlaceholderFactory.h"

namespace Brawnex::UI {

class CanvasWindowElementController {
public:
    virtual ~CanvasWindowElementController() = default;

    /// Declared for completeness; the canvas service creates controllers
    /// through CanvasElementControllerFactory.
    class Factory
        : public engine::PlaceholderFactory<std::type_index, CanvasWindowElementController> {};
};

}  // namespace Brawnex::UI
