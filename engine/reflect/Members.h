#pragma once
// Member tables: the fields and properties of a registered type that code may
// find by name at run time (C++ has no member lookup of its own). A type lists
// them next to its other declarations, private members included:
//
//   class Turret : public MonoBehaviour {
//   public:
//       const std::vector<Ref<Transform>>& Targets() const { return targets_; }
//       void SetTargets(std::vector<Ref<Transform>> value) { targets_ = std::move(value); }
//
//       template <class M>
//       static void Members(M& m) {
//           m.Field("barrel", &Turret::barrel_);
//           m.Property("Targets", &Turret::Targets, &Turret::SetTargets);
//       }
//   private:
//       Ref<Transform> barrel_;
//       std::vector<Ref<Transform>> targets_;
//   };
//
// TypeRegistry::Register builds the table when the type declares `Members`.
// A property is a getter `F Foo() const` with an optional setter `SetFoo(F)`.
// Only listed members can be found; a derived type that declares no table of
// its own inherits its base's list (as members of the derived type).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflect/ReferenceTraits.h"

namespace engine {

enum class MemberKind { Field = 0, Property = 1 };

/// How a member holds object references.
enum class MemberSequence {
    None = 0,    // a single value (a reference when `referencedType` is set)
    Vector = 1,  // std::vector of references: the C++ form of an array
    List = 2,    // another sequence container of references (push_back, clear)
};

struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    /// The type whose table lists the member; `owner` pointers below point to it.
    std::type_index ownerType = typeid(void);
    /// The member's declared value type.
    std::type_index valueType = typeid(void);
    /// The type a reference member (or each element of a sequence of
    /// references) refers to; void for other members.
    std::type_index referencedType = typeid(void);
    MemberSequence sequence = MemberSequence::None;

    /// A copy of the value.
    std::function<std::any(const void* owner)> get;
    /// Writes a value held as the declared type; false for any other type.
    /// Empty for read-only properties.
    std::function<bool(void* owner, const std::any& value)> set;
    /// Writes object references; each of `objects` points to a
    /// `referencedType` (or is null). A single reference takes the first (null
    /// when there is none); a sequence becomes the non-null objects in order.
    /// Empty unless the member holds references and is writable.
    std::function<bool(void* owner, const std::vector<std::shared_ptr<void>>& objects)>
        setReferences;

    bool writable() const { return static_cast<bool>(set); }
};

namespace detail {

template <class F>
struct SequenceOf {
    static constexpr MemberSequence kind = MemberSequence::None;
};
template <class E, class A>
struct SequenceOf<std::vector<E, A>> {
    static constexpr MemberSequence kind = MemberSequence::Vector;
    using Element = E;
};
template <class F>
struct IsStdVector : std::false_type {};
template <class E, class A>
struct IsStdVector<std::vector<E, A>> : std::true_type {};

template <class F>
requires(!IsStdVector<F>::value && !std::is_convertible_v<F, std::string_view> &&
         requires(F & f, typename F::value_type e) {
             f.clear();
             f.push_back(e);
         }) struct SequenceOf<F> {
    static constexpr MemberSequence kind = MemberSequence::List;
    using Element = typename F::value_type;
};

/// True for a reference and for a sequence of references.
template <class F>
constexpr bool HoldsReferences() {
    if constexpr (ReferenceType<F>)
        return true;
    else if constexpr (SequenceOf<F>::kind != MemberSequence::None)
        return ReferenceType<typename SequenceOf<F>::Element>;
    else
        return false;
}

/// Fills the reference description of a member of type F.
template <class F>
void DescribeReferences(MemberInfo& info) {
    if constexpr (ReferenceType<F>) {
        info.referencedType = typeid(typename ReferenceTraits<F>::Referenced);
    } else if constexpr (SequenceOf<F>::kind != MemberSequence::None) {
        using E = typename SequenceOf<F>::Element;
        if constexpr (ReferenceType<E>) {
            info.referencedType = typeid(typename ReferenceTraits<E>::Referenced);
            info.sequence = SequenceOf<F>::kind;
        }
    }
}

/// The value of type F made from reference objects (see setReferences).
template <class F>
F MakeReferenceValue(const std::vector<std::shared_ptr<void>>& objects) {
    if constexpr (ReferenceType<F>) {
        return objects.empty() ? F{} : ReferenceTraits<F>::Make(objects.front());
    } else {
        using E = typename SequenceOf<F>::Element;
        F out;
        for (const auto& object : objects)
            if (object) out.push_back(ReferenceTraits<E>::Make(object));
        return out;
    }
}

}  // namespace detail

/// Builds the member table of T; handed to `T::Members`.
template <class T>
class MemberTableBuilder {
public:
    explicit MemberTableBuilder(std::vector<MemberInfo>& out) : out_(out) {}

    /// A data member of T (or of one of its bases).
    template <class C, class F>
    void Field(std::string_view name, F C::*field) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of T or of its bases");
        MemberInfo info = Describe<F>(name, MemberKind::Field);
        info.get = [field](const void* owner) -> std::any {
            if constexpr (std::is_copy_constructible_v<F>)
                return std::any(static_cast<const T*>(owner)->*field);
            else
                return {};
        };
        info.set = [field](void* owner, const std::any& value) {
            const F* typed = std::any_cast<F>(&value);
            if constexpr (std::is_copy_assignable_v<F>) {
                if (!typed) return false;
                static_cast<T*>(owner)->*field = *typed;
                return true;
            } else {
                return false;
            }
        };
        if constexpr (detail::HoldsReferences<F>() && std::is_move_assignable_v<F>)
            info.setReferences = [field](void* owner,
                                         const std::vector<std::shared_ptr<void>>& objects) {
                static_cast<T*>(owner)->*field = detail::MakeReferenceValue<F>(objects);
                return true;
            };
        out_.push_back(std::move(info));
    }

    /// A read-only property: `getter` is a const member function of T (or of
    /// one of its bases) taking nothing.
    template <class Getter>
    void Property(std::string_view name, Getter getter) {
        using F = PropertyType<Getter>;
        MemberInfo info = Describe<F>(name, MemberKind::Property);
        info.get = MakeGetter<F>(getter);
        out_.push_back(std::move(info));
    }

    /// A property with a setter taking the getter's value type.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter getter, Setter setter) {
        using F = PropertyType<Getter>;
        static_assert(std::is_invocable_v<Setter, T&, F>, "the setter must take the getter's type");
        MemberInfo info = Describe<F>(name, MemberKind::Property);
        info.get = MakeGetter<F>(getter);
        info.set = [setter](void* owner, const std::any& value) {
            const F* typed = std::any_cast<F>(&value);
            if (!typed) return false;
            std::invoke(setter, *static_cast<T*>(owner), *typed);
            return true;
        };
        if constexpr (detail::HoldsReferences<F>())
            info.setReferences = [setter](void* owner,
                                          const std::vector<std::shared_ptr<void>>& objects) {
                std::invoke(setter, *static_cast<T*>(owner),
                            detail::MakeReferenceValue<F>(objects));
                return true;
            };
        out_.push_back(std::move(info));
    }

private:
    template <class Getter>
    using PropertyType = std::decay_t<std::invoke_result_t<Getter, const T&>>;

    template <class F>
    static MemberInfo Describe(std::string_view name, MemberKind kind) {
        MemberInfo info;
        info.name = std::string(name);
        info.kind = kind;
        info.ownerType = typeid(T);
        info.valueType = typeid(F);
        detail::DescribeReferences<F>(info);
        return info;
    }

    template <class F, class Getter>
    static std::function<std::any(const void*)> MakeGetter(Getter getter) {
        return [getter](const void* owner) -> std::any {
            return std::any(F(std::invoke(getter, *static_cast<const T*>(owner))));
        };
    }

    std::vector<MemberInfo>& out_;
};

template <class T>
concept HasMembers = requires(MemberTableBuilder<T>& builder) {
    T::Members(builder);
};

}  // namespace engine
