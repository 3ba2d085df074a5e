#pragma once
// A marker on the fighter template's hands; it has no behaviour of its own.

#include "engine/core/MonoBehaviour.h"

namespace Brawnex::Characters {

class HandsLimbsAnimationControl final : public engine::MonoBehaviour {};

}  // namespace Brawnex::Characters
