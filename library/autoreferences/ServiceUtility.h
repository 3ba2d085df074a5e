#pragma once
// Helpers of the editor tooling around the auto-references: finding the type
// arguments of a generic interface a type implements, calling a generic
// method once per such argument, and diffing two lists of values.
//
// Generic instances are known by their registered names, "Ns.Name`1[[Arg,
// Module]]": a type "implements" an instance of the definition "Ns.Name`1"
// when the registry lists one among its ancestors.

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace Module::General::AutoReferences {

class ServiceUtility {
public:
    /// The type arguments of the first ancestor of `inspectedType` (nearest
    /// first, bases in registration order) that is an instance of
    /// `genericDefinition`; false and empty when there is none.
    static bool ValidateGenericType(std::string_view genericDefinition,
                                    const engine::TypeInfo& inspectedType,
                                    std::vector<const engine::TypeInfo*>& typeArguments);

    /// For each type argument ValidateGenericType finds for the argument's
    /// run-time type, in order, calls `genericMethod` with it and the argument
    /// (the generic method instantiated for that argument). Nothing when the
    /// type is unregistered or implements no such instance.
    template <class T>
    static void AutoGenericInvoke(T& argument, std::string_view genericDefinition,
                                  const std::function<void(const engine::TypeInfo& typeArgument,
                                                           T& argument)>& genericMethod) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(argument));
        std::vector<const engine::TypeInfo*> arguments;
        if (!type || !genericMethod || !ValidateGenericType(genericDefinition, *type, arguments))
            return;
        for (const engine::TypeInfo* typeArgument : arguments)
            genericMethod(*typeArgument, argument);
    }

    /// Each new value is taken once out of `current`; those that were not
    /// there are reported added, those left in `current` removed (in order);
    /// then `current` becomes a copy of `newValues`.
    template <class T>
    static void SortValues(std::vector<T>& current, const std::vector<T>& newValues,
                           const std::function<void(const T&)>& onAdded,
                           const std::function<void(const T&)>& onRemoved) {
        for (const T& value : newValues) {
            auto found = std::find(current.begin(), current.end(), value);
            if (found != current.end())
                current.erase(found);
            else if (onAdded)
                onAdded(value);
        }
        if (onRemoved)
            for (const T& value : current) onRemoved(value);
        current = newValues;
    }
};

}  // namespace Module::General::AutoReferences
