#pragma once
// Where an action is in its cycle. Callbacks see Started, Performed and
// Canceled; after a cancel (or a final perform) the action waits again.


#include "engine/reflect/EnumNames.h"

namespace engine {

enum class InputActionPhase { Disabled = 0, Waiting, Started, Performed, Canceled };

}  // namespace engine
