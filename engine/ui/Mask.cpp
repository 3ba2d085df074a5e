/*
 * Answers whether a mask applies, looking the Graphic up on each call.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Mask::MaskEnabled() const {
    return IsActive() && GetComponent<Graphic>() != nullptr;
}

}  // namespace engine
