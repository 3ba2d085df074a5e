#pragma once
// The nearest class of an object, through the type registry's bases (breadth
// first, the object's own class first), that a table of per-class entries
// holds. Shared by the scene and the settings-asset injector tables.

#include <functional>
#include <optional>
#include <typeindex>

namespace engine::detail {

/// The first of `type` and its registered bases for which `held` is true.
std::optional<std::type_index> NearestRegistered(std::type_index type,
                                                 const std::function<bool(std::type_index)>& held);

}  // namespace engine::detail
