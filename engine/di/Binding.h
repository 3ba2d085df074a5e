#pragma once
// One binding statement as the container stores it: the contracts it answers,
// where its objects come from and how long they live. Written by the binding
// builders, read by DiContainer; game code never touches it.

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/di/InjectContext.h"

namespace engine {

class DiContainer;

enum class BindingScope {
    Transient,  // a new object for every resolve (the default)
    Single,     // one per container; FromNew singletons of one type are shared across statements
    Cached,     // one per statement
};

enum class BindingSource { None, New, Instance, Method, Resolve, Factory, Scene };

struct Binding {
    using Upcast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);
    struct Contract {
        std::type_index type;
        /// Concrete-typed pointer to contract-typed pointer; null until the
        /// statement has a concrete type that implements the contract.
        Upcast upcast = nullptr;
        bool active = true;  // false once Rebind took the contract away
    };

    std::vector<Contract> contracts;
    std::type_index concrete = typeid(void);
    BindingSource source = BindingSource::None;
    BindingScope scope = BindingScope::Transient;
    /// Makes a new object (concrete-typed), its injection included.
    std::function<std::shared_ptr<void>(DiContainer& owner, const InjectContext& ctx)> create;
    /// Injects a bound instance into itself, once, before it is first handed out.
    std::function<void(DiContainer& owner, const std::shared_ptr<void>& obj)> injectInstance;
    /// Limits the statement to some injection sites (WhenInjectedInto).
    std::function<bool(const InjectContext& ctx)> condition;

    std::shared_ptr<void> instance;      // the bound instance, or the Cached/Single object
    std::shared_ptr<void> rootInstance;  // keeps an eager transient alive
    bool instanceInjected = false;
    bool nonLazy = false;
    bool rooted = false;  // resolved by ResolveRoots (or registered on creation)
};

}  // namespace engine
