#pragma once
// Name hashes of animator parameters, states and tags (Animator::StringToHash):
// CRC-32 of the UTF-8 name, so ids are stable across runs and machines and game
// code may cache them in constants.

#include <string_view>

namespace engine {

int AnimatorHash(std::string_view name);

}  // namespace engine
