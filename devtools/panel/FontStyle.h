#pragma once
// The text field's font choice: the proportional or the monospaced font.

#include "engine/reflect/EnumNames.h"

namespace Orvello {

enum class FontStyle { Proportional = 0, Monospaced = 1 };

}  // namespace Orvello
