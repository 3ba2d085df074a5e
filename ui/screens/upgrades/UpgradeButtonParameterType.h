#pragma once
// Which player parameter an upgrade button raises; also the key of the
// menu's button dictionary.

#include <cstdint>

namespace Brawnex::UI {

enum class UpgradeButtonParameterType : uint8_t { None = 0, PlayerHealth = 1, PlayerPower = 2 };

}  // namespace Brawnex::UI
