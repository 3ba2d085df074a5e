#pragma once
// The backing of an enemy portrait on the revive screen; it has no behaviour
// and is kept so the screen's data can name it.

#include "engine/core/MonoBehaviour.h"

namespace Brawnex {

class ReviveEnemiesPortraitSubstrateControl : public engine::MonoBehaviour {};

}  // namespace Brawnex
