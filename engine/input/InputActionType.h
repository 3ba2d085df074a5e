#pragma once
// How an action reacts to its controls: Value (continuous, conflict-resolved
// by actuation, initial state checked on enable), Button (press and release),
// PassThrough (every change of any bound control is performed).


#include "engine/reflect/EnumNames.h"

namespace engine {

enum class InputActionType { Value = 0, Button = 1, PassThrough = 2 };

}  // namespace engine
