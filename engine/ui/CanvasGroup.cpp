#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject* go) {
    State state;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            state.alpha *= g->alpha_;
            state.interactable = state.interactable && g->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts_;
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace engine
