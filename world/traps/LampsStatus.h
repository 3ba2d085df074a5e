#pragma once
// The look of a status lamp (the fans' lamps and the floor lamps).

#include <cstdint>

namespace Brawnex::Traps {

enum class LampsStatus : std::uint8_t { Disable = 0, Ready = 1, Enable = 2 };

}  // namespace Brawnex::Traps
