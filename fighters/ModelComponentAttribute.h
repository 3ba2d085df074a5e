#pragma once
// The mark of a component model's exchangeable components. C++ has no
// attributes to look up at run time, so a model lists its marked properties
// explicitly: each `ModelComponentProperty` is one property that carries this
// mark, and `SwapComponent` only ever exchanges those.

#include <functional>
#include <string_view>
#include <typeindex>

namespace Brawnex::Core {

struct ModelComponentAttribute {};

/// One marked property: its name, the component interface it holds, and
/// access to its value as that interface's pointer (type-erased, so that one
/// table can list properties of different interfaces).
struct ModelComponentProperty {
    ModelComponentAttribute attribute;
    std::string_view name;
    std::type_index interfaceType = typeid(void);
    std::function<void*()> get;
    std::function<void(void*)> set;
};

}  // namespace Brawnex::Core
