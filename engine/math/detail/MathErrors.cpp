/*
 * Builds the bad-index message, logs it as an error and returns normally.
 */
#include "engine/math/detail/MathErrors.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine::detail {

void ReportBadIndex(const char* type) {
    Debug::LogError(std::string("Invalid ") + type + " index!");
}

}  // namespace engine::detail
