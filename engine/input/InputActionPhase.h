#pragma once
// Where an action is in its cycle. Callbacks see Started, Performed and
// Canceled; after a cancel (or a final perform) the action waits again.

#include <array>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class InputActionPhase { Disabled = 0, Waiting, Started, Performed, Canceled };
constexpr auto EnumEntries(InputActionPhase) {
    return std::array{EnumEntry{InputActionPhase::Disabled, "Disabled"},
                      EnumEntry{InputActionPhase::Waiting, "Waiting"},
                      EnumEntry{InputActionPhase::Started, "Started"},
                      EnumEntry{InputActionPhase::Performed, "Performed"},
                      EnumEntry{InputActionPhase::Canceled, "Canceled"}};
}

}  // namespace engine
