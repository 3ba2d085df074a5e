#pragma once
// Whether a weapon is held in one hand or two. Kept as data; nothing reads it.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Items {

class ItemHandedType {
public:
    enum class HandedType : std::uint8_t { OneHanded = 0, TwoHanded = 1 };

};

}  // namespace Brawnex::Items
