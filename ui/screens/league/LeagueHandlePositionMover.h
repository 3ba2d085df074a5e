#pragma once
// Keeps the league bar's marker on the bar's handle: each frame the mover
// element takes the target's world position.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex::UI {

class LeagueHandlePositionMover : public engine::MonoBehaviour {
public:
    void Update() override {
        engine::RectTransform* target = uiTarget.get();
        engine::RectTransform* mover = uiMoverElement.get();
        if (target && mover) mover->transform()->SetPosition(target->transform()->position());
    }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("uiTarget", uiTarget);
        v("uiMoverElement", uiMoverElement);
    }

    engine::Ref<engine::RectTransform> uiTarget;
    engine::Ref<engine::RectTransform> uiMoverElement;
};

}  // namespace Brawnex::UI
