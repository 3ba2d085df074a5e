#pragma once
// Type-list helpers for the factory templates, whose parameter lists put the
// product (and the factory) after the creation arguments.

#include "engine/di/Inject.h"

namespace engine::detail {

/// Splits Ts... into Init (all but the last) and Last.
template <class Acc, class... Ts>
struct SplitLast;
template <class... Acc, class T>
struct SplitLast<TypeList<Acc...>, T> {
    using Init = TypeList<Acc...>;
    using Last = T;
};
template <class... Acc, class A, class B, class... Rest>
struct SplitLast<TypeList<Acc...>, A, B, Rest...> : SplitLast<TypeList<Acc..., A>, B, Rest...> {};

/// Splits Ts... = Args..., Product, Factory.
template <class Acc, class... Ts>
struct SplitLastTwo;
template <class... Acc, class P, class F>
struct SplitLastTwo<TypeList<Acc...>, P, F> {
    using Args = TypeList<Acc...>;
    using Product = P;
    using Factory = F;
};
template <class... Acc, class A, class B, class C, class... Rest>
struct SplitLastTwo<TypeList<Acc...>, A, B, C, Rest...>
    : SplitLastTwo<TypeList<Acc..., A>, B, C, Rest...> {};

}  // namespace engine::detail
