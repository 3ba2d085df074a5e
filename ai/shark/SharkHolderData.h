#pragma once
// SharkHolderData: an arena's sea points. The move points form the closed
// patrol loop (after the last comes the first); at the throw points on the
// coast a shark comes ashore.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::AI {

struct SharkHolderData {
    std::vector<engine::Ref<engine::Transform>> movePoints;
    std::vector<engine::Ref<engine::Transform>> throwPoints;

    const std::vector<engine::Ref<engine::Transform>>& MovePoints() const { return movePoints; }
    const std::vector<engine::Ref<engine::Transform>>& ThrowPoints() const { return throwPoints; }

    template <class V>
    void Fields(V& v) {
        v("movePoints", movePoints);
        v("throwPoints", throwPoints);
    }
};

}  // namespace Brawnex::AI
