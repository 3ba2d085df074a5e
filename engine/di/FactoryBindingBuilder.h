#pragma once
// The fluent half of BindFactory<Args..., T, FactoryT>(): picks what the bound
// factory's Create(args...) does. The factory object itself is one per
// container, built by the container (so a factory class may have inject
// methods of its own).
//
//   (default) / FromNew()   T built in the binding's container, the arguments
//                           matched to T's parameters by type, the rest resolved
//   To<U>()                 the same for a subtype U of T
//   FromMethod(fn)          fn(DiContainer&, Args...) returning shared_ptr<T-or-subtype>
//   FromFactory<F>()        F::Create(args...) of one F (usually an IFactory<Args..., T>)
//                           per binding, built by the container on first use
// For a component T (the scene owns the objects; Create hands them out unowned):
//   FromNewComponentOnNewGameObject()  a new T on a new game object, injected
//                                      (the arguments included) before its Awake
//   FromComponentInNewPrefab(prefab)   a new copy of the prefab, injected before
//                                      Awake; its first T gets the arguments

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/ContractName.h"
#include "engine/di/DiContainer.h"

namespace engine {

template <class FactoryT, class T, class... Args>
class FactoryBindingBuilder {
public:
    using Creator = std::function<std::shared_ptr<T>(DiContainer&, Args...)>;

    FactoryBindingBuilder(BindingBuilder<FactoryT, FactoryT> binding,
                          std::shared_ptr<Creator> creator)
        : binding_(binding), creator_(std::move(creator)) {}

    FactoryBindingBuilder& FromNew() { return To<T>(); }

    template <class U>
    FactoryBindingBuilder& To() {
        static_assert(std::is_convertible_v<U*, T*>, "To<U>(): U must derive the product type");
        static_assert(InjectConstructible<U>,
                      "A factory's product needs `using Inject = InjectCtor<...>` or a default "
                      "constructor");
        *creator_ = [](DiContainer& c, Args... args) -> std::shared_ptr<T> {
            return c.template Instantiate<U>(args...);
        };
        return *this;
    }

    template <class F>
    FactoryBindingBuilder& FromMethod(F method) {
        *creator_ = [method = std::move(method)](DiContainer& c,
                                                 Args... args) -> std::shared_ptr<T> {
            return method(c, args...);
        };
        return *this;
    }

    template <class F>
    FactoryBindingBuilder& FromFactory() {
        auto factory = std::make_shared<std::shared_ptr<F>>();
        *creator_ = [factory](DiContainer& c, Args... args) -> std::shared_ptr<T> {
            if (!*factory) *factory = c.template Instantiate<F>();
            return (*factory)->Create(args...);
        };
        return *this;
    }

    FactoryBindingBuilder& FromNewComponentOnNewGameObject() {
        static_assert(std::is_base_of_v<Component, T>, "Scene sources need a component type");
        *creator_ = [](DiContainer& c, Args... args) -> std::shared_ptr<T> {
            GameObject* go = c.CreateContextGameObject(ShortTypeName(typeid(T)));
            T* component = go ? go->AddComponent<T>() : nullptr;
            if (!component) return nullptr;
            c.Inject(*component, args...);
            go->SetActive(true);
            return Unowned(component);
        };
        return *this;
    }

    FactoryBindingBuilder& FromComponentInNewPrefab(const Ref<GameObject>& prefab) {
        static_assert(std::is_base_of_v<Component, T>, "Scene sources need a component type");
        *creator_ = [prefab](DiContainer& c, Args... args) -> std::shared_ptr<T> {
            T* product = nullptr;
            c.InstantiatePrefabWith(prefab.get(), nullptr, [&](GameObject& copy) {
                product = copy.GetComponentInChildren<T>(true);
                for (Component* component : copy.GetComponentsInChildren<Component>(true)) {
                    if (product && component == static_cast<Component*>(product))
                        c.Inject(*product, args...);
                    else
                        c.InjectComponent(*component);
                }
            });
            if (!product)
                Debug::LogError("The factory's prefab has no '" + ContractName(typeid(T)) + "'");
            return Unowned(product);
        };
        return *this;
    }
    FactoryBindingBuilder& FromComponentInNewPrefab(const GameObject* prefab) {
        return FromComponentInNewPrefab(Ref<GameObject>(const_cast<GameObject*>(prefab)));
    }

    /// The statement binding FactoryT, for conditions such as WhenInjectedInto.
    BindingBuilder<FactoryT, FactoryT>& Binding() { return binding_; }

private:
    static std::shared_ptr<T> Unowned(T* object) {
        return object ? std::shared_ptr<T>(std::shared_ptr<void>(), object) : nullptr;
    }

    BindingBuilder<FactoryT, FactoryT> binding_;
    std::shared_ptr<Creator> creator_;
};

template <class FactoryT, class T, class... Args>
FactoryBindingBuilder<FactoryT, T, Args...> DiContainer::BindFactoryOf(detail::TypeList<Args...>) {
    static_assert(
        std::is_base_of_v<detail::PlaceholderFactoryOf<T, detail::TypeList<Args...>>, FactoryT>,
        "BindFactory<Args..., T, FactoryT>: FactoryT must derive "
        "PlaceholderFactory<Args..., T>");
    using Creator = typename FactoryBindingBuilder<FactoryT, T, Args...>::Creator;
    auto creator = std::make_shared<Creator>();
    auto binding = Bind<FactoryT>();
    binding
        .FromMethod([creator](DiContainer& c) {
            auto factory = c.template Instantiate<FactoryT>();
            DiContainer* owner = &c;  // the container owns the factory, so outlives it
            factory->SetCreateFunction([owner, creator](Args... args) -> std::shared_ptr<T> {
                return (*creator)(*owner, args...);
            });
            return factory;
        })
        .AsCached();
    FactoryBindingBuilder<FactoryT, T, Args...> builder(binding, creator);
    if constexpr (InjectConstructible<T>) {
        builder.FromNew();
    } else {
        *creator = [](DiContainer&, Args...) -> std::shared_ptr<T> {
            Debug::LogError("The factory of '" + ContractName(typeid(T)) +
                            "' has no source: give it To<U>(), FromMethod or FromFactory");
            return nullptr;
        };
    }
    return builder;
}

}  // namespace engine
