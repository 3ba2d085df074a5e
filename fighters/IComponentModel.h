#pragma once
// A component model: an object made of interchangeable components, some of
// which can be exchanged at run time (the giant ability swaps four fighter
// components and back). Implemented by ComponentModelHost.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/DiContainer.h"

namespace Brawnex::Core {

template <class TComponent>
class IComponentModel {
public:
    virtual ~IComponentModel() = default;

    /// The components as the model was built with them (a swap does not
    /// change this list).
    virtual const std::vector<TComponent*>& Components() const = 0;

    /// Puts `targetComponent` (or, when null, a new TTargetComponent made by
    /// the model's container) where the marked property holding `source` is,
    /// de-initialising the source and initialising the target. Returns the
    /// source, or null (logged, model unchanged) when no marked property of
    /// type TBaseComponentInterface holds it.
    template <class TBaseComponentInterface, class TTargetComponent = TBaseComponentInterface>
    TBaseComponentInterface* SwapComponent(TBaseComponentInterface* source,
                                           TTargetComponent* targetComponent = nullptr) {
        static_assert(std::is_base_of_v<TComponent, TBaseComponentInterface>,
                      "SwapComponent: the base interface must be a component of this model");
        static_assert(std::is_base_of_v<TBaseComponentInterface, TTargetComponent>,
                      "SwapComponent: the target must implement the base interface");
        SwapRequest request;
        request.interfaceType = typeid(TBaseComponentInterface);
        request.source = source;
        request.target =
            targetComponent ? static_cast<TBaseComponentInterface*>(targetComponent) : nullptr;
        request.asComponent = [](void* p) -> TComponent* {
            return static_cast<TBaseComponentInterface*>(p);
        };
        if constexpr (engine::InjectConstructible<TTargetComponent>) {
            request.create = [](engine::DiContainer& container) -> CreatedComponent {
                std::shared_ptr<TTargetComponent> made = container.Instantiate<TTargetComponent>();
                TBaseComponentInterface* asBase = made.get();
                return {std::shared_ptr<void>(made, asBase), asBase};
            };
        }
        return static_cast<TBaseComponentInterface*>(SwapModelComponent(request));
    }

protected:
    struct CreatedComponent {
        std::shared_ptr<void> owner;
        void* component = nullptr;  // as the base interface's pointer
    };
    struct SwapRequest {
        std::type_index interfaceType = typeid(void);
        void* source = nullptr;  // as the base interface's pointer
        void* target = nullptr;  // as the base interface's pointer; null: create one
        std::function<TComponent*(void*)> asComponent;
        std::function<CreatedComponent(engine::DiContainer&)> create;  // empty: not constructible
    };

    /// Returns the source as the base interface's pointer, or null.
    virtual void* SwapModelComponent(const SwapRequest& request) = 0;
};

}  // namespace Brawnex::Core
