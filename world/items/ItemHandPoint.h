#pragma once
// A point on an item where a hand may take it, marked while it is offered.
// Kept for item templates; nothing in the game calls it yet.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::Items {

class ItemHandPoint : public engine::MonoBehaviour {
public:
    bool IsPickablePoint() const { return isPickable; }

    /// Clears the mark; the component's own transform is the point when none is set.
    void Initialize() {
        isPickable = false;
        if (!point) point = transform();
    }
    /// Marks the point as offered and gives it.
    engine::Transform* GetPickablePoint() {
        isPickable = true;
        return point.get();
    }
    void UnsetPickablePoint() { isPickable = false; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("point", point);
    }

private:
    engine::Ref<engine::Transform> point;
    bool isPickable = false;
};

}  // namespace Brawnex::Items
