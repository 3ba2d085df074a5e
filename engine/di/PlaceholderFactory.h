#pragma once
// The factory a game type declares for the objects it makes at run time,
// written PlaceholderFactory<Args..., T> (arguments first, product last):
//
//     class Fighter { public: class Factory : public engine::PlaceholderFactory<FighterConfig,
//     Fighter> {}; }; container.BindFactory<FighterConfig, Fighter, Fighter::Factory>();
//     ... factory.Create(config)   // a new Fighter, built by the container
//
// By default Create builds T in the container that bound the factory, the
// arguments matched to T's constructor and inject-method parameters by type and
// the rest resolved. The binding can plug in another source (see
// FactoryBindingBuilder). A factory not made by the container logs an error and
// returns null.

#include <functional>
#include <memory>
#include <utility>

#include "engine/di/IFactory.h"
#include "engine/log/Debug.h"

namespace engine {

namespace detail {
template <class T, class ArgList>
class PlaceholderFactoryOf;
template <class T, class... Args>
class PlaceholderFactoryOf<T, TypeList<Args...>> : public IFactoryOf<T, TypeList<Args...>> {
public:
    using CreateFunction = std::function<std::shared_ptr<T>(Args...)>;

    std::shared_ptr<T> Create(Args... args) override {
        if (!create_) {
            Debug::LogError("A factory that was not bound in a container cannot create objects");
            return nullptr;
        }
        return create_(std::forward<Args>(args)...);
    }

    /// Set by the container when it makes the factory.
    void SetCreateFunction(CreateFunction create) { create_ = std::move(create); }

private:
    CreateFunction create_;
};
}  // namespace detail

template <class... Ts>
using PlaceholderFactory =
    detail::PlaceholderFactoryOf<typename detail::SplitLast<detail::TypeList<>, Ts...>::Last,
                                 typename detail::SplitLast<detail::TypeList<>, Ts...>::Init>;

}  // namespace engine
