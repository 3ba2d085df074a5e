#pragma once
// Instantiates a window template under a parent through the container, so
// every part's inject methods run before its Awake, and returns the copy's
// window.

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/IFactory.h"
#include "engine/di/Inject.h"
#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class CanvasWindowFactory
    : public engine::IFactory<const CanvasWindow*, engine::Transform*, CanvasWindow> {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&>;

    explicit CanvasWindowFactory(engine::DiContainer& container) : container(container) {}

    /// The copy's window (owned by its scene); null (with an error) when the
    /// template is missing or the copy has no window.
    std::shared_ptr<CanvasWindow> Create(const CanvasWindow* windowTemplate,
                                         engine::Transform* parent) override;

private:
    engine::DiContainer& container;
};

}  // namespace Brawnex::UI
