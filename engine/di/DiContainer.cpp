/*
 * Stores binding statements, resolves contracts against them, and builds, owns and tears down the
 * objects. A resolve searches from this container up through its parents, and the container
 * holding the match provides the object, from its cache or through the statement's create function
 * under a cycle check. ResolveRoots builds the eager objects and enters the managed ones with
 * their managers; after that, CreateGuarded registers managed objects as they are built. Dispose
 * undoes the registrations, and the destructor runs it before releasing objects. The scene
 * functions place new game objects in the nearest context and inject them.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"
#include "engine/di/ContractName.h"
#include "engine/di/DisposableManager.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/SceneInjectors.h"
#include "engine/di/TickableManager.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// The objects being built right now, outermost first, shared by every
// container: a chain may cross from a sub-container into its parent.
struct Building {
    const void* key;
    std::type_index contract;
};
thread_local std::vector<Building> t_building;

std::string Chain(size_t from, std::type_index last) {
    std::string chain;
    for (size_t i = from; i < t_building.size(); ++i)
        chain += ContractName(t_building[i].contract) + " -> ";
    return chain + ContractName(last);
}

// Keeps one object on the building stack while it is constructed, and throws when its key is there
// already. With A and B on the stack and A asked for again, the match is at index 0 and the
// message reads "A -> B -> A"; objects further out than the match are not listed. The destructor
// also pops when a build throws, so no stale entry is left behind.
class BuildGuard {
public:
    BuildGuard(const void* key, std::type_index contract) {
        for (size_t i = 0; i < t_building.size(); ++i)
            if (t_building[i].key == key)
                throw DiException("Circular dependency: " + Chain(i, contract));
        t_building.push_back({key, contract});
    }
    ~BuildGuard() { t_building.pop_back(); }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;
};

// Register treats a managed contract that is none of the first four as IDisposable, so a type
// added here needs its own branch there.
bool IsManagedContract(std::type_index type) {
    return type == typeid(ITickable) || type == typeid(IFixedTickable) ||
           type == typeid(ILateTickable) || type == typeid(IInitializable) ||
           type == typeid(IDisposable);
}

}  // namespace

DiContainer::DiContainer() {
    BindOwnManagers();
}

// The parent must not be null. When a shared_ptr owns it, this container keeps it alive; otherwise
// lock() gives null and the caller has to. Without managers of its own, this container finds its
// parent's.
DiContainer::DiContainer(DiContainer* parent, SubContainerManagers managers) : parent_(parent) {
    parentKeepAlive_ = parent->weak_from_this().lock();
    if (managers == SubContainerManagers::Own) BindOwnManagers();
}

DiContainer::~DiContainer() {
    try {
        // Comes first because removing objects from managers and disposing them both need the
        // objects alive.
        Dispose();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    // Newest first: an object never outlives what it was built from. The
    // objects handed in as instances go last, so what was built from them may
    // still use them while it goes.
    std::vector<std::shared_ptr<void>> given;
    for (auto& binding : bindings_) {
        if (binding->source == BindingSource::Instance)
            given.push_back(std::move(binding->instance));
        binding->instance.reset();
        binding->rootInstance.reset();
        // A method's closure may hold what it hands out (a controller made
        // once and bound as made): it goes before what that object uses.
        binding->create = nullptr;
    }
    // Drops only the slots' references: created_ holds the same singletons, so the loop below
    // decides when they go.
    singletons_.clear();
    installers_.clear();
    while (!created_.empty()) created_.pop_back();
    while (!given.empty()) given.pop_back();
}

void DiContainer::BindOwnManagers() {
    ownTickables_ = std::make_shared<TickableManager>();
    ownInitializables_ = std::make_shared<InitializableManager>();
    ownDisposables_ = std::make_shared<DisposableManager>();
    Bind<TickableManager>().FromInstance(ownTickables_);
    Bind<InitializableManager>().FromInstance(ownInitializables_);
    Bind<DisposableManager>().FromInstance(ownDisposables_);
}

std::shared_ptr<DiContainer> DiContainer::CreateSubContainer(SubContainerManagers managers) {
    return std::shared_ptr<DiContainer>(new DiContainer(this, managers));
}

TickableManager& DiContainer::Tickables() {
    return *Resolve<TickableManager>();
}
InitializableManager& DiContainer::Initializables() {
    return *Resolve<InitializableManager>();
}
DisposableManager& DiContainer::Disposables() {
    return *Resolve<DisposableManager>();
}

// ---- Bindings -------------------------------------------------------------------

Binding& DiContainer::AddBinding(std::vector<Binding::Contract> contracts) {
    // Each binding has its own heap allocation, so the pointers kept in byContract_ stay valid
    // when bindings_ grows.
    auto binding = std::make_unique<Binding>();
    binding->contracts = std::move(contracts);
    Binding& ref = *binding;
    bindings_.push_back(std::move(binding));
    for (size_t i = 0; i < ref.contracts.size(); ++i)
        byContract_[ref.contracts[i].type].push_back({&ref, i});
    return ref;
}

// Affects this container only; parents keep their bindings. The statements stay in bindings_ and
// still answer their other contracts, while the inactive mark keeps Register and ResolveRoots from
// using this one.
void DiContainer::RemoveContract(std::type_index contract) {
    auto it = byContract_.find(contract);
    if (it == byContract_.end()) return;
    for (auto& ref : it->second) ref.binding->contracts[ref.slot].active = false;
    byContract_.erase(it);
}

// Conditions are not evaluated here, so true does not promise a match for every injection site.
bool DiContainer::HasBinding(std::type_index contract) const {
    for (const DiContainer* c = this; c; c = c->parent_) {
        auto it = c->byContract_.find(contract);
        if (it != c->byContract_.end() && !it->second.empty()) return true;
    }
    return false;
}

// ---- Resolving ------------------------------------------------------------------

DiContainer::Match DiContainer::FindMatch(std::type_index contract, const InjectContext& ctx) {
    // The nearest container with a usable match wins, even over a conditional match further up.
    // Within one container an accepted condition beats plain statements: given a plain statement
    // and one limited to Bar, Bar gets the second and other classes the first. When no condition
    // accepts and there is no plain statement, the search goes on to the parent.
    for (DiContainer* c = this; c; c = c->parent_) {
        auto it = c->byContract_.find(contract);
        if (it == c->byContract_.end()) continue;
        const ContractRef* conditional = nullptr;
        const ContractRef* plain = nullptr;
        int conditionalCount = 0;
        int plainCount = 0;
        for (const auto& ref : it->second) {
            const Binding& b = *ref.binding;
            if (b.condition) {
                if (!b.condition(ctx)) continue;
                if (!conditional) conditional = &ref;
                ++conditionalCount;
            } else {
                if (!plain) plain = &ref;
                ++plainCount;
            }
        }
        const ContractRef* pick = conditional ? conditional : plain;
        if (!pick) continue;
        // Only rivals of the picked kind count: one conditional and one plain match is an ordinary
        // override and logs nothing.
        if ((conditional ? conditionalCount : plainCount) > 1)
            Debug::LogError("Several bindings of '" + ContractName(contract) +
                            "' match; the first one is used");
        return {pick->binding, pick->slot, c};
    }
    return {};
}

std::shared_ptr<void> DiContainer::ResolveErased(std::type_index contract, const InjectContext& ctx,
                                                 bool optional) {
    Match match = FindMatch(contract, ctx);
    if (!match.binding) {
        if (optional) return nullptr;
        std::string message = "No binding for '" + ContractName(contract) + "'";
        if (ctx.objectType) message += " while building '" + ContractName(*ctx.objectType) + "'";
        if (!t_building.empty()) message += " (" + Chain(0, contract) + ")";
        throw DiException(message);
    }
    // The owner builds the object, so a parent's binding is created with the parent as its
    // container, not with the sub-container that asked.
    auto object = match.owner->Provide(*match.binding, match.slot, ctx);
    // Stored pointers are concrete-typed. The upcast moves the address to the contract's part of
    // the object, which later casts back from void rely on.
    return match.binding->contracts[match.slot].upcast(object);
}

// Collects matches from the whole chain, outermost ancestor first and in binding order within each
// container. Unlike ResolveErased it takes accepted conditional statements and plain ones alike,
// and gives an empty list when nothing matches.
std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(std::type_index contract,
                                                                 const InjectContext& ctx) {
    std::vector<DiContainer*> chain;
    for (DiContainer* c = this; c; c = c->parent_) chain.push_back(c);
    std::vector<std::shared_ptr<void>> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        DiContainer& c = **it;
        auto found = c.byContract_.find(contract);
        if (found == c.byContract_.end()) continue;
        // Copy: building an object may add bindings to this container.
        const auto refs = found->second;
        for (const auto& ref : refs) {
            Binding& b = *ref.binding;
            if (b.condition && !b.condition(ctx)) continue;
            out.push_back(b.contracts[ref.slot].upcast(c.Provide(b, ref.slot, ctx)));
        }
    }
    return out;
}

std::shared_ptr<void> DiContainer::Provide(Binding& binding, size_t slot,
                                           const InjectContext& ctx) {
    if (binding.source == BindingSource::Instance) {
        EnsureInstanceInjected(binding);
        return binding.instance;
    }
    if (binding.scope == BindingScope::Transient)
        return CreateGuarded(binding, slot, &binding, ctx);
    if (binding.scope == BindingScope::Single && binding.source == BindingSource::New) {
        // The map node's address is stable, so it keys the cycle check for
        // every statement sharing this singleton.
        auto& shared = singletons_[binding.concrete];
        // The slot is filled only after a successful build: if creation throws, it stays null and
        // a later resolve tries again.
        if (!shared) {
            auto object = CreateGuarded(binding, slot, &shared, ctx);
            shared = object;
            // Recorded once construction has finished, so singletons built for it on the way are
            // already in the list. Popping from the back then releases an object before its
            // dependencies.
            created_.push_back(object);
        }
        return shared;
    }
    // Reached by Cached statements and by Single ones whose source is not New. They share nothing
    // across statements: two AsSingle statements using FromMethod hold two objects.
    if (!binding.instance) {
        auto object = CreateGuarded(binding, slot, &binding, ctx);
        binding.instance = object;
        created_.push_back(object);
    }
    return binding.instance;
}

std::shared_ptr<void> DiContainer::CreateGuarded(Binding& binding, size_t slot, const void* key,
                                                 const InjectContext& ctx) {
    const std::type_index contract = binding.contracts[slot].type;
    if (!binding.create)
        throw DiException("The binding of '" + ContractName(contract) +
                          "' has no way to build its object (give it To<T>() or a source)");
    std::shared_ptr<void> object;
    {
        // The guard ends with this block, so the registration below, which resolves managers, runs
        // without this object on the stack.
        BuildGuard guard(key, contract);
        // The caller's extras are for the caller's object only.
        object = binding.create(*this, InjectContext{ctx.objectType, nullptr});
    }
    if (!object) throw DiException("The binding of '" + ContractName(contract) + "' produced null");
    // Until ResolveRoots has finished, its loop does the registering, in binding order. Afterwards
    // it happens here on creation, and an entry in registrations_ keeps even a transient alive
    // until Dispose.
    if (built_ && HasManagedContract(binding)) {
        binding.rooted = true;
        Register(binding, object);
    }
    return object;
}

void DiContainer::EnsureInstanceInjected(Binding& binding) {
    if (binding.instanceInjected) return;
    // Set first: the instance's inject method may resolve its own contract.
    binding.instanceInjected = true;
    if (binding.injectInstance) binding.injectInstance(*this, binding.instance);
}

// ---- Building -------------------------------------------------------------------

bool DiContainer::HasManagedContract(const Binding& binding) {
    return std::any_of(
        binding.contracts.begin(), binding.contracts.end(),
        [](const Binding::Contract& c) { return c.active && IsManagedContract(c.type); });
}

// Adds the object to the nearest manager for each active managed contract and notes which manager
// took it, since Dispose must remove it from that same one. A contract with no manager in reach is
// skipped.
void DiContainer::Register(Binding& binding, const std::shared_ptr<void>& object) {
    for (const auto& contract : binding.contracts) {
        if (!contract.active || !IsManagedContract(contract.type)) continue;
        auto typed = contract.upcast(object);
        Registration reg{ManagerKind::Tick, typed, nullptr};
        if (contract.type == typeid(ITickable)) {
            auto manager = TryResolve<TickableManager>();
            if (manager) manager->Add(std::static_pointer_cast<ITickable>(typed));
            reg = {ManagerKind::Tick, typed, manager};
        } else if (contract.type == typeid(IFixedTickable)) {
            auto manager = TryResolve<TickableManager>();
            if (manager) manager->AddFixed(std::static_pointer_cast<IFixedTickable>(typed));
            reg = {ManagerKind::Fixed, typed, manager};
        } else if (contract.type == typeid(ILateTickable)) {
            auto manager = TryResolve<TickableManager>();
            if (manager) manager->AddLate(std::static_pointer_cast<ILateTickable>(typed));
            reg = {ManagerKind::Late, typed, manager};
        } else if (contract.type == typeid(IInitializable)) {
            auto manager = TryResolve<InitializableManager>();
            if (manager) manager->Add(std::static_pointer_cast<IInitializable>(typed));
            reg = {ManagerKind::Init, typed, manager};
        } else {
            auto manager = TryResolve<DisposableManager>();
            if (manager) manager->Add(std::static_pointer_cast<IDisposable>(typed));
            reg = {ManagerKind::Dispose, typed, manager};
        }
        if (!reg.manager) continue;
        // Two AsSingle statements can share one object and both list the same managed contract. A
        // second entry would make Dispose handle that object twice.
        const bool known =
            std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
                return r.kind == reg.kind && r.object == reg.object && r.manager == reg.manager;
            });
        if (!known) registrations_.push_back(std::move(reg));
    }
}

// Injects the bound instances in a first pass, then builds managed and NonLazy statements in
// binding order. The size is read anew at each step, so bindings added on the way are reached too.
// Statements already rooted are skipped when this runs again.
void DiContainer::ResolveRoots() {
    // By index: building may add bindings.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = *bindings_[i];
        if (b.source == BindingSource::Instance) EnsureInstanceInjected(b);
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = *bindings_[i];
        if (b.rooted) continue;
        const bool managed = HasManagedContract(b);
        if (!managed && !b.nonLazy) continue;
        // The slot serves only to name the object in messages, so the first active contract will
        // do. A statement that lost all its contracts to Rebind is not built.
        auto active = std::find_if(b.contracts.begin(), b.contracts.end(),
                                   [](const Binding::Contract& c) { return c.active; });
        if (active == b.contracts.end()) continue;
        b.rooted = true;
        auto object =
            Provide(b, static_cast<size_t>(active - b.contracts.begin()), InjectContext{});
        // No cache holds a transient, so a NonLazy one without a manager entry would otherwise be
        // destroyed right after it was built.
        if (b.scope == BindingScope::Transient && b.source != BindingSource::Instance)
            b.rootInstance = object;
        Register(b, object);
    }
    // Set last, so that objects built as dependencies during the loop are registered when their
    // own statement's turn comes.
    built_ = true;
}

void DiContainer::Dispose() {
    if (disposed_) return;
    // Set before any work, so a Dispose method that calls back into this one returns at once.
    disposed_ = true;
    // Ticking and initializing entries are withdrawn before anything is disposed; the Dispose
    // entries wait for the steps below.
    for (const auto& reg : registrations_) {
        switch (reg.kind) {
            case ManagerKind::Tick:
                std::static_pointer_cast<TickableManager>(reg.manager)
                    ->Remove(*std::static_pointer_cast<ITickable>(reg.object));
                break;
            case ManagerKind::Fixed:
                std::static_pointer_cast<TickableManager>(reg.manager)
                    ->RemoveFixed(*std::static_pointer_cast<IFixedTickable>(reg.object));
                break;
            case ManagerKind::Late:
                std::static_pointer_cast<TickableManager>(reg.manager)
                    ->RemoveLate(*std::static_pointer_cast<ILateTickable>(reg.object));
                break;
            case ManagerKind::Init:
                std::static_pointer_cast<InitializableManager>(reg.manager)
                    ->Remove(*std::static_pointer_cast<IInitializable>(reg.object));
                break;
            case ManagerKind::Dispose:
                break;
        }
    }
    if (ownDisposables_) ownDisposables_->Dispose();
    // Disposables registered with a manager this container shares: only its own.
    for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) {
        // Entries of the container's own manager were covered by the call above; the rest are
        // disposed newest first.
        if (it->kind != ManagerKind::Dispose || it->manager == ownDisposables_) continue;
        auto disposable = std::static_pointer_cast<IDisposable>(it->object);
        // Taken out before it is disposed, so the shared manager no longer lists it when that
        // manager's own turn to dispose comes.
        std::static_pointer_cast<DisposableManager>(it->manager)->Remove(*disposable);
        try {
            disposable->Dispose();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in Dispose");
        }
    }
    registrations_.clear();
}

// ---- Scene ----------------------------------------------------------------------

void DiContainer::SetContextScene(const Scene& scene) {
    // A context is either a scene or a root object, so setting one clears the other.
    contextScene_ = scene;
    contextRoot_ = nullptr;
    hasContext_ = true;
}

void DiContainer::SetContextRoot(GameObject* root) {
    contextRoot_ = Ref<GameObject>(root);
    contextScene_ = Scene();
    hasContext_ = true;
}

// Picks the nearest container with a context set. It still counts after its scene or root is gone,
// so lookups do not slip through to a parent's context.
const DiContainer* DiContainer::ContextOwner() const {
    for (const DiContainer* c = this; c; c = c->parent_)
        if (c->hasContext_) return c;
    return nullptr;
}

// False means that no context was set, and FromComponentInHierarchy then searches everywhere. True
// with an empty list means a context without objects, which must not widen the search.
bool DiContainer::ContextRoots(std::vector<GameObject*>& roots) const {
    roots.clear();
    const DiContainer* owner = ContextOwner();
    if (!owner) return false;
    if (owner->contextScene_.IsValid())
        roots = owner->contextScene_.GetRootGameObjects();
    else if (GameObject* root = owner->contextRoot_.get())
        roots.push_back(root);
    return true;
}

// The object comes back inactive, so a component can be added and injected before its Awake; the
// caller has to activate it. It goes into the loaded context scene, else under the context root.
GameObject* DiContainer::CreateContextGameObject(std::string name) {
    ObjectSystem* system = ObjectSystem::Require("The container");
    if (!system) return nullptr;
    detail::SceneData* scene = nullptr;
    Transform* parent = nullptr;
    if (const DiContainer* owner = ContextOwner()) {
        if (owner->contextScene_.isLoaded())
            scene = owner->contextScene_.data();
        else if (GameObject* root = owner->contextRoot_.get())
            parent = root->transform();
    }
    GameObject* go = system->CreateGameObject(std::move(name), scene);
    if (!go) return nullptr;
    go->SetActive(false);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

void DiContainer::InjectGameObject(GameObject* go) {
    if (!go) return;
    for (Component* c : go->GetComponentsInChildren<Component>(true)) InjectComponent(*c);
}

bool DiContainer::InjectComponent(Component& component) {
    return SceneInjectors::Instance().Inject(*this, component);
}

GameObject* DiContainer::InstantiatePrefab(const GameObject* prefab, Transform* parent) {
    return InstantiatePrefabWith(prefab, parent,
                                 [this](GameObject& copy) { InjectGameObject(&copy); });
}

// An explicit parent wins, then the loaded context scene, then the context root, and last the
// active scene. Gives null without a prefab, an object system or a copy; an exception from
// `inject` reaches the caller after cleanup.
GameObject* DiContainer::InstantiatePrefabWith(const GameObject* prefab, Transform* parent,
                                               const std::function<void(GameObject&)>& inject) {
    if (!prefab) {
        Debug::LogError("InstantiatePrefab needs a prefab");
        return nullptr;
    }
    ObjectSystem* system = ObjectSystem::Require("InstantiatePrefab");
    if (!system) return nullptr;
    detail::SceneData* scene = nullptr;
    if (!parent) {
        if (const DiContainer* owner = ContextOwner()) {
            if (owner->contextScene_.isLoaded())
                scene = owner->contextScene_.data();
            else if (GameObject* root = owner->contextRoot_.get())
                parent = root->transform();
        }
    }
    // Copied under a holder in the never-live staging scene, the copy stays
    // inactive, so its components are injected before their Awake.
    GameObject* holder = system->CreateGameObject("DiContainer staging", &system->staging());
    GameObject* copy = Object::Instantiate(prefab, holder->transform(), false);
    if (!copy) {
        system->DestroyImmediate(holder);
        return nullptr;
    }
    try {
        inject(*copy);
    } catch (...) {
        // The copy is still a child of the holder, so the partly injected copy goes with it.
        system->DestroyImmediate(holder);
        throw;
    }
    // Must happen before the holder is destroyed, or the copy would go too. Without a parent the
    // copy becomes a root that is still in the staging scene, hence the move below.
    copy->transform()->SetParent(parent, false);
    if (!parent) {
        detail::SceneData* target = scene ? scene : system->activeScene().data();
        if (target) system->MoveGameObjectToScene(*copy, *target);
    }
    system->DestroyImmediate(holder);
    return copy;
}

// ---- Installers -----------------------------------------------------------------

void DiContainer::RunInstaller(std::shared_ptr<Installer> installer) {
    // Set before InstallBindings runs, so the installer can reach its container there. The
    // installer must not be null.
    installer->container_ = this;
    // Held until the container's destructor, so that closures bound by the installer may refer to
    // it.
    installers_.push_back(installer);
    installer->InstallBindings();
}

// Logs each extra that was not consumed instead of throwing, so an unneeded argument does not stop
// the build.
void DiContainer::ReportUnusedExtras(std::type_index type, const std::vector<ExtraArg>& extras) {
    for (const auto& e : extras)
        if (!e.used)
            Debug::LogError("An extra argument of type '" + ContractName(e.type) +
                            "' was not used by '" + ContractName(type) + "'");
}

}  // namespace engine
