#pragma once
// Where tests find the game's data and the shared test scenes and prefabs.

#include <filesystem>

namespace engine::test {

std::filesystem::path DataDir();
std::filesystem::path TestDataDir();

}  // namespace engine::test
