#pragma once
// The fluent half of a binding statement, returned by DiContainer::Bind and
// friends. Throws: nothing while binding; a scene source (FromComponentIn-
// Hierarchy, FromNewComponentOnNewGameObject, FromComponentInNewPrefab) that
// finds or makes nothing throws DiException when the container resolves it. Calls go in the order concrete type, source, scope, conditions:
//
//     Bind<IFoo>().To<Foo>().FromNew().AsSingle().WhenInjectedInto<Bar>().NonLazy();
//
// T is the concrete type the statement builds (the first contract until To<T>()
// names another); Cs are the contracts it answers. One statement yields one
// object for all of its contracts (per its scope).
//
// Sources (the last one given wins):
//   FromNew()            T built by the container (the default when T can be)
//   FromInstance(obj)    a shared_ptr, or a value copied into the container
//                        (records, numbers, vectors, arrays); injected once
//   FromMethod(fn)       fn(DiContainer&) or fn(), returning shared_ptr<U> or a T
//   FromResolve()        whatever the container resolves for T
//   FromFactory<F>()     F::Create() of one F per statement, F built by the container
// Scene sources (T a component class; the scene owns the objects, see DiContainer.h):
//   FromComponentInHierarchy(includeInactive)   the first T in the container's context
//   FromNewComponentOnNewGameObject()           a new T on a new game object named after T
//   FromComponentInNewPrefab(prefab)            the first T of a new copy of the prefab
// Scopes: AsTransient() (the default: a new object per resolve), AsSingle()
// (one per container; FromNew singletons of one concrete type are shared by
// every AsSingle statement of that container), AsCached() (one per statement).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/ContractName.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

template <class T, class... Cs>
class BindingBuilder {
public:
    BindingBuilder(DiContainer& container, Binding& binding)
        : container_(&container), binding_(&binding) {}

    /// The concrete type; it must implement every contract. Makes FromNew the
    /// source when U can be built by the container.
    template <class U>
    BindingBuilder<U, Cs...> To() {
        static_assert((std::is_convertible_v<U*, Cs*> && ...),
                      "To<T>(): T must implement every bound contract");
        BindingBuilder<U, Cs...> next(*container_, *binding_);
        next.SetConcrete();
        return next;
    }

    BindingBuilder& FromNew() {
        static_assert(InjectConstructible<T>,
                      "FromNew: T needs `using Inject = InjectCtor<...>` or a default constructor");
        RequireConcrete();
        binding_->source = BindingSource::New;
        binding_->create = [](DiContainer& c, const InjectContext& ctx) -> std::shared_ptr<void> {
            return c.template Construct<T>(ctx);
        };
        return *this;
    }

    /// A shared instance; U is the object's own type, used for its injection.
    template <class U>
    requires std::is_convertible_v<U*, T*> BindingBuilder& FromInstance(
        std::shared_ptr<U> instance) {
        RequireConcrete();
        if (!instance) {
            Debug::LogError("FromInstance of '" + ContractName(typeid(T)) +
                            "' got a null instance; the binding has no source");
            ClearSource();
            return *this;
        }
        U* object = instance.get();
        binding_->source = BindingSource::Instance;
        binding_->instance =
            std::static_pointer_cast<void>(std::shared_ptr<T>(std::move(instance)));
        binding_->instanceInjected = !HasInjectMethods<U>;
        binding_->create = nullptr;
        // The binding's `instance` keeps the object alive.
        binding_->injectInstance = [object](DiContainer& c, const std::shared_ptr<void>&) {
            if constexpr (HasInjectMethods<U>) c.InjectInto(*object, InjectContext{});
            (void)c;
            (void)object;
        };
        return *this;
    }

    /// A value copied (or moved) into the container.
    template <class V>
    requires(!detail::IsSharedPtr<std::remove_cvref_t<V>>::value &&
             std::is_constructible_v<T, V&&>) BindingBuilder& FromInstance(V&& value) {
        return FromInstance(std::make_shared<T>(std::forward<V>(value)));
    }

    template <class F>
    BindingBuilder& FromMethod(F method) {
        RequireConcrete();
        binding_->source = BindingSource::Method;
        binding_->create = [method = std::move(method)](
                               DiContainer& c, const InjectContext&) -> std::shared_ptr<void> {
            auto result = [&] {
                if constexpr (std::is_invocable_v<F&, DiContainer&>)
                    return method(c);
                else
                    return method();
            }();
            using R = std::remove_cvref_t<decltype(result)>;
            if constexpr (detail::IsSharedPtr<R>::value)
                return std::static_pointer_cast<void>(std::shared_ptr<T>(std::move(result)));
            else
                return std::make_shared<T>(std::move(result));
        };
        return *this;
    }

    BindingBuilder& FromResolve() {
        RequireConcrete();
        binding_->source = BindingSource::Resolve;
        binding_->create = [](DiContainer& c, const InjectContext& ctx) -> std::shared_ptr<void> {
            return c.template ResolveFor<T>(InjectContext{ctx.objectType, nullptr}, false);
        };
        return *this;
    }

    /// Objects from F::Create() (F usually implements IFactory<T>); one F per
    /// statement, built by the container on first use.
    template <class F>
    BindingBuilder& FromFactory() {
        RequireConcrete();
        binding_->source = BindingSource::Factory;
        auto factory = std::make_shared<std::shared_ptr<F>>();
        binding_->create = [factory](DiContainer& c,
                                     const InjectContext&) -> std::shared_ptr<void> {
            if (!*factory) *factory = c.template Instantiate<F>();
            return std::static_pointer_cast<void>(std::shared_ptr<T>((*factory)->Create()));
        };
        return *this;
    }

    /// The first T (depth first, roots in order) in the container's context;
    /// DiException when there is none.
    BindingBuilder& FromComponentInHierarchy(bool includeInactive = false) {
        RequireComponent();
        binding_->source = BindingSource::Scene;
        binding_->create = [includeInactive](DiContainer& c,
                                             const InjectContext&) -> std::shared_ptr<void> {
            T* found = nullptr;
            std::vector<GameObject*> roots;
            if (c.ContextRoots(roots)) {
                for (GameObject* root : roots)
                    if ((found = root->GetComponentInChildren<T>(includeInactive))) break;
            } else {
                found = Object::FindObjectOfType<T>(includeInactive);
            }
            if (!found)
                throw DiException("FromComponentInHierarchy found no '" + ContractName(typeid(T)) +
                                  "'");
            return Unowned(found);
        };
        return *this;
    }

    /// A new game object named after T in the container's context, with a new T
    /// injected before its Awake.
    BindingBuilder& FromNewComponentOnNewGameObject() {
        RequireComponent();
        binding_->source = BindingSource::Scene;
        binding_->create = [](DiContainer& c, const InjectContext&) -> std::shared_ptr<void> {
            GameObject* go = c.CreateContextGameObject(ShortTypeName(typeid(T)));
            T* component = go ? go->AddComponent<T>() : nullptr;
            if (!component)
                throw DiException("FromNewComponentOnNewGameObject could not make a '" +
                                  ContractName(typeid(T)) + "'");
            c.Inject(*component);
            go->SetActive(true);
            return Unowned(component);
        };
        return *this;
    }

    /// The first T (inactive included) of a new copy of `prefab`, made with
    /// DiContainer::InstantiatePrefab.
    BindingBuilder& FromComponentInNewPrefab(const Ref<GameObject>& prefab) {
        RequireComponent();
        binding_->source = BindingSource::Scene;
        binding_->create = [prefab](DiContainer& c, const InjectContext&) -> std::shared_ptr<void> {
            GameObject* copy = c.InstantiatePrefab(prefab.get());
            T* found = copy ? copy->GetComponentInChildren<T>(true) : nullptr;
            if (!found)
                throw DiException("FromComponentInNewPrefab found no '" + ContractName(typeid(T)) +
                                  "' in the prefab");
            return Unowned(found);
        };
        return *this;
    }
    BindingBuilder& FromComponentInNewPrefab(const GameObject* prefab) {
        return FromComponentInNewPrefab(Ref<GameObject>(const_cast<GameObject*>(prefab)));
    }

    BindingBuilder& AsSingle() {
        binding_->scope = BindingScope::Single;
        return *this;
    }
    BindingBuilder& AsTransient() {
        binding_->scope = BindingScope::Transient;
        return *this;
    }
    BindingBuilder& AsCached() {
        binding_->scope = BindingScope::Cached;
        return *this;
    }

    /// Built by ResolveRoots, in binding order, instead of on first use.
    BindingBuilder& NonLazy() {
        binding_->nonLazy = true;
        return *this;
    }

    /// Only for objects of the Targets types (or registered subtypes of them).
    template <class... Targets>
    BindingBuilder& WhenInjectedInto() {
        binding_->condition = [](const InjectContext& ctx) {
            if (!ctx.objectType) return false;
            const std::type_index type(*ctx.objectType);
            return ((type == typeid(Targets) ||
                     TypeRegistry::Instance().IsAssignable(typeid(Targets), type)) ||
                    ...);
        };
        return *this;
    }

    BindingBuilder& When(std::function<bool(const InjectContext&)> condition) {
        binding_->condition = std::move(condition);
        return *this;
    }

private:
    template <class, class...>
    friend class BindingBuilder;
    friend class DiContainer;

    static constexpr bool kImplementsAll = (std::is_convertible_v<T*, Cs*> && ...);

    static void RequireConcrete() {
        static_assert(
            kImplementsAll,
            "This binding's concrete type does not implement every contract: use To<T>()");
    }

    static void RequireComponent() {
        RequireConcrete();
        static_assert(std::is_base_of_v<Component, T>, "Scene sources need a component type");
    }

    // The scene owns its objects: the container holds them without owning.
    static std::shared_ptr<void> Unowned(T* object) {
        return std::static_pointer_cast<void>(std::shared_ptr<T>(std::shared_ptr<void>(), object));
    }

    // Fixes T as the statement's concrete type and its default source.
    void SetConcrete() {
        binding_->concrete = typeid(T);
        size_t i = 0;
        ((binding_->contracts[i++].upcast = UpcastTo<Cs>()), ...);
        if constexpr (kImplementsAll && InjectConstructible<T>)
            FromNew();
        else
            ClearSource();
    }

    void ClearSource() {
        binding_->source = BindingSource::None;
        binding_->create = nullptr;
        binding_->instance = nullptr;
        binding_->injectInstance = nullptr;
    }

    template <class C>
    static Binding::Upcast UpcastTo() {
        if constexpr (std::is_convertible_v<T*, C*>)
            return [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
                return std::shared_ptr<C>(std::static_pointer_cast<T>(p));
            };
        else
            return nullptr;
    }

    DiContainer* container_;
    Binding* binding_;
};

template <class T, class... Cs>
BindingBuilder<T, Cs...> DiContainer::BindConcrete() {
    static_assert(sizeof...(Cs) > 0, "Bind needs at least one contract");
    Binding& binding = AddBinding({Binding::Contract{typeid(Cs)}...});
    BindingBuilder<T, Cs...> builder(*this, binding);
    builder.SetConcrete();
    return builder;
}

}  // namespace engine
