#pragma once
// A factory of T taking creation arguments, written IFactory<Args..., T>
// (arguments first, product last). Custom factory classes implement it and are
// plugged into a bound PlaceholderFactory with FromFactory<Custom>().

#include <memory>

#include "engine/di/detail/TypeLists.h"

namespace engine {

namespace detail {
template <class T, class ArgList>
class IFactoryOf;
template <class T, class... Args>
class IFactoryOf<T, TypeList<Args...>> {
public:
    using Product = T;
    virtual ~IFactoryOf() = default;
    virtual std::shared_ptr<T> Create(Args... args) = 0;
};
}  // namespace detail

template <class... Ts>
using IFactory = detail::IFactoryOf<typename detail::SplitLast<detail::TypeList<>, Ts...>::Last,
                                    typename detail::SplitLast<detail::TypeList<>, Ts...>::Init>;

}  // namespace engine
