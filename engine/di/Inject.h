#pragma once
// What a class declares so the container can build and inject it. C++ cannot
// reflect constructors or list methods, so a class states them itself:
//
// Constructor injection: declare the constructor's parameter types once,
//
//     class CurrencyService : public ICurrencyService {
//     public:
//         using Inject = engine::InjectCtor<ISaveService&, const EconomySettings&>;
//         CurrencyService(ISaveService& save, const EconomySettings& settings);
//     };
//
// and the container calls that constructor with each parameter resolved, left
// to right. A class without `Inject` is default-constructed.
//
// Method injection: after construction (and for objects injected later, such
// as bound instances and scene behaviours) the container calls the inject
// methods with their parameters resolved. The simple case needs nothing
// declared: a non-overloaded member function named `Construct` is found through
// `&T::Construct` and its parameter types come from its signature. A class that
// needs several inject methods lists them in call order, base class first,
//
//     static constexpr auto InjectMethods = std::tuple{&Base::Construct, &Fighter::ConstructMore};
//
// declared after the methods it names. `InjectMethods` replaces the
// `Construct` lookup (a derived `Construct` hides the base's, so a class that
// wants both lists both).
//
// Parameter forms, for constructors and inject methods alike:
//   I&, const I&, I (copy)          the service bound under I (throws when unbound)
//   std::shared_ptr<I>              the same, shared
//   std::vector<std::shared_ptr<I>> every binding of I (ResolveAll; may be empty)
//   Optional<I>                     the service, or empty when unbound
//   Ref<T>                          a scene object bound under T (its handle reads
//                                   as null once the object is destroyed)
//   DiContainer&                    the container doing the injection
// Extra arguments given to Instantiate, Inject or a factory are matched first,
// by exact (decayed) parameter type.

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/Optional.h"

namespace engine {

/// The constructor parameter types a class declares as `using Inject = ...`.
template <class... Args>
struct InjectCtor {};

namespace detail {

template <class... Ts>
struct TypeList {};

template <class T>
struct IsInjectCtor : std::false_type {};
template <class... Args>
struct IsInjectCtor<InjectCtor<Args...>> : std::true_type {};

template <class M>
struct MemberFnTraits;
template <class C, class R, class... Args>
struct MemberFnTraits<R (C::*)(Args...)> {
    using Class = C;
    using Params = TypeList<Args...>;
};
template <class C, class R, class... Args>
struct MemberFnTraits<R (C::*)(Args...) noexcept> : MemberFnTraits<R (C::*)(Args...)> {};
template <class C, class R, class... Args>
struct MemberFnTraits<R (C::*)(Args...) const> : MemberFnTraits<R (C::*)(Args...)> {};
template <class C, class R, class... Args>
struct MemberFnTraits<R (C::*)(Args...) const noexcept> : MemberFnTraits<R (C::*)(Args...)> {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsSharedPtrVector : std::false_type {};
template <class T>
struct IsSharedPtrVector<std::vector<std::shared_ptr<T>>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<Optional<T>> : std::true_type {};

}  // namespace detail

template <class T>
concept HasInjectCtor = requires {
    typename T::Inject;
}
&&detail::IsInjectCtor<typename T::Inject>::value;

template <class T>
concept HasInjectMethodList = requires {
    T::InjectMethods;
};

template <class T>
concept HasConstructMethod = requires {
    &T::Construct;
};

/// T has something for method injection to call.
template <class T>
concept HasInjectMethods = HasInjectMethodList<T> || HasConstructMethod<T>;

/// The container can make a T by itself (FromNew).
template <class T>
concept InjectConstructible =
    !std::is_abstract_v<T> && (HasInjectCtor<T> || std::is_default_constructible_v<T>);

}  // namespace engine
