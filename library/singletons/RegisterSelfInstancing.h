#pragma once
// Registration of a self-instancing service type, from the start-up
// registration functions: the bootstrap (SelfInstancingMono::CreateInstances)
// meets the types in registration order, and scene files can name them.

#include <string_view>

#include "engine/scene/RegisterComponent.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Module::General {

template <class T, class Base>
void RegisterSelfInstancing(std::string_view fullName) {
    engine::RegisterComponent<T, Base>(fullName);
}

}  // namespace Module::General
