#include "ai/npc/NpcCharacterControl.h"

namespace Brawnex::AI {

void NpcCharacterControl::ReleaseSubContainer() {
    if (auto container = std::move(subContainer_)) container->Dispose();
}

}  // namespace Brawnex::AI
