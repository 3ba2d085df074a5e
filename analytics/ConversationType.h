#pragma once
// The kinds of conversion value reported to the attribution service.

#include <cstdint>

namespace Brawnex::Services::Analytics {

enum class ConversationType : uint8_t { Low = 0, Medium = 1, High = 2 };

}  // namespace Brawnex::Services::Analytics
