/*
 * Turns pointer drags and size or scale requests into changes to a handle image's transform.
 * Initialize comes first, because OnDrag divides by the scale of the canvas it finds and SetSize
 * multiplies the size it measures. The handle is looked up again on each call, and without one
 * these calls leave the image side alone.
 */
#include "devtools/panel/OverlayWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/PointerEventData.h"

namespace Orvello::DevPanel {

void OverlayWidget::Initialize(int index) {
    indexInSection = index;
    rectTransform_ = engine::RectTransform::Require(gameObject());
    // Cleared first, so that a repeated call under another parent cannot keep the earlier canvas.
    rootCanvas = nullptr;
    if (const engine::Transform* parent = transform()->parent()) {
        rootCanvas = parent->gameObject()->GetComponent<engine::Canvas>();
        if (!rootCanvas) {
            if (const engine::Transform* grandparent = parent->parent())
                rootCanvas = grandparent->gameObject()->GetComponent<engine::Canvas>();
        }
    }
    if (!rootCanvas)
        engine::Debug::LogWarning("Overlay widget " + gameObject()->name() +
                                  " must have a parent RectTransform with a Canvas");
    if (const engine::Image* handle = handleImage.get()) {
        const engine::Rect r = handle->rectTransform()->rect();
        defaultSize = {r.width, r.height};
    }
}

void OverlayWidget::OnDrag(engine::PointerEventData& eventData) {
    if (!isDrag) return;
    engine::Image* handle = handleImage.get();
    if (!handle) return;
    engine::RectTransform* rect = handle->rectTransform();
    // The pointer's delta is divided by the canvas scale to keep the handle under the pointer: a
    // delta of 30 at scale 1.5 moves it 20 units. A missing canvas or a zero scale counts as 1,
    // which avoids dividing by zero.
    const float scale = rootCanvas ? rootCanvas->scaleFactor() : 1.0f;
    const engine::Vector2 moved =
        rect->anchoredPosition() + eventData.delta / (scale != 0.0f ? scale : 1.0f);
    rect->SetAnchoredPosition(moved);
    OnWidgetDrag.Invoke(engine::Vector3(moved.x, moved.y, 0.0f));
}

void OverlayWidget::SetDragStatus(bool value) {
    isDrag = value;
    if (engine::Image* handle = handleImage.get()) handle->SetEnabled(value);
}

void OverlayWidget::SetSize(float sizeFactor) {
    engine::Image* handle = handleImage.get();
    if (!handle) return;
    engine::RectTransform* rect = handle->rectTransform();
    // Based on defaultSize and not on the current size, so calls do not compound: a width of 200
    // with factor 0.5 gives 100 however often it is repeated.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    defaultSize.x * sizeFactor);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    defaultSize.y * sizeFactor);
}

void OverlayWidget::SetScale(float scaleFactor) {
    if (engine::Image* handle = handleImage.get())
        handle->transform()->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
}

}  // namespace Orvello::DevPanel
