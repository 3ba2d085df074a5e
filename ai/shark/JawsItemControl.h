#pragma once
// JawsItemControl: the shark's jaws as a holder of one victim, free while
// they hold nothing.

#include "fighters/hands/PickUpItemControl.h"

namespace Brawnex::AI {

class JawsItemControl final : public Characters::PickUpItemControl {
public:
    bool IsFree() const override { return PickedItem() == nullptr; }
};

}  // namespace Brawnex::AI
