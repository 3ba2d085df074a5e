/*
 * Clones the handle's picture into a sibling of the resized rectangle; from then on Update and
 * OnDrag both go through FollowHandle to lay that clone over the handle. If the clone could not be
 * created, its Ref stays empty and following does nothing, while drags still resize the rectangle.
 */
#include "devtools/panel/AnchorResizeHandle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace Orvello::DevPanel {

void AnchorResizeHandle::Awake() {
    ownRectTransform = engine::RectTransform::Require(gameObject());
    engine::GameObject* copy = engine::GameObject::Create(gameObject()->name());
    if (!copy) return;
    copy->SetLayer(gameObject()->layer());
    engine::RectTransform* target = engine::RectTransform::Require(copy);
    targetGraphicsRectTransform = target;
    if (engine::Image* image = GetComponent<engine::Image>()) {
        auto* shown = copy->AddComponent<engine::Image>();
        shown->SetSprite(image->sprite());
        shown->SetColor(image->color());
        // The copy lies over the handle, so it must not catch the pointer, or drags could stop
        // reaching OnDrag.
        shown->SetRaycastTarget(false);
        image->SetColor(engine::Color::clear());
    }
    engine::Transform* parent = rectTransform ? rectTransform->transform()->parent() : nullptr;
    copy->transform()->SetParent(parent, false);
    // Anchored as the handle is, so the copy keeps its size when the screen's changes.
    target->SetAnchorMin(ownRectTransform->anchorMin());
    target->SetAnchorMax(ownRectTransform->anchorMax());
    target->SetPivot(ownRectTransform->pivot());
    target->SetSizeDelta(ownRectTransform->sizeDelta());
    copy->transform()->SetLocalPosition(transform()->localPosition());
    FollowHandle();
}

void AnchorResizeHandle::Update() {
    FollowHandle();
}

void AnchorResizeHandle::OnDestroy() {
    // The copy is not a child of the handle, so it has to be destroyed separately.
    if (engine::RectTransform* target = targetGraphicsRectTransform.get())
        engine::Object::Destroy(target->gameObject());
}

void AnchorResizeHandle::FollowHandle() {
    engine::RectTransform* target = targetGraphicsRectTransform.get();
    engine::RectTransform* own = ownRectTransform.get();
    if (!target || !own) return;
    // Pending anchor changes are applied first; otherwise the position read below could still be
    // the one from before the drag.
    own->ForceUpdateRectTransforms();
    target->transform()->SetPosition(transform()->position());
}

void AnchorResizeHandle::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* resized = rectTransform.get();
    if (!resized) return;
    // At least 1, so that the division below never meets a zero height.
    const float screenHeight = static_cast<float>(std::max(engine::Screen::height(), 1));
    // On a 1080 pixel screen with the default 0.05, a pointer at 540 gives 0.5, and one at 1070
    // gives 0.99, which is held to 0.95.
    const float y = std::clamp(eventData.position.y / screenHeight, 0.0f,
                               1.0f - minHeightPercent);
    resized->SetAnchorMin({resized->anchorMin().x, y});
    FollowHandle();
}

}  // namespace Orvello::DevPanel
