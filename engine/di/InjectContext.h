#pragma once
// What the container knows while it resolves one parameter: the type being
// built or injected (for WhenInjectedInto conditions and error messages) and
// the caller's extra arguments, which are matched before bindings.

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

/// One extra argument of Instantiate, Inject or a factory's Create.
struct ExtraArg {
    std::type_index type;
    void* value;
    bool used = false;
};

struct InjectContext {
    /// The type whose constructor or inject method asks; null for a direct Resolve.
    const std::type_info* objectType = nullptr;
    /// Extra arguments for this object only; null when there are none.
    std::vector<ExtraArg>* extras = nullptr;

    /// Takes the first unused extra argument of exactly type T, or null.
    template <class T>
    T* TakeExtra() const {
        if (!extras) return nullptr;
        for (auto& e : *extras)
            if (!e.used && e.type == typeid(T)) {
                e.used = true;
                return static_cast<T*>(e.value);
            }
        return nullptr;
    }
};

}  // namespace engine
