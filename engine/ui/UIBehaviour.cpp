/*
 * Fetches the object's RectTransform through Require, so asking for it before Awake also works.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return RectTransform::Require(gameObject());
}

void UIBehaviour::Awake() {
    RectTransform::Require(gameObject());
}

}  // namespace engine
