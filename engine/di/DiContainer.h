#pragma once
// The dependency-injection container. Installers and contexts fill it with
// bindings; it builds services on demand, owns them (std::shared_ptr) and hands
// them to constructors and inject methods. Every service and every fighter
// (each fighter in its own sub-container) is composed through it.
//
// Index
//   Binding     Bind, Rebind, BindInterfacesTo, BindInterfacesAndSelfTo, BindFactory
//   Resolving   Resolve, TryResolve, ResolveAll, HasBinding
//   Injecting   Instantiate, Inject
//   Installers  Install, InstallInstance
//   Building    ResolveRoots, Dispose
//   Nesting     CreateSubContainer, Parent
//   Scene       SetContextScene, SetContextRoot, InstantiatePrefab, InjectGameObject
//
// Binding: `Bind<I...>()` starts a statement; the builder (BindingBuilder.h)
// then picks the concrete type, source, scope and conditions:
//
//     Bind<ICurrencyService, ITickable>().To<CurrencyService>().AsSingle();
//     Bind<EconomySettings>().FromInstance(settings);
//     BindInterfacesAndSelfTo<BattleService>().AsSingle().NonLazy();
//
// Contracts of BindInterfacesTo<T> come from a member alias the class declares,
// `using Contracts = std::tuple<ICurrencyService, ITickable>;`. Every C++ type
// is its own key, so IWardrobeService<SkinData> and IWardrobeService<HatData>
// are different contracts.
//
// Lookup: a single resolve looks at this container's bindings first, then each
// ancestor's; the first container with a match answers, so a local binding
// shadows the parent's. A statement limited with WhenInjectedInto wins over an
// unlimited one when both match; several equal matches log an error and the
// first (in binding order) is used. A parent's binding is built in the parent,
// with the parent's bindings. ResolveAll lists every match of every container,
// the root's first and this container's last, each in binding order.
//
// Errors: a contract with no binding, a dependency cycle or a binding with no
// way to build its object throws DiException naming the contract (the type
// registry's full name, else the C++ name), with the chain for a cycle.
// Misuse that can be skipped (unused extra arguments, a null instance) is
// logged with Debug::LogError.
//
// Building: ResolveRoots() builds the NonLazy statements and the statements
// bound under ITickable, IFixedTickable, ILateTickable, IInitializable or
// IDisposable, in binding order, and registers the latter with the container's
// managers (found by resolving TickableManager, InitializableManager and
// DisposableManager, which every container binds to its own unless a
// sub-container shares its parent's). Bindings may be added afterwards; objects
// created after the first ResolveRoots register when created, and a later
// ResolveRoots picks up the new eager statements. Whoever owns the container
// (SceneContext, Kernel) calls InitializableManager::Initialize after it.
//
// Scene objects: bindings from the scene (FromComponentInHierarchy,
// FromNewComponentOnNewGameObject, FromComponentInNewPrefab) hand out
// components the scene owns; the container holds them without owning them, so
// they are valid while the object lives (take Ref<T> to notice its end).
// Components created or copied by the container are injected before their
// Awake. A component is injected by its own class's inject methods when the
// class is registered with RegisterInjectableComponent (SceneInjectors.h).
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/di/Binding.h"
#include "engine/di/DiException.h"
#include "engine/di/Inject.h"
#include "engine/di/InjectContext.h"
#include "engine/di/Installer.h"
#include "engine/di/Optional.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/di/detail/TypeLists.h"

namespace engine {

class Component;
class DisposableManager;
class GameObject;
class InitializableManager;
class Transform;
class TickableManager;
template <class T, class... Cs>
class BindingBuilder;
template <class FactoryT, class T, class... Args>
class FactoryBindingBuilder;

/// Whether a sub-container gets managers of its own or uses its parent's.
enum class SubContainerManagers {
    Own,     // its tickables need their own driver (a Kernel); disposed with it
    Parent,  // its tickables join the parent's managers; removed again when it is disposed
};

/// The class lists its contracts for BindInterfacesTo / BindInterfacesAndSelfTo.
template <class T>
concept HasContracts = requires {
    typename T::Contracts;
};

namespace detail {
template <class D>
constexpr bool kIsValueArg =
    IsSharedPtr<D>::value || IsSharedPtrVector<D>::value || IsOptional<D>::value || IsRef<D>::value;

// Holds one resolved parameter for the length of the call.
template <class D, bool Value = kIsValueArg<D>>
struct ArgStore {
    std::shared_ptr<D> keep;
    D* ptr = nullptr;
    D& Get() { return *ptr; }
};
template <class D>
struct ArgStore<D, true> {
    D value{};
    D* ptr = nullptr;  // an extra argument, when one matched
    D& Get() { return ptr ? *ptr : value; }
};

template <class... Ts>
using First = std::tuple_element_t<0, std::tuple<Ts...>>;
}  // namespace detail

class DiContainer : public std::enable_shared_from_this<DiContainer> {
public:
    /// A root container with its own managers.
    DiContainer();
    /// Disposes the container if that has not happened, then releases its
    /// objects newest first.
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // ---- Nesting -------------------------------------------------------------

    /// A child that sees this container's bindings. The child keeps this
    /// container alive when this one is owned by a shared_ptr; otherwise the
    /// caller keeps the parent alive for the child's lifetime.
    std::shared_ptr<DiContainer> CreateSubContainer(
        SubContainerManagers managers = SubContainerManagers::Own);
    DiContainer* Parent() const { return parent_; }

    // ---- Binding -------------------------------------------------------------

    /// Starts a statement answering every contract in Cs. Without To<T>() the
    /// concrete type is the first contract (a self binding).
    template <class... Cs>
    BindingBuilder<detail::First<Cs...>, Cs...> Bind();

    /// Like Bind, after removing this container's earlier bindings of Cs
    /// (an earlier statement keeps its other contracts).
    template <class... Cs>
    BindingBuilder<detail::First<Cs...>, Cs...> Rebind();

    /// Binds T under every type in T::Contracts.
    template <class T>
    requires HasContracts<T>
    auto BindInterfacesTo();

    /// Binds T under itself and every type in T::Contracts.
    template <class T>
    requires HasContracts<T>
    auto BindInterfacesAndSelfTo();

    /// BindFactory<Args..., T, FactoryT>(): binds FactoryT (a class deriving
    /// PlaceholderFactory<Args..., T>) as one factory per container. Its
    /// Create(args...) builds T here unless the builder picks another source.
    template <class... Ts>
    auto BindFactory();

    /// A binding of T exists here or in an ancestor (conditions ignored).
    template <class T>
    bool HasBinding() const {
        return HasBinding(typeid(T));
    }
    bool HasBinding(std::type_index contract) const;

    // ---- Resolving -----------------------------------------------------------

    /// The object bound under T. Throws DiException when T is not bound, when
    /// building it needs something unbound, or on a cycle.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return ResolveFor<T>(InjectContext{}, false);
    }

    /// Like Resolve, but null when T itself is not bound (a missing dependency
    /// of T's object still throws).
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return ResolveFor<T>(InjectContext{}, true);
    }

    /// Every object bound under T: the root container's bindings first, this
    /// container's last, each in binding order. Empty when there is none.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        return ResolveAllFor<T>(InjectContext{});
    }

    // ---- Injecting -----------------------------------------------------------

    /// A new T that is not bound anywhere: constructor parameters resolved (or
    /// taken from `extra`, matched by exact type first), then its inject
    /// methods called. Unused extra arguments are logged.
    template <class T, class... Extra>
    std::shared_ptr<T> Instantiate(Extra&&... extra);

    /// Calls the inject methods of an existing object.
    template <class T, class... Extra>
    void Inject(T& object, Extra&&... extra);

    // ---- Installers ----------------------------------------------------------

    /// Makes a TInstaller (constructor parameters from `extra` or resolved) and
    /// runs its InstallBindings on this container. The container keeps it.
    template <class TInstaller, class... Extra>
    void Install(Extra&&... extra);

    /// Injects an existing installer and runs its InstallBindings here.
    template <class TInstaller>
    void InstallInstance(TInstaller& installer);

    // ---- Building ------------------------------------------------------------

    /// Injects the bound instances, then builds the eager statements in binding
    /// order and registers the managed ones. May be called again after more
    /// bindings were added; statements already built are skipped.
    void ResolveRoots();
    bool IsBuilt() const { return built_; }

    /// Takes this container's objects out of the tickable and initializable
    /// managers and disposes its disposables, newest first (all of its own
    /// DisposableManager's entries when it has one). Once; also on destruction.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    /// The managers this container registers with.
    TickableManager& Tickables();
    InitializableManager& Initializables();
    DisposableManager& Disposables();

    // ---- Scene ---------------------------------------------------------------

    /// The part of the world this container stands for: a scene (a
    /// SceneContext's container) or one game object's hierarchy (a fighter's
    /// sub-container). FromComponentInHierarchy searches it, and new objects go
    /// there. Unset, the nearest ancestor's applies; with none, every loaded
    /// scene is searched and new objects go to the active scene.
    void SetContextScene(const Scene& scene);
    void SetContextRoot(GameObject* root);
    /// The roots to search, or false when no container in the chain has a context.
    bool ContextRoots(std::vector<GameObject*>& roots) const;

    /// A copy of `prefab` under `parent` (null: under the context's root, else
    /// at the root of the context's or the active scene) with every component
    /// injected before Awake and OnEnable run. Null (logged) on failure.
    GameObject* InstantiatePrefab(const GameObject* prefab, Transform* parent = nullptr);
    GameObject* InstantiatePrefab(const Ref<GameObject>& prefab, Transform* parent = nullptr) {
        return InstantiatePrefab(prefab.get(), parent);
    }

    /// Injects every component of `go` and its descendants, inactive ones
    /// included, in hierarchy order.
    void InjectGameObject(GameObject* go);
    /// Injects a component by its own class (see SceneInjectors); false when
    /// the class has no registered inject methods.
    bool InjectComponent(Component& component);

    /// A new inactive game object in this container's context, for the caller
    /// to fill and activate. Null (logged) when no engine runs.
    GameObject* CreateContextGameObject(std::string name);

private:
    template <class, class...>
    friend class BindingBuilder;
    template <class, class, class...>
    friend class FactoryBindingBuilder;

    struct ContractRef {
        Binding* binding;
        size_t slot;
    };
    struct Match {
        Binding* binding = nullptr;
        size_t slot = 0;
        DiContainer* owner = nullptr;
    };
    enum class ManagerKind { Tick, Fixed, Late, Init, Dispose };
    struct Registration {
        ManagerKind kind;
        std::shared_ptr<void> object;   // typed as the manager's interface
        std::shared_ptr<void> manager;  // typed as the manager
    };

    DiContainer(DiContainer* parent, SubContainerManagers managers);
    void BindOwnManagers();
    const DiContainer* ContextOwner() const;
    /// InstantiatePrefab with the caller's injection of the (still inactive) copy.
    GameObject* InstantiatePrefabWith(const GameObject* prefab, Transform* parent,
                                      const std::function<void(GameObject& copy)>& inject);

    Binding& AddBinding(std::vector<Binding::Contract> contracts);
    void RemoveContract(std::type_index contract);
    Match FindMatch(std::type_index contract, const InjectContext& ctx);
    std::shared_ptr<void> ResolveErased(std::type_index contract, const InjectContext& ctx,
                                        bool optional);
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index contract,
                                                        const InjectContext& ctx);
    /// The statement's object (concrete-typed), built here if needed.
    std::shared_ptr<void> Provide(Binding& binding, size_t slot, const InjectContext& ctx);
    std::shared_ptr<void> CreateGuarded(Binding& binding, size_t slot, const void* key,
                                        const InjectContext& ctx);
    void EnsureInstanceInjected(Binding& binding);
    void Register(Binding& binding, const std::shared_ptr<void>& object);
    static bool HasManagedContract(const Binding& binding);
    void RunInstaller(std::shared_ptr<Installer> installer);
    static void ReportUnusedExtras(std::type_index type, const std::vector<ExtraArg>& extras);

    template <class T>
    std::shared_ptr<T> ResolveFor(const InjectContext& ctx, bool optional) {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), ctx, optional));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAllFor(const InjectContext& ctx) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : ResolveAllErased(typeid(T), ctx))
            out.push_back(std::static_pointer_cast<T>(p));
        return out;
    }

    template <class T, class... Cs>
    BindingBuilder<T, Cs...> BindConcrete();
    template <class T, class... Cs>
    auto BindContracts(std::tuple<Cs...>*) {
        return BindConcrete<T, Cs...>();
    }
    template <class T, class... Cs>
    auto BindContractsAndSelf(std::tuple<Cs...>*) {
        return BindConcrete<T, T, Cs...>();
    }
    template <class FactoryT, class T, class... Args>
    FactoryBindingBuilder<FactoryT, T, Args...> BindFactoryOf(detail::TypeList<Args...>);

    /// Builds a T: constructor injection, then method injection.
    template <class T>
    std::shared_ptr<T> Construct(const InjectContext& outer);
    template <class T, class... Ps>
    std::shared_ptr<T> ConstructWith(const InjectContext& ctx, InjectCtor<Ps...>);
    template <class T>
    void InjectInto(T& object, const InjectContext& outer);
    template <class T, class M, class... Ps>
    void CallInjectMethod(T& object, M method, const InjectContext& ctx, detail::TypeList<Ps...>);
    template <class D>
    detail::ArgStore<D> ResolveArg(const InjectContext& ctx);
    template <class... Values>
    static std::vector<ExtraArg> MakeExtras(std::tuple<Values...>& values);

    DiContainer* parent_ = nullptr;
    std::shared_ptr<DiContainer> parentKeepAlive_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<ContractRef>> byContract_;
    /// FromNew singletons, shared by every AsSingle statement of that type.
    std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
    /// Non-transient objects in creation order, released newest first.
    std::vector<std::shared_ptr<void>> created_;
    std::vector<std::shared_ptr<Installer>> installers_;
    std::vector<Registration> registrations_;
    std::shared_ptr<TickableManager> ownTickables_;
    std::shared_ptr<InitializableManager> ownInitializables_;
    std::shared_ptr<DisposableManager> ownDisposables_;
    Scene contextScene_;
    Ref<GameObject> contextRoot_;
    bool hasContext_ = false;
    bool built_ = false;
    bool disposed_ = false;
};

// ---- Template definitions ------------------------------------------------------

template <class... Cs>
BindingBuilder<detail::First<Cs...>, Cs...> DiContainer::Bind() {
    return BindConcrete<detail::First<Cs...>, Cs...>();
}

template <class... Cs>
BindingBuilder<detail::First<Cs...>, Cs...> DiContainer::Rebind() {
    (RemoveContract(typeid(Cs)), ...);
    return Bind<Cs...>();
}

template <class T>
requires HasContracts<T>
auto DiContainer::BindInterfacesTo() {
    return BindContracts<T>(static_cast<typename T::Contracts*>(nullptr));
}

template <class T>
requires HasContracts<T>
auto DiContainer::BindInterfacesAndSelfTo() {
    return BindContractsAndSelf<T>(static_cast<typename T::Contracts*>(nullptr));
}

template <class... Ts>
auto DiContainer::BindFactory() {
    static_assert(sizeof...(Ts) >= 2, "BindFactory<Args..., T, FactoryT>()");
    using Split = detail::SplitLastTwo<detail::TypeList<>, Ts...>;
    return BindFactoryOf<typename Split::Factory, typename Split::Product>(typename Split::Args{});
}

template <class T, class... Extra>
std::shared_ptr<T> DiContainer::Instantiate(Extra&&... extra) {
    static_assert(
        InjectConstructible<T>,
        "Instantiate<T>: T needs `using Inject = InjectCtor<...>` or a default constructor");
    std::tuple<std::decay_t<Extra>...> values{std::forward<Extra>(extra)...};
    std::vector<ExtraArg> extras = MakeExtras(values);
    InjectContext ctx{&typeid(T), extras.empty() ? nullptr : &extras};
    auto object = Construct<T>(ctx);
    ReportUnusedExtras(typeid(T), extras);
    return object;
}

template <class T, class... Extra>
void DiContainer::Inject(T& object, Extra&&... extra) {
    std::tuple<std::decay_t<Extra>...> values{std::forward<Extra>(extra)...};
    std::vector<ExtraArg> extras = MakeExtras(values);
    InjectContext ctx{&typeid(T), extras.empty() ? nullptr : &extras};
    InjectInto(object, ctx);
    ReportUnusedExtras(typeid(T), extras);
}

template <class TInstaller, class... Extra>
void DiContainer::Install(Extra&&... extra) {
    static_assert(std::is_base_of_v<Installer, TInstaller>, "Install<T>: T must derive Installer");
    RunInstaller(Instantiate<TInstaller>(std::forward<Extra>(extra)...));
}

template <class TInstaller>
void DiContainer::InstallInstance(TInstaller& installer) {
    static_assert(std::is_base_of_v<Installer, TInstaller>,
                  "InstallInstance: the object must derive Installer");
    Inject(installer);
    // Not owned: the caller (a scene object or asset) outlives the install.
    RunInstaller(std::shared_ptr<Installer>(std::shared_ptr<void>(), &installer));
}

template <class T>
std::shared_ptr<T> DiContainer::Construct(const InjectContext& outer) {
    InjectContext ctx{&typeid(T), outer.extras};
    std::shared_ptr<T> object;
    if constexpr (HasInjectCtor<T>)
        object = ConstructWith<T>(ctx, typename T::Inject{});
    else
        object = std::make_shared<T>();
    InjectInto(*object, ctx);
    return object;
}

template <class T, class... Ps>
std::shared_ptr<T> DiContainer::ConstructWith(const InjectContext& ctx, InjectCtor<Ps...>) {
    // A braced list resolves the parameters left to right.
    std::tuple<detail::ArgStore<std::remove_cvref_t<Ps>>...> args{
        ResolveArg<std::remove_cvref_t<Ps>>(ctx)...};
    return std::apply([](auto&... a) { return std::make_shared<T>(a.Get()...); }, args);
}

template <class T>
void DiContainer::InjectInto(T& object, const InjectContext& outer) {
    InjectContext ctx{&typeid(T), outer.extras};
    if constexpr (HasInjectMethodList<T>) {
        std::apply(
            [&](auto... methods) {
                (CallInjectMethod(object, methods, ctx,
                                  typename detail::MemberFnTraits<decltype(methods)>::Params{}),
                 ...);
            },
            T::InjectMethods);
    } else if constexpr (HasConstructMethod<T>) {
        using M = decltype(&T::Construct);
        CallInjectMethod(object, &T::Construct, ctx, typename detail::MemberFnTraits<M>::Params{});
    } else {
        (void)object;
        (void)ctx;
    }
}

template <class T, class M, class... Ps>
void DiContainer::CallInjectMethod(T& object, M method, const InjectContext& ctx,
                                   detail::TypeList<Ps...>) {
    std::tuple<detail::ArgStore<std::remove_cvref_t<Ps>>...> args{
        ResolveArg<std::remove_cvref_t<Ps>>(ctx)...};
    std::apply([&](auto&... a) { (object.*method)(a.Get()...); }, args);
}

template <class D>
detail::ArgStore<D> DiContainer::ResolveArg(const InjectContext& ctx) {
    detail::ArgStore<D> store;
    if (D* extra = ctx.TakeExtra<D>()) {
        store.ptr = extra;
        return store;
    }
    if constexpr (std::is_same_v<D, DiContainer>) {
        store.ptr = this;
    } else if constexpr (detail::IsSharedPtr<D>::value) {
        store.value = ResolveFor<typename D::element_type>(ctx, false);
    } else if constexpr (detail::IsSharedPtrVector<D>::value) {
        store.value = ResolveAllFor<typename D::value_type::element_type>(ctx);
    } else if constexpr (detail::IsRef<D>::value) {
        store.value = D(ResolveFor<typename D::element_type>(ctx, false).get());
    } else if constexpr (detail::IsOptional<D>::value) {
        using T = std::remove_cvref_t<decltype(*std::declval<D>())>;
        store.value = D(ResolveFor<T>(ctx, true));
    } else {
        store.keep = ResolveFor<D>(ctx, false);
        store.ptr = store.keep.get();
    }
    return store;
}

template <class... Values>
std::vector<ExtraArg> DiContainer::MakeExtras(std::tuple<Values...>& values) {
    std::vector<ExtraArg> extras;
    std::apply(
        [&](auto&... v) {
            (extras.push_back(ExtraArg{typeid(std::remove_cvref_t<decltype(v)>), &v}), ...);
        },
        values);
    return extras;
}

}  // namespace engine

// The builders use the container's internals; included last so either header
// can be included first.
#include "engine/di/BindingBuilder.h"
#include "engine/di/FactoryBindingBuilder.h"
