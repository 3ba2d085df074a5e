#pragma once
// Makes element controllers and transitions by their run-time type, through
// the container (constructor and inject methods resolved), and binds each as
// the single instance of its own type (and of each type its `Contracts` tuple
// lists). A controller type is registered once at
// start-up, which also makes it one of the library's implementations of its
// base:
//
//   CanvasElementControllerFactory::Register<ReviveCanvasWindowElementController,
//                                            CanvasWindowElementController>(
//       "Brawnex.UI.ReviveCanvasWindowElementController");
//
// Create and CreateTransitionWindowElementController let the container's
// DiException through when the type needs a service that is not bound.

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Inject.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/ITransitionWindowElementController.h"

namespace Brawnex::UI {

class CanvasElementControllerFactory {
public:
    using Inject = engine::InjectCtor<engine::DiContainer&>;

    explicit CanvasElementControllerFactory(engine::DiContainer& container)
        : container(container) {}

    /// A new controller of `type`, bound as its single instance; null (with an
    /// error) when the type is not a registered controller.
    std::shared_ptr<CanvasWindowElementController> Create(std::type_index type);
    /// The same for a transition.
    std::shared_ptr<ITransitionWindowElementController> CreateTransitionWindowElementController(
        std::type_index type);
    /// Runs the container's injection on every controller (nothing calls it).
    void InjectIntoCollection(
        const std::vector<std::shared_ptr<CanvasWindowElementController>>& collection);

    /// Registers T (deriving Base) for the type registry and for this factory.
    template <class T, class Base>
    static const engine::TypeInfo& Register(std::string_view fullName) {
        static_assert(std::is_base_of_v<CanvasWindowElementController, T> ||
                          std::is_base_of_v<ITransitionWindowElementController, T>,
                      "controllers derive CanvasWindowElementController or "
                      "ITransitionWindowElementController");
        const engine::TypeInfo& info = engine::TypeRegistry::Instance().Register<T, Base>(fullName);
        Recipe recipe;
        recipe.create = [](engine::DiContainer& c) -> std::shared_ptr<void> {
            std::shared_ptr<T> made = c.Instantiate<T>();
            // Bound as made: an instance binding would inject it a second time.
            c.Bind<T>().FromMethod([made] { return made; }).AsSingle();
            // A controller that also serves lower layers (the damage numbers
            // the fighters call) is bound behind each of its contracts too.
            if constexpr (requires { typename T::Contracts; })
                BindContracts<T>(c, made, static_cast<typename T::Contracts*>(nullptr));
            return made;
        };
        if constexpr (std::is_base_of_v<CanvasWindowElementController, T>)
            recipe.asController = [](const std::shared_ptr<void>& p) {
                return std::shared_ptr<CanvasWindowElementController>(
                    std::static_pointer_cast<T>(p));
            };
        if constexpr (std::is_base_of_v<ITransitionWindowElementController, T>)
            recipe.asTransition = [](const std::shared_ptr<void>& p) {
                return std::shared_ptr<ITransitionWindowElementController>(
                    std::static_pointer_cast<T>(p));
            };
        recipe.inject = [](engine::DiContainer& c, CanvasWindowElementController& controller) {
            if constexpr (std::is_base_of_v<CanvasWindowElementController, T>)
                if (auto* t = dynamic_cast<T*>(&controller)) c.Inject(*t);
        };
        Recipes()[typeid(T)] = std::move(recipe);
        return info;
    }

private:
    template <class T, class... C>
    static void BindContracts(engine::DiContainer& c, const std::shared_ptr<T>& made,
                              std::tuple<C...>*) {
        (c.Bind<C>().FromMethod([made] { return std::shared_ptr<C>(made); }).AsSingle(), ...);
    }

    struct Recipe {
        std::function<std::shared_ptr<void>(engine::DiContainer&)> create;
        std::function<std::shared_ptr<CanvasWindowElementController>(const std::shared_ptr<void>&)>
            asController;
        std::function<std::shared_ptr<ITransitionWindowElementController>(
            const std::shared_ptr<void>&)>
            asTransition;
        void (*inject)(engine::DiContainer&, CanvasWindowElementController&) = nullptr;
    };
    static std::unordered_map<std::type_index, Recipe>& Recipes();
    const Recipe* Find(std::type_index type, bool transition) const;

    engine::DiContainer& container;
};

}  // namespace Brawnex::UI
