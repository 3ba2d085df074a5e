#pragma once
// The base of the floating widgets that live outside the panel's pages, under
// its overlay layer (DevMenu::TryAddOverlayWidget): they can be dragged by
// their handle image while dragging is allowed, sized and scaled. Drags
// report the new position so that the owner can store it.

#include "devtools/panel/Widget.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvello::DevPanel {

class OverlayWidget : public Widget, public engine::IDragHandler {
public:
    /// A saved overlay position.
    struct SerializableVector3 {
        SerializableVector3() = default;
        SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("x", x);
            v("y", y);
            v("z", z);
        }
    };

    using Widget::Initialize;
    /// Called by the panel when the widget is added: `index` is its position
    /// among the panel's overlay widgets. Finds the canvas above (parent or
    /// grandparent; a warning without one) and remembers the handle's size.
    virtual void Initialize(int index);

    /// Moves the handle image by the pointer's movement over the canvas's
    /// scale factor and raises OnWidgetDrag; ignored while dragging is off.
    void OnDrag(engine::PointerEventData& eventData) override;
    /// Allows dragging; the handle image is drawn (and hit) only then.
    void SetDragStatus(bool value);
    /// The handle image's size: its size at initialisation times `sizeFactor`.
    void SetSize(float sizeFactor);
    void SetScale(float scaleFactor);

    engine::RectTransform* RectTransform() const { return rectTransform_.get(); }
    bool IsDrag() const { return isDrag; }

    /// The handle's new anchored position (x, y, 0) after each drag step.
    engine::Event<engine::Vector3> OnWidgetDrag;

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("handleImage", handleImage);
        v("isDrag", isDrag);
    }

    engine::Ref<engine::Image> handleImage;
    engine::Ref<engine::Canvas> rootCanvas;
    bool isDrag = false;
    engine::Vector2 defaultSize;

private:
    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Orvello::DevPanel
