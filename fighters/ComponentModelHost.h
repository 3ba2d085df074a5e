#pragma once
// The scene component that implements a component model. A derived model
// (the fighter entity, the NPC entity) lists its marked properties; the host
// does the exchange. The container that injects the model is the one that
// makes swapped-in components, so they resolve their constructor arguments
// from the model's own sub-container.
//
// Threads: swaps run on the main thread. A swapped-in component that the host
// made stays alive until the host is destroyed, so a reader on another thread
// that fetched the previous component just before the swap still holds a live
// object.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "fighters/IComponentModel.h"
#include "fighters/ModelComponentAttribute.h"

namespace Brawnex::Core {

template <class TComponent>
class ComponentModelHost : public engine::MonoBehaviour, public IComponentModel<TComponent> {
public:
    /// Inject method: keeps the container that injects the model.
    void Construct(engine::DiContainer& injectingContainer) {
        container = &injectingContainer;
        sharedContainer = injectingContainer.weak_from_this();
        isContainerShared = !sharedContainer.expired();
    }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }

protected:
    using typename IComponentModel<TComponent>::SwapRequest;

    /// The marked properties, in declaration order.
    virtual std::vector<ModelComponentProperty> ModelComponentProperties() = 0;
    /// After a swap stored `target` in `property` (and de-initialised `source`).
    virtual void OnModelComponentSwapped(const ModelComponentProperty& /*property*/,
                                         TComponent* /*source*/, TComponent* /*target*/) {}

    template <class I, class Field>
    static ModelComponentProperty MarkedProperty(std::string_view name, Field& field) {
        ModelComponentProperty property;
        property.name = name;
        property.interfaceType = typeid(I);
        property.get = [&field]() -> void* { return static_cast<I*>(field.load()); };
        property.set = [&field](void* value) { field.store(static_cast<I*>(value)); };
        return property;
    }

    void* SwapModelComponent(const SwapRequest& request) override {
        std::vector<ModelComponentProperty> properties = ModelComponentProperties();
        const ModelComponentProperty* found = nullptr;
        for (const auto& property : properties) {
            if (request.source && property.interfaceType == request.interfaceType &&
                property.get() == request.source) {
                found = &property;
                break;
            }
        }
        if (!found) {
            engine::Debug::LogError("SwapComponent: no model component of " + name() +
                                    " holds the given source component");
            return nullptr;
        }
        engine::DiContainer* maker = ContainerForSwap();
        if (!request.target && (!request.create || !maker)) {
            engine::Debug::LogError("SwapComponent: " + name() +
                                    " cannot make the target component " +
                                    std::string(found->name));
            return nullptr;
        }

        // Make the target before touching the source, so a target that cannot
        // be built (an unbound dependency makes the container throw) leaves
        // the model as it was.
        void* target = request.target;
        if (!target) {
            typename IComponentModel<TComponent>::CreatedComponent created;
            try {
                created = request.create(*maker);
            } catch (const std::exception& e) {
                engine::Debug::LogError("SwapComponent: " + name() +
                                        " cannot make the target component " +
                                        std::string(found->name) + ": " + e.what());
                return nullptr;
            }
            if (!created.component) return nullptr;
            madeComponents.push_back(created.owner);
            target = created.component;
        }
        TComponent* sourceComponent = request.asComponent(request.source);
        sourceComponent->DeInitialize();
        TComponent* targetComponent = request.asComponent(target);
        targetComponent->Initialize();
        found->set(target);
        OnModelComponentSwapped(*found, sourceComponent, targetComponent);
        return request.source;
    }

private:
    /// Null once a shared container has gone; a container not owned by a
    /// shared_ptr cannot be watched, and its owner keeps it for the model's life.
    engine::DiContainer* ContainerForSwap() const {
        if (isContainerShared && sharedContainer.expired()) return nullptr;
        return container;
    }

    engine::DiContainer* container = nullptr;
    std::weak_ptr<engine::DiContainer> sharedContainer;
    bool isContainerShared = false;
    /// Components this model made by swaps; kept until the model goes.
    std::vector<std::shared_ptr<void>> madeComponents;
};

}  // namespace Brawnex::Core
