/*
 * Each folder comes from its environment variable when that is set and not empty, otherwise from
 * the source tree path fixed at compile time.
 */
#include "tests/support/TestData.h"

#include <cstdlib>

namespace engine::test {

std::filesystem::path DataDir() {
    if (const char* env = std::getenv("BRAWLER_DATA"); env && *env) return env;
    return std::filesystem::path(BRAWLER_SOURCE_DIR) / "data";
}

std::filesystem::path TestDataDir() {
    if (const char* env = std::getenv("BRAWLER_TEST_DATA"); env && *env) return env;
    return std::filesystem::path(BRAWLER_SOURCE_DIR) / "tests" / "data";
}

}  // namespace engine::test
