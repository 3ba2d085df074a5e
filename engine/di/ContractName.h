#pragma once
// How the container names a type in its messages: the type registry's full
// name when the type is registered there, else the demangled C++ name.

#include <string>
#include <typeindex>

namespace engine {

std::string ContractName(std::type_index type);

/// The type's name without namespaces (the registry's short name when it is
/// registered): the name of a game object the container makes for a component.
std::string ShortTypeName(std::type_index type);

}  // namespace engine
